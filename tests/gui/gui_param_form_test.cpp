/*
 * Tests the program-settings window against list.ini in a temporary folder. ProgramSettings reads
 * that file, loadFromSettings copies its values into the controls, and only the apply button
 * writes them back, while cancel and the defaults button leave the file untouched. The remaining
 * tests check the explanation label, which follows the focused control and the control under the
 * mouse, and that the window stays within a small screen when given a long database path.
 */
#include "mainwindow/TParamForm.h"
#include "ui_TParamForm.h"

#include "app/ProgramSettings.h"

#include "ModalScript.h"
#include "TestHome.h"

#include <QApplication>
#include <QFile>
#include <QTest>

// Each slot makes its own TestHome, so no list.ini carries over from one test to the next.
class ParamFormTest : public QObject
{
    Q_OBJECT
private slots:
    void withoutListIniTheWindowShowsTheDefaults();
    void otherValuesShowTheirFallbacksAndGettersKeepThem();
    void applyWritesEveryOptionAndCancelWritesNothing();
    void defaultsSetTheControlsButWriteNothing();
    void focusShowsTheExplanation();
    void theMouseOverASettingShowsItsExplanationWithoutChangingIt();
    void theWindowFitsASmallScreenWhateverTheDatabasePath();
};

void ParamFormTest::withoutListIniTheWindowShowsTheDefaults()
{
    TestHome home;
    TParamForm form(ProgramSettings::inFolder(home.path()));
    form.loadFromSettings();
    const auto *ui = form.ui();
    QVERIFY(ui->cbCheckBeforeSave->isChecked());
    QVERIFY(!ui->cbAutoFact->isChecked());
    QVERIFY(!ui->cbUseLastPosition->isChecked());
    QCOMPARE(ui->cbSortNameList->currentText(), QStringLiteral("по ФИО"));
    QVERIFY(ui->rbPrintListName->isChecked());
    QVERIFY(ui->rbPrintNameStaff->isChecked());
    QVERIFY(ui->rbRTF->isChecked());
    QCOMPARE(form.windowTitle(), QStringLiteral("Параметры работы программы"));
}

void ParamFormTest::otherValuesShowTheirFallbacksAndGettersKeepThem()
{
    TestHome home;
    // Worked case: "Number" with a capital N matches no radio button, so the list-name fallback
    // stays checked. The getter still returns "Number" unchanged. Apply, by contrast, writes
    // "number" in lower case.
    home.writeFile(QStringLiteral("list.ini"), "[print]\r\nsortListBy=Number\r\nsortNameListBy=SNILS\r\nformat=html\r\nsortSubNameListBy=num\r\n"
                                               "[subdivision]\r\ncheckBeforeSave=0\r\n");
    TParamForm form(ProgramSettings::inFolder(home.path()));
    form.loadFromSettings();
    QVERIFY(form.ui()->rbPrintListName->isChecked());
    QVERIFY(form.ui()->rbPrintNameSNILS->isChecked());
    QVERIFY(form.ui()->rbHTML->isChecked());
    // The value "num" corresponds to index 0 of the sort box, whereas the default "по ФИО" is
    // index 1.
    QCOMPARE(form.ui()->cbSortNameList->currentIndex(), 0);
    QVERIFY(!form.ui()->cbCheckBeforeSave->isChecked());
    QCOMPARE(ProgramSettings::inFolder(home.path()).getSubPrintListOrder(), QStringLiteral("Number"));

    // Set by the subdivision editor while the window is closed: seen at the next opening.
    ProgramSettings::inFolder(home.path()).setCheckBeforeSaveSub(true);
    form.loadFromSettings();
    QVERIFY(form.ui()->cbCheckBeforeSave->isChecked());
}

void ParamFormTest::applyWritesEveryOptionAndCancelWritesNothing()
{
    TestHome home;
    TParamForm form(ProgramSettings::inFolder(home.path()));
    form.loadFromSettings();
    form.ui()->cbAutoFact->setChecked(true);
    form.ui()->rbPrintListSection->setChecked(true);
    form.ui()->bCancel->click();
    // Cancel writes nothing, and list.ini is not even created.
    QVERIFY(!QFile::exists(home.path() + QStringLiteral("list.ini")));
    QCOMPARE(form.result(), int(QDialog::Rejected));

    form.loadFromSettings();
    // The change made before Cancel was not kept, since the controls were reloaded from the file.
    QVERIFY(!form.ui()->cbAutoFact->isChecked());
    form.ui()->cbAutoFact->setChecked(true);
    form.ui()->cbUseLastPosition->setChecked(true);
    form.ui()->rbPrintListNum->setChecked(true);
    form.ui()->rbPrintNameFIO->setChecked(true);
    form.ui()->rbPDF->setChecked(true);
    form.ui()->cbSortNameList->setCurrentIndex(0);
    // Check-before-save stays at its default of true and is written too, so every option ends up
    // in the file.
    form.ui()->bApplay->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    const ProgramSettings settings = ProgramSettings::inFolder(home.path());
    QVERIFY(settings.getCheckBeforeSaveSub());
    QVERIFY(settings.getAutoFact());
    QVERIFY(settings.getUseLastPosition());
    QCOMPARE(settings.getSubPrintListOrder(), QStringLiteral("number"));
    QCOMPARE(settings.getEmplPrintListOrder(), QStringLiteral("FIO"));
    QCOMPARE(settings.getFormatPrint(), QStringLiteral("pdf"));
    QCOMPARE(settings.getParamOrderListName(), QStringLiteral("num"));
}

void ParamFormTest::defaultsSetTheControlsButWriteNothing()
{
    TestHome home;
    home.writeFile(QStringLiteral("list.ini"), "[list]\r\nautoFact=1\r\n[print]\r\nformat=odt\r\nsortSubNameListBy=num\r\n");
    const QByteArray before = home.readFile(QStringLiteral("list.ini"));
    TParamForm form(ProgramSettings::inFolder(home.path()));
    form.loadFromSettings();
    // The defaults button brings up a modal window, and the script simply closes it.
    ModalScript script({[](QWidget *modal) { modal->close(); }});
    form.ui()->Button1->click();
    // No waiting is needed because click runs the modal window to its end before returning.
    QVERIFY(script.finished());
    QVERIFY(!form.ui()->cbAutoFact->isChecked());
    QCOMPARE(form.ui()->cbSortNameList->currentIndex(), 1);
    QVERIFY(form.ui()->rbODT->isChecked()); // the report format keeps its state
    form.ui()->bCancel->click();
    // The file's bytes are unchanged: the defaults only set the controls, and Cancel discarded
    // them.
    QCOMPARE(home.readFile(QStringLiteral("list.ini")), before);
}

void ParamFormTest::focusShowsTheExplanation()
{
    TestHome home;
    TParamForm form(ProgramSettings::inFolder(home.path()));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Focus starts on Cancel when the window opens.
    QCOMPARE(form.focusWidget(), form.ui()->bCancel);
    form.ui()->cbAutoFact->setFocus();
    QTRY_VERIFY(form.ui()->lExplain->text().startsWith(QStringLiteral("Если данный параметр отмечен галочкой, то значение в поле")));
    form.ui()->cbSortNameList->setFocus();
    // The sort box has no explanation, so the label empties.
    QTRY_COMPARE(form.ui()->lExplain->text(), QString());
    // A control on a hidden tab cannot take focus, so the tab holding the radio is shown first.
    form.ui()->PageControl1->setCurrentIndex(1);
    form.ui()->rbPrintListNum->setFocus();
    QTRY_VERIFY(form.ui()->lExplain->text().contains(QStringLiteral(" c наименьшим номером")));
    form.close();
}

// Reading an explanation needs no click, which would also change the setting.
void ParamFormTest::theMouseOverASettingShowsItsExplanationWithoutChangingIt()
{
    TestHome home;
    TParamForm form(ProgramSettings::inFolder(home.path()));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCheckBox *setting = form.ui()->cbAutoFact;
    const bool before = setting->isChecked();
    // Hovering alone, without any click, sets the label to the control's tooltip text.
    QTest::mouseMove(setting);
    QTRY_VERIFY(form.ui()->lExplain->text().startsWith(QStringLiteral("Если данный параметр отмечен галочкой, то значение в поле")));
    QCOMPARE(setting->isChecked(), before);
    QCOMPARE(setting->toolTip(), form.ui()->lExplain->text());
    // Away from it: the explanation of the focused control again ("Отмена" has none).
    QTest::mouseMove(form.ui()->bApplay);
    QTRY_COMPARE(form.ui()->lExplain->text(), QString());
    // The hint also spells out the abbreviation of the caption.
    QVERIFY2(form.ui()->cbUseLastPosition->toolTip().contains(QStringLiteral("ЗЛ — застрахованное лицо")),
             qPrintable(form.ui()->cbUseLastPosition->toolTip()));
    form.close();
}

// The last slot is defined below this line. main only needs the class declaration, so this order
// works.
QTEST_MAIN(ParamFormTest)
#include "gui_param_form_test.moc"

// A netbook's 1024x600 screen holds the whole window, even for a database deep in folders.
void ParamFormTest::theWindowFitsASmallScreenWhateverTheDatabasePath()
{
    TestHome home;
    TParamForm form(ProgramSettings::inFolder(home.path()));
    // A long database path several folders deep.
    const QString deepPath = QStringLiteral("/home/kadrovik/Документы/Перечни льготных профессий/2026/"
                                            "ООО_Ромашка_и_партнёры_филиал_северный/база_данных_программы/source.db");
    form.setDatabasePath(deepPath);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The reported size is printed when the check fails.
    QVERIFY2(form.width() <= 1024 && form.height() <= 600,
             qPrintable(QStringLiteral("%1x%2").arg(form.width()).arg(form.height())));
    QCOMPARE(form.ui()->lDBPath->toolTip(), deepPath);
    // The label inserts zero-width spaces (U+200B) as break points. Once they are removed, its
    // text ends with the full path, and the tooltip holds that path unbroken.
    QVERIFY(form.ui()->lDBPath->text().remove(QChar(0x200B)).endsWith(deepPath));
}
