/*
 * Tests TSheetMappingForm on files written into a TestHome folder. The first test writes a one-row
 * semicolon CSV, opens it and checks the preview headers, the first data cell, the missing-field
 * label and the disabled bOk. It then picks a field for column A from the keyboard, accepts, and
 * opens the same file in a second form that shares the first form's SheetMappingMemory. The second
 * test opens an .xlsx that is not a zip, catches the message box that open() shows, and checks
 * that open() returns false.
 */
#include "namedimport/TSheetMappingForm.h"
#include "TestHome.h"
#include "ui_TSheetMappingForm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

// The column mapping of a spreadsheet, driven from the keyboard: a column whose header names no
// field is given one, "Далее" waits for the required fields, and the choice is remembered for the
// next sheet with the same headers.
class SheetMappingTest : public QObject
{
    Q_OBJECT
private slots:
    void aMissingColumnIsChosenFromTheKeyboardAndRemembered();
    void anUnreadableFileIsNotShown();
};

namespace {
// Returns the QString for a UTF-8 literal; the literals here hold Cyrillic text, so they are
// converted with fromUtf8.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Reads a preview column's horizontal header: a line with the column letter and the file's header,
// then a line with an arrow and the mapped field.
QString header(const TSheetMappingForm &form, int column)
{
    return form.ui()->tPreview->model()->headerData(column, Qt::Horizontal).toString();
}
}

void SheetMappingTest::aMissingColumnIsChosenFromTheKeyboardAndRemembered()
{
    TestHome home;
    const QString file = home.writeFile(u("список.csv"), u("Номер;ФИО;Дата начала;Дата окончания\n"
                                                          "11223344595;Петров Иван;01.01.2023;31.03.2023\n")
                                                            .toUtf8());
    const SheetMappingMemory memory(IniFile(home.path() + u("list.ini")));
    {
        // Scoped in braces, so this form is destroyed before the second one is built.
        TSheetMappingForm form(memory);
        QVERIFY(form.open(file));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Ui::TSheetMappingForm *ui = form.ui();
        // For a CSV the sheet combo shows the file's base name, "список" from "список.csv".
        QCOMPARE(ui->cbSheet->currentText(), u("список"));
        QCOMPARE(header(form, 0), u("A: Номер\n→ Не загружать"));
        QCOMPARE(header(form, 1), u("B: ФИО\n→ Ф.И.О. (в одном столбце)"));
        QCOMPARE(form.ui()->tPreview->model()->index(0, 1).data().toString(), u("Петров Иван"));
        // Until a column is mapped to the required field, lMissing names that field and bOk stays
        // disabled.
        QCOMPARE(ui->lMissing->text(), u("В таблице нет столбца для поля «Страховой №»."));
        QVERIFY(!ui->bOk->isEnabled());

        // The second column's field shows when it becomes current; the first is given the number.
        ui->tPreview->setFocus();
        // Moving the current preview column makes cbField show that column's field.
        QTest::keyClick(ui->tPreview, Qt::Key_Right);
        QCOMPARE(ui->cbField->currentText(), u("Ф.И.О. (в одном столбце)"));
        QTest::keyClick(ui->tPreview, Qt::Key_Left);
        QCOMPARE(ui->cbField->currentText(), u("Не загружать"));
        ui->cbField->setFocus();
        // In cbField's item list, "Страховой №" comes right after "Не загружать", so a single Down
        // selects it.
        QTest::keyClick(ui->cbField, Qt::Key_Down); // the field after "Не загружать"
        QCOMPARE(ui->cbField->currentText(), u("Страховой №"));
        QCOMPARE(header(form, 0), u("A: Номер\n→ Страховой №"));
        // Every title shows whole, the field just chosen too.
        const QFontMetrics metrics(ui->tPreview->horizontalHeader()->font());
        // The CSV has four columns; each header line, split on '\n', must measure narrower in the
        // header font than its column.
        for (int column = 0; column < 4; ++column)
            for (const QString &line : header(form, column).split(QLatin1Char('\n')))
                QVERIFY2(metrics.horizontalAdvance(line) < ui->tPreview->columnWidth(column), qPrintable(line));
        QCOMPARE(ui->lMissing->text(), QString());
        QVERIFY(ui->bOk->isEnabled());
        // Space on the focused bOk presses it, which accepts the dialog.
        QTest::keyClick(ui->bOk, Qt::Key_Space);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.mapping().fieldOf(0), int(TEmplData::colInsNum));
        // sheet() names the sheet by its number, "1", while the combo shows its name.
        QCOMPARE(form.sheet(), u("1"));
    }
    TSheetMappingForm again(memory);
    QVERIFY(again.open(file));
    // The fresh form restores column A's field from memory, so bOk is enabled without any input.
    QCOMPARE(header(again, 0), u("A: Номер\n→ Страховой №"));
    QVERIFY(again.ui()->bOk->isEnabled());
}

void SheetMappingTest::anUnreadableFileIsNotShown()
{
    TestHome home;
    // An .xlsx file is a zip container, so these nine bytes cannot be read as a workbook.
    const QString file = home.writeFile(u("book.xlsx"), "not a zip");
    QWidget parent;
    TSheetMappingForm form(SheetMappingMemory(IniFile(home.path() + u("list.ini"))), &parent);
    QString shown;
    // A zero-delay timer fires only once an event loop runs; here that is the message box's loop,
    // started inside open(). It records the text of each QMessageBox among the top-level windows
    // and accepts it, which lets open() return.
    QTimer::singleShot(0, [&] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(window)) {
                shown = box->text();
                box->accept();
            }
    });
    QVERIFY(!form.open(file));
    // startsWith, because more text may follow the file name.
    QVERIFY2(shown.startsWith(u("Файл %1 не является книгой Excel (XLSX)").arg(file)), qPrintable(shown));
}

QTEST_MAIN(SheetMappingTest)
#include "gui_sheet_mapping_test.moc"
