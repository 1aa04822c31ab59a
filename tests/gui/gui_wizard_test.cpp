#include "AccessibleNames.h"
#include "ModalScript.h"
#include "app/TApplicationShell.h"
#include "mainwindow/TMainForm.h"
#include "progress/ProtocolWindow.h"
#include "wizard/DataEntryWizard.h"
#include "wizard/WorkPeriodsDialog.h"
#include "wizard/WizardListDataPage.h"
#include "wizard/WizardOrgPage.h"
#include "wizard/WizardActivityPage.h"
#include "wizard/WizardSubdivisionPage.h"
#include "wizard/WizardPositionPage.h"
#include "wizard/WizardEmployeePage.h"
#include "wizard/WizardSavePage.h"
#include "editor/TSubdivisionForm.h"
#include "app/TalvenApplication.h"
#include "ui_TActivityChooser.h"
#include "ui_TMainForm.h"
#include "ui_ProtocolWindow.h"
#include "ui_DataEntryWizard.h"
#include "ui_WorkPeriodsDialog.h"
#include "ui_WizardListDataPage.h"
#include "ui_WizardOrgPage.h"
#include "ui_WizardActivityPage.h"
#include "ui_WizardSubdivisionPage.h"
#include "ui_WizardPositionPage.h"
#include "ui_WizardEmployeePage.h"
#include "ui_WizardSavePage.h"
#include "ui_TSubdivisionForm.h"

#include "app/Cp1251.h"
#include "app/IProgress.h"
#include "app/TLogger.h"
#include "db/ListQueries.h"
#include "db/SqliteConnection.h"
#include "workspace/ProgramDatabase.h"
#include "session/RowClipboard.h"
#include "editor/TMessageList.h"
#include "session/TSubdivisionSession.h"
#include "wizard/WizardFlow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

namespace {

// A masked field is typed from its start.
void typeMasked(QLineEdit *edit, const QString &digits)
{
    edit->setFocus();
    edit->home(false);
    typeText(edit, digits);
}

void chooseText(QComboBox *combo, const QString &text)
{
    combo->setFocus();
    combo->lineEdit() ? combo->setEditText(text) : combo->setCurrentIndex(combo->findText(text));
}

// What the subdivision editor showed in its message list and its summary, and whether "Закрыть"
// closed it at once.
struct EditorShown
{
    bool seen = false;
    QStringList errors;
    QStringList warnings;
    QString positions;
    QString employees;
    bool closedByCloseButton = false;
};

ModalScript::Step readAndCloseEditor(EditorShown &shown)
{
    return [&shown](QWidget *modal) {
        auto *editor = qobject_cast<TSubdivisionForm *>(modal);
        QVERIFY2(editor, qPrintable(modal->metaObject()->className()));
        Ui::TSubdivisionForm *ui = editor->controls();
        shown.seen = true;
        const QAbstractItemModel *messages = ui->lErrors->model();
        for (int row = 0; row < messages->rowCount(); ++row) {
            const QModelIndex index = messages->index(row, 0);
            const bool error = index.data(Qt::ForegroundRole).value<Qt::GlobalColor>() == Qt::red;
            (error ? shown.errors : shown.warnings) << index.data().toString();
        }
        shown.positions = ui->lStatPositionCount->text();
        shown.employees = ui->lStatEmplCount->text();
        QTest::mouseClick(ui->bCancel, Qt::LeftButton);
        shown.closedByCloseButton = !editor->isVisible();
    };
}

// The employees of a Перечень file as "insurance number surname", in the file's order.
QStringList employeesInFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable: ") + fileName};
    QXmlStreamReader xml(Cp1251::decode(file.readAll()));
    QStringList employees;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().hasAttribute(QStringLiteral("Фамилия")))
            employees << xml.attributes().value(QStringLiteral("СтраховойНомер")).toString() + QLatin1Char(' ')
                             + xml.attributes().value(QStringLiteral("Фамилия")).toString();
    }
    if (xml.hasError())
        employees << QStringLiteral("malformed: ") + xml.errorString();
    return employees;
}

} // namespace

class WizardWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aWholeSmallListIsEnteredFromAnEmptyProgramFolder();
    void theToolButtonOpensTheWizardAndCancelLeavesNoListBehind();

private:
    DataEntryWizard *wizard() const { return m_wizard; }
    template <typename Panel>
    Panel *current() const
    {
        auto *panel = qobject_cast<Panel *>(m_wizard->currentPanel());
        if (!panel)
            qWarning() << "the page shown is" << m_wizard->flow().currentPage().nodeText;
        return panel;
    }
    void next() { QTest::mouseClick(m_wizard->ui()->bNext, Qt::LeftButton); }
    QString currentNode() const { return m_wizard->flow().currentPage().nodeText; }

    // The pages of the walk, each on the page it names.
    void enterListData();
    void enterOrganisation();
    void chooseOneActivity();
    void enterSubdivision();
    void enterPosition(const QString &profession, const QString &basis, const QString &listCode);
    void enterEmployee(const QString &snils, const QString &fam, const QString &profession);
    void saveTheFile();
    void clickNode(WizardPageKind kind);
    static ModalScript::Step readProtocol(QString &title);
    void walkThroughTheWizard();
    void checkTheListInTheMainWindow();

    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_exportFolder;
    std::unique_ptr<TApplicationShell> m_shell;
    DataEntryWizard *m_wizard = nullptr;
    QString m_year; // the reporting year chosen on the first page
};

void WizardWindowTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    m_exportFolder = std::make_unique<QTemporaryDir>();
    TLogger::instance().clearForTesting();
}

void WizardWindowTest::cleanup()
{
    m_shell.reset();
    m_home.reset();
}

void WizardWindowTest::enterListData()
{
    auto *page = current<WizardListDataPage>();
    QVERIFY(page);
    QVERIFY(!m_wizard->ui()->bPrev->isEnabled());
    // Another date, while incomplete, holds the user on the page.
    QTest::mouseClick(page->ui()->rbOtherDate, Qt::LeftButton);
    QVERIFY(page->ui()->fDate->isEnabled());
    QVERIFY(!m_wizard->ui()->bNext->isEnabled());
    QTest::mouseClick(page->ui()->rbCurrentDate, Qt::LeftButton);
    QVERIFY(m_wizard->ui()->bNext->isEnabled());
    QTest::mouseClick(page->ui()->rbCurrent, Qt::LeftButton);
    m_year = page->ui()->rbCurrent->text();
    // The first quarter begins on the 1st of January either way: no need to ask.
    QCOMPARE(page->ui()->ComboBox1->currentIndex(), 0);
    QVERIFY(!page->ui()->chbProgrTotal->isEnabled());
    page->ui()->ComboBox1->setCurrentIndex(3);
    QVERIFY(page->ui()->chbProgrTotal->isEnabled());
    QTest::mouseClick(page->ui()->chbProgrTotal, Qt::LeftButton);
    QCOMPARE(page->ui()->lPeriod->text(), QStringLiteral("Сведения за период с 01.01.%1 по 31.12.%1").arg(m_year));
    // Without a progressive total a yearly list covers the last quarter.
    QTest::mouseClick(page->ui()->chbProgrTotal, Qt::LeftButton);
    QCOMPARE(page->ui()->lPeriod->text(), QStringLiteral("Сведения за период с 01.10.%1 по 31.12.%1").arg(m_year));
    next();
}

void WizardWindowTest::enterOrganisation()
{
    auto *page = current<WizardOrgPage>();
    QVERIFY(page);
    QVERIFY(!m_wizard->ui()->bNext->isEnabled());
    QCOMPARE(page->ui()->lRegNum->styleSheet(), QStringLiteral("color: red;"));
    typeMasked(page->ui()->fRegNum, QStringLiteral("12345678901")); // a digit missing
    typeText(page->ui()->fName, QStringLiteral("ООО \"Литейщик\""));
    chooseText(page->ui()->cbOrgType, QStringLiteral("ЧАСТНОЕ"));
    typeText(page->ui()->fDirFIO, QStringLiteral("Иванов И.И."));
    // The director's telephone is not needed to go on; the save of the file will ask for it.
    typeText(page->ui()->fBossOKFIO, QStringLiteral("Петрова П.П."));
    typeText(page->ui()->fBossOKPhone, QStringLiteral("22-33-44"));
    // A digit missing in the registration number keeps its caption red and "Дальше" off.
    QCOMPARE(page->ui()->lRegNum->styleSheet(), QStringLiteral("color: red;"));
    QVERIFY(!m_wizard->ui()->bNext->isEnabled());
    typeMasked(page->ui()->fRegNum, QStringLiteral("123456789012"));
    QCOMPARE(page->ui()->lRegNum->styleSheet(), QString());
    QVERIFY(m_wizard->ui()->bNext->isEnabled());
    next();
}

void WizardWindowTest::chooseOneActivity()
{
    auto *page = current<WizardActivityPage>();
    QVERIFY(page);
    QVERIFY(!m_wizard->ui()->bNext->isEnabled());
    Ui::TActivityChooser *chooser = page->ui()->chooser->ui();
    chooser->lstAll->setCurrentRow(0);
    QTest::mouseClick(chooser->bSelect, Qt::LeftButton);
    QCOMPARE(chooser->lstSelected->count(), 1);
    QVERIFY(m_wizard->ui()->bNext->isEnabled());
    next();
}

void WizardWindowTest::enterSubdivision()
{
    auto *page = current<WizardSubdivisionPage>();
    QVERIFY(page);
    QVERIFY(!m_wizard->ui()->bNext->isEnabled());
    typeText(page->ui()->fNum, QStringLiteral("1"));
    typeText(page->ui()->fName, QStringLiteral("Литейный цех"));
    QVERIFY(m_wizard->ui()->bNext->isEnabled());
    next();
    QCOMPARE(currentNode(), QStringLiteral("Позиции штатного расписания"));
    QVERIFY(m_wizard->ui()->bNext->isEnabled());
    // Enter on the focused "Дальше" goes on as its click does.
    m_wizard->ui()->bNext->setFocus();
    QTest::keyClick(m_wizard->ui()->bNext, Qt::Key_Return);
    QVERIFY(current<WizardPositionPage>());
}

void WizardWindowTest::enterPosition(const QString &profession, const QString &basis, const QString &listCode)
{
    auto *page = current<WizardPositionPage>();
    QVERIFY(page);
    QVERIFY(!m_wizard->ui()->bNext->isEnabled());
    QVERIFY(!page->ui()->cbPosChangeType->isVisible()); // a list handed in for the first time
    typeText(page->ui()->fName, profession);
    page->ui()->fTotalStaff->setFocus();
    typeText(page->ui()->fTotalStaff, QStringLiteral("1,5."));
    QCOMPARE(page->ui()->fTotalStaff->text(), QStringLiteral("1.5"));
    QTest::keyClick(page->ui()->fTotalStaff, Qt::Key_Tab); // a number field lets Tab move on
    QCOMPARE(page->window()->focusWidget(), page->ui()->fTotalFact);
    typeText(page->ui()->fTotalFact, QStringLiteral("1x"));
    QCOMPARE(page->ui()->fTotalFact->text(), QStringLiteral("1"));
    typeMasked(page->ui()->fBegDate, QStringLiteral("01012000"));
    chooseText(page->ui()->cbPosBasis1, basis);
    QVERIFY(page->ui()->cbPosList12->findText(listCode) >= 0);
    chooseText(page->ui()->cbPosList12, listCode);
    QVERIFY(!page->ui()->fOkpdtr->text().isEmpty()); // the classifier's name of the code
    QVERIFY(!m_wizard->ui()->bNext->isEnabled());      // the documents are still missing
    typeText(page->ui()->fDocs, QStringLiteral("Штатное расписание"));
    QVERIFY(m_wizard->ui()->bNext->isEnabled());
    QVERIFY(page->ui()->bAddProff->isEnabled());
}

void WizardWindowTest::enterEmployee(const QString &snils, const QString &fam, const QString &profession)
{
    auto *page = current<WizardEmployeePage>();
    QVERIFY(page);
    QString slip = snils;
    slip.back() = QChar(u'0' + (slip.back().digitValue() + 1) % 10);
    typeMasked(page->ui()->fRegNum, slip);
    typeText(page->ui()->fFam, fam);
    typeText(page->ui()->fNam, QStringLiteral("Пётр"));
    QTest::mouseClick(page->ui()->chNoOt, Qt::LeftButton);
    // A slip in the control number keeps the page, and the status line and the hints say why.
    QVERIFY(!page->ui()->bPeriod->isEnabled());
    const QString refusal = m_wizard->ui()->lStatus->text();
    QVERIFY2(refusal.contains(QStringLiteral("контрольное число")) && refusal.contains(snils.right(2)), qPrintable(refusal));
    QCOMPARE(m_wizard->ui()->bNext->toolTip(), refusal);
    QCOMPARE(page->ui()->fRegNum->toolTip(), refusal);
    QTest::mouseClick(page->ui()->chNoOt, Qt::LeftButton);
    typeMasked(page->ui()->fRegNum, snils);
    QVERIFY2(page->ui()->fRegNum->toolTip().startsWith(QStringLiteral("Номер страхового свидетельства")),
             qPrintable(page->ui()->fRegNum->toolTip()));
    QVERIFY(!page->ui()->bPeriod->isEnabled()); // the patronymic is missing
    QTest::mouseClick(page->ui()->chNoOt, Qt::LeftButton);
    QVERIFY(page->ui()->bPeriod->isEnabled());
    // Without a work period the page cannot be left forward, and says so.
    QVERIFY(!m_wizard->ui()->bNext->isEnabled());
    QVERIFY(!page->ui()->bAddEmpl->isEnabled());
    QVERIFY2(m_wizard->ui()->lStatus->text().contains(page->ui()->bPeriod->text()), qPrintable(m_wizard->ui()->lStatus->text()));

    ModalScript periods({[profession, year = m_year](QWidget *modal) {
        auto *form = qobject_cast<WorkPeriodsDialog *>(modal);
        QVERIFY2(form, qPrintable(modal->metaObject()->className()));
        QCOMPARE(form->ui()->cbProf->count(), 2);
        // Offered as the reporting period: the last quarter, which a yearly list that is not
        // progressive covers.
        QCOMPARE(form->ui()->fBegDate->text(), QStringLiteral("01.10.") + year);
        QCOMPARE(form->ui()->fEndDate->text(), QStringLiteral("31.12.") + year);
        form->ui()->cbProf->setCurrentIndex(form->ui()->cbProf->findText(profession));
        emit form->ui()->cbProf->textActivated(profession);
        QVERIFY(!form->ui()->cbPosBasis1->currentText().isEmpty()); // the position's bases came along
        QVERIFY(form->ui()->bAddPeriod->isEnabled());
        QTest::mouseClick(form->ui()->bClose, Qt::LeftButton);
    }});
    QTest::mouseClick(page->ui()->bPeriod, Qt::LeftButton);
    QVERIFY(periods.finished());
    QCOMPARE(page->ui()->DBGrid1->rowCount(), 1);
    QCOMPARE(page->ui()->DBMemo1->toPlainText(), profession);
    QVERIFY(m_wizard->ui()->bNext->isEnabled());
    QCOMPARE(m_wizard->ui()->lStatus->text(), QString());
    QVERIFY(page->ui()->bAddEmpl->isEnabled());
}

// Clicks the stage tree's node of the first page of this kind.
void WizardWindowTest::clickNode(WizardPageKind kind)
{
    int pageId = -1;
    for (const WizardPage &page : m_wizard->flow().pages()) {
        if (page.kind == kind && pageId == -1)
            pageId = page.id;
    }
    QTreeWidget *tree = m_wizard->ui()->StageTree;
    for (QTreeWidgetItemIterator item(tree); *item; ++item) {
        if ((*item)->data(0, Qt::UserRole).toInt() == pageId) {
            tree->scrollToItem(*item);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*item).center());
            return;
        }
    }
    QFAIL("no node of the page");
}

// Closes the protocol of the check, noting its title.
ModalScript::Step WizardWindowTest::readProtocol(QString &title)
{
    return [&title](QWidget *modal) {
        auto *window = qobject_cast<ProtocolWindow *>(modal);
        QVERIFY2(window, qPrintable(modal->metaObject()->className()));
        title = window->ui()->lTitle->text();
        QTest::mouseClick(window->ui()->bClose, Qt::LeftButton);
    };
}

void WizardWindowTest::saveTheFile()
{
    auto *page = current<WizardSavePage>();
    QVERIFY(page);
    page->ui()->fFolder->setText(m_exportFolder->path());
    const QDir folder(m_exportFolder->path());
    // The general data are checked as the main window's save checks them: no file without the
    // director's telephone.
    {
        ModalScript script({ModalScript::press(QMessageBox::Ok)});
        QTest::mouseClick(page->ui()->bSave, Qt::LeftButton);
        QVERIFY(script.finished());
        QCOMPARE(script.messages, QStringList{QStringLiteral("Укажите телефон руководителя!")});
        QVERIFY(folder.entryList(QDir::Files).isEmpty());
    }
    clickNode(WizardPageKind::Organisation);
    auto *organisation = current<WizardOrgPage>();
    QVERIFY(organisation);
    typeText(organisation->ui()->fDirPhone, QStringLiteral("22-33-45"));
    clickNode(WizardPageKind::XmlSave);
    QCOMPARE(current<WizardSavePage>(), page);

    // A file of the same name is replaced only when the user agrees.
    const QString fileName = QStringLiteral("PERECH-Y-%1-P-0-ORG-123-456-789012.XML").arg(m_year);
    QFile earlier(folder.filePath(fileName));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    QString title;
    {
        ModalScript script({readProtocol(title), ModalScript::press(QMessageBox::No)});
        QTest::mouseClick(page->ui()->bSave, Qt::LeftButton);
        QVERIFY(script.finished());
        QCOMPARE(title, QStringLiteral("Имеются следующие предупреждения. Перечень может быть сохранен."));
        QVERIFY2(script.messages.value(0).contains(fileName), qPrintable(script.messages.join('|')));
    }
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    earlier.close();

    ModalScript script({readProtocol(title), ModalScript::press(QMessageBox::Yes), ModalScript::press(QMessageBox::Cancel)});
    QTest::mouseClick(page->ui()->bSave, Qt::LeftButton);
    QVERIFY(script.finished());
    const QString saved = script.messages.value(1);
    QVERIFY2(saved.startsWith(QStringLiteral("Перечень был успешно сохранен в файл \n\rPERECH-")), qPrintable(saved));
    QVERIFY(saved.endsWith(QStringLiteral("\n\rХотите просмотреть этот файл?")));
    QCOMPARE(employeesInFile(folder.filePath(fileName)).size(), 2);
}

void WizardWindowTest::walkThroughTheWizard()
{
    QCOMPARE(m_wizard->windowTitle(), QStringLiteral("Ввод данных с помощью мастера"));
    for (const auto &step : std::initializer_list<std::function<void()>>{
             [this] { enterListData(); }, [this] { enterOrganisation(); }, [this] { chooseOneActivity(); },
             [this] { enterSubdivision(); },
             [this] { enterPosition(QStringLiteral("Литейщик"), QStringLiteral("27-1"), QStringLiteral("1010100а")); }}) {
        step();
        if (QTest::currentTestFailed())
            return;
    }
    QTest::mouseClick(current<WizardPositionPage>()->ui()->bAddProff, Qt::LeftButton);
    QCOMPARE(currentNode(), QStringLiteral("Новая профессия"));
    enterPosition(QStringLiteral("Обрубщик"), QStringLiteral("27-2"), QStringLiteral("2010100а"));
    if (QTest::currentTestFailed())
        return;
    next();
    QCOMPARE(currentNode(), QStringLiteral("Поименный список работников"));
    next();
    enterEmployee(QStringLiteral("11223344595"), QStringLiteral("Сидоров"), QStringLiteral("Литейщик"));
    if (QTest::currentTestFailed())
        return;
    QTest::mouseClick(current<WizardEmployeePage>()->ui()->bAddEmpl, Qt::LeftButton);
    QCOMPARE(currentNode(), QStringLiteral("Новый работник"));
    enterEmployee(QStringLiteral("11223344696"), QStringLiteral("Козлов"), QStringLiteral("Обрубщик"));
    if (QTest::currentTestFailed())
        return;
    {
        ModalScript question({ModalScript::press(QMessageBox::Cancel)});
        next();
        QVERIFY(question.finished());
        QCOMPARE(question.messages.value(0), WizardFlow::nextSubdivisionQuestion());
    }
    QCOMPARE(currentNode(), QStringLiteral("5. Печать перечня"));
    next();
    saveTheFile();
    if (QTest::currentTestFailed())
        return;
    next();
    QCOMPARE(currentNode(), QStringLiteral("Готово!"));
    QVERIFY(!m_wizard->ui()->bNext->isEnabled());
    QVERIFY(m_wizard->ui()->bReady->isVisible());
    // The tree names the entered subdivision, positions and employees.
    QStringList nodes;
    for (const auto &line : m_wizard->flow().tree())
        nodes << line.text;
    QVERIFY2(nodes.contains(QStringLiteral("4.1 Литейный цех")) && nodes.contains(QStringLiteral("Обрубщик"))
                 && nodes.contains(QStringLiteral("Козлов")),
             qPrintable(nodes.join(QLatin1Char('|'))));
    // Every control of every page, and of the work-periods window, is named for a screen reader.
    const QStringList unnamed = controlsWithoutAccessibleName(*m_wizard);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    QTest::mouseClick(m_wizard->ui()->bReady, Qt::LeftButton);
}

void WizardWindowTest::aWholeSmallListIsEnteredFromAnEmptyProgramFolder()
{
    bool walked = false;
    ModalScript walk({[this, &walked](QWidget *modal) {
        m_wizard = qobject_cast<DataEntryWizard *>(modal);
        QVERIFY2(m_wizard, qPrintable(modal->metaObject()->className()));
        walkThroughTheWizard();
        // A failed step leaves the wizard open: it is closed so that the test can end.
        if (m_wizard->isVisible())
            m_wizard->reject();
        walked = true;
    }});

    m_shell = std::make_unique<TApplicationShell>(*static_cast<TalvenApplication *>(qApp), m_home->path());
    m_shell->openWizardWhenNoList(true);
    QVERIFY2(m_shell->start(), qPrintable(m_shell->failureText()));
    QTRY_VERIFY_WITH_TIMEOUT(walked, 60000);

    // The main window shows the new list with its subdivision.
    TMainForm *form = m_shell->mainForm();
    QTRY_VERIFY(form->currentListId != -1);
    QCOMPARE(form->controls()->eName->text(), QStringLiteral("ООО \"Литейщик\""));
    SqliteConnection &db = m_shell->database()->connection();
    const auto subdivisions = ListQueries(db).subdivisions(form->currentListId);
    QCOMPARE(subdivisions.size(), std::size_t(1));
    QCOMPARE(subdivisions.front().posCount, 2);
    QCOMPARE(subdivisions.front().emplCount, 2);
    QCOMPARE(form->controls()->SubdivDBGrid->model()->rowCount(), 1);

    // The subdivision opens in the editor's session with nothing to object to.
    RowClipboard buffer;
    TSubdivisionSession session(db, buffer, m_shell->reference());
    session.prepareSubdivToOpen(form->getOrg(), subdivisions.front().subdivId, -1, -1,
                                TSubdivisionSession::Switches{true, false});
    NullProgress progress;
    session.show(progress);
    // A position under a list basis wants its working-conditions class, which the wizard does not
    // ask for: that is a warning only.
    QStringList errors;
    for (const auto id : session.messages().ids()) {
        const QString &text = session.messages().message(id)->text;
        if (!TMessageList::isWarning(text))
            errors << text;
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    QCOMPARE(session.messages().errorCount(), 0);

    // The file saved on the way names the organisation.
    const QStringList files = QDir(m_exportFolder->path()).entryList({QStringLiteral("*.XML")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.front().startsWith(QStringLiteral("PERECH-Y-")), qPrintable(files.front()));

    checkTheListInTheMainWindow();
}

// The main window shows the wizard's list as its current one; its subdivision opens in the editor
// with no error, and the main window's save writes the file with both employees.
void WizardWindowTest::checkTheListInTheMainWindow()
{
    TMainForm *form = m_shell->mainForm();
    Ui::TMainForm *main = form->controls();
    QCOMPARE(form->currentListId, m_shell->database()->connection().scalarInt(QStringLiteral("select list_id from List")));
    QCOMPARE(main->fRegNum->text(), QStringLiteral("123-456-789012"));
    QCOMPARE(main->fYear->text(), m_year);
    main->PageControl1->setCurrentIndex(1);
    QCOMPARE(main->SubdivDBGrid->model()->rowCount(), 1);
    main->SubdivDBGrid->selectRow(0);

    EditorShown editor;
    QString unexpected;
    {
        ModalScript script({ModalScript::press(QMessageBox::Yes), readAndCloseEditor(editor),
                            ModalScript::noteUnexpected(unexpected)});
        QTest::mouseClick(main->bEditSubdiv, Qt::LeftButton);
        QVERIFY(editor.seen);
    }
    QVERIFY2(editor.errors.isEmpty(), qPrintable(editor.errors.join(QLatin1Char('\n'))));
    // The working-conditions class that a position under a list basis wants, and the wizard does
    // not ask for, is all the rules find: on both positions and both employees' periods.
    QStringList classWarnings;
    for (const QString &row : {QStringLiteral("Позиции шт. расписания, строка 1"), QStringLiteral("Позиции шт. расписания, строка 2"),
                               QStringLiteral("Поименный список, строка 1"), QStringLiteral("Поименный список, строка 2")})
        classWarnings << row + QStringLiteral(": [Предупреждение]  Не указан класс условий труда");
    QCOMPARE(editor.warnings, classWarnings);
    QCOMPARE(editor.positions, QStringLiteral("2"));
    QCOMPARE(editor.employees, QStringLiteral("2"));
    // Nothing was changed: "Закрыть" closes at once, without a question.
    QVERIFY(editor.closedByCloseButton);
    QCOMPARE(unexpected, QString());

    // The save's check finds the same warnings, which allow the file to be written.
    QTemporaryDir folder;
    QString protocolTitle;
    QStringList protocol;
    ModalScript script({[&](QWidget *modal) {
                            auto *window = qobject_cast<ProtocolWindow *>(modal);
                            QVERIFY2(window, qPrintable(modal->metaObject()->className()));
                            protocolTitle = window->ui()->lTitle->text();
                            protocol = window->lines();
                            QTest::mouseClick(window->ui()->bClose, Qt::LeftButton);
                        },
                        ModalScript::choosePath(folder.path()), ModalScript::press(QMessageBox::Cancel),
                        ModalScript::noteUnexpected(unexpected)});
    form->findChild<QAction *>(QStringLiteral("miSave"))->trigger();
    QCOMPARE(unexpected, QString());
    QCOMPARE(protocolTitle, QStringLiteral("Имеются следующие предупреждения. Перечень может быть сохранен."));
    QStringList expectedProtocol{QStringLiteral("Подразделение № 1 \"Литейный цех\", Участок \"\":")};
    for (const QString &warning : classWarnings)
        expectedProtocol << QStringLiteral("- ") + warning;
    QCOMPARE(protocol, expectedProtocol);

    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY2(script.messages.value(0).contains(files.front()), qPrintable(script.messages.join(QLatin1Char('|'))));
    QCOMPARE(form->statusText(), QStringLiteral("Данные сохранены в файл ") + files.front());
    // In the order the named list shows them, by surname.
    QCOMPARE(employeesInFile(folder.filePath(files.front())),
             (QStringList{QStringLiteral("112-233-446 96 Козлов"), QStringLiteral("112-233-445 95 Сидоров")}));
}

// Without the start-up's wizard the window waits for a new list; its tool button opens the wizard.
// Cancelling after the list data were stored but before the organisation was removes that list.
void WizardWindowTest::theToolButtonOpensTheWizardAndCancelLeavesNoListBehind()
{
    m_shell = std::make_unique<TApplicationShell>(*static_cast<TalvenApplication *>(qApp), m_home->path());
    QVERIFY2(m_shell->start(), qPrintable(m_shell->failureText()));
    TMainForm *form = m_shell->mainForm();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QAction *tool = form->findChild<QAction *>(QStringLiteral("tbWizard"));
    QVERIFY(tool->isVisible() && tool->isEnabled());
    SqliteConnection &db = m_shell->database()->connection();
    int listsWhileOpen = -1;
    ModalScript cancel({[this, &db, &listsWhileOpen](QWidget *modal) {
        m_wizard = qobject_cast<DataEntryWizard *>(modal);
        QVERIFY(m_wizard);
        next();
        listsWhileOpen = db.scalarInt(QStringLiteral("select count(*) from List"));
        QTest::mouseClick(m_wizard->ui()->bCancel, Qt::LeftButton);
    }});
    tool->trigger();
    QVERIFY(cancel.finished());
    QCOMPARE(listsWhileOpen, 1);
    QCOMPARE(db.scalarInt(QStringLiteral("select count(*) from List")), 0);
    QCOMPARE(form->currentListId, -1);
}

int main(int argc, char *argv[])
{
    TLogger::instance();
    TalvenApplication app(argc, argv);
    WizardWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gui_wizard_test.moc"
