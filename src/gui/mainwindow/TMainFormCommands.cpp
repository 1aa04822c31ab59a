// The main window's commands on whole lists and the program commands.
#include "mainwindow/TMainForm.h"
#include "ui_TMainForm.h"

#include "app/DesktopOpen.h"
#include "progress/LogFileDialog.h"
#include "progress/ProgressShown.h"
#include "app/TAboutBox.h"
#include "progress/ProtocolWindow.h"
#include "mainwindow/TOrgSelect.h"
#include "mainwindow/TParamForm.h"
#include "mainwindow/TPeriodSelectForm.h"
#include "progress/TProcessForm.h"
#include "app/TReferenceUpdateCommand.h"

#include "app/AppError.h"
#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "workspace/MainWindowModel.h"
#include "workspace/SubdivisionTableModel.h"

#include <QMessageBox>

namespace {
// Asks the question in a box titled like parent, with Cancel as the default button; it returns
// true only when the user pressed Ok, so closing the box counts as a refusal.
bool confirmed(QWidget *parent, const QString &question)
{
    return QMessageBox::question(parent, parent->windowTitle(), question, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel)
           == QMessageBox::Ok;
}
}

// Runs the list selection modally; on acceptance the chosen id becomes the model's current list
// (currentListId refers into the model) and the window is refilled from it.
bool TMainForm::chooseAndShowList()
{
    if (m_orgSelect->exec() != QDialog::Accepted)
        return false;
    currentListId = m_orgSelect->chosenListId();
    showCurrentList();
    return true;
}

// Switches the window to the stored list listId without asking the user.
void TMainForm::openYearItem(int listId)
{
    currentListId = listId;
    showCurrentList();
}

void TMainForm::miChangeOrgClick()
{
    // The result is ignored: on a cancelled choice the list shown before stays.
    chooseAndShowList();
}

void TMainForm::miAddOrgClick()
{
    // Empties the first tab so that a new organisation's data can be typed in, and the status line
    // says so.
    clearListFields();
    setStatus(QStringLiteral("Все готово для ввода данных об организации"));
}

void TMainForm::miNewYearClick()
{
    // The carry-over starts from a stored list, so a list still being entered (id -1) is refused
    // before the period dialog opens.
    if (currentListId == -1) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Сначала сохраните общие данные о Перечне: новый Перечень составляется "
                                            "на основе сохраненного."));
        return;
    }
    if (m_periodSelect->exec() != QDialog::Accepted)
        return;
    const ListCarryOver::Target target{m_periodSelect->year(), m_periodSelect->period(), m_periodSelect->isProgrTotal()};
    // A non-empty refusal from the model stops the command with a warning only, before anything is
    // written.
    if (const QString refusal = m_model->carryOverRefusal(target); !refusal.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), refusal);
        return;
    }
    try {
        // The progress object lives only inside the try block, so it ends before the catch shows
        // its error box.
        ProgressShown shown(*m_progress, QStringLiteral("Сохранение данных..."), 0);
        // The year text and period code are taken as the first tab shows them, together with the
        // last-position setting.
        m_model->carryOver(target, ui->fYear->displayText(), periodCode(), m_model->settings().getUseLastPosition(),
                           *m_progress);
    } catch (const AppError &e) {
        QMessageBox::critical(this, windowTitle(), QStringLiteral("Не удалось скопировать Перечень\n\n") + e.message());
        return;
    }
    QMessageBox::information(this, windowTitle(),
                             QStringLiteral("Перечень для нового отчетного года подготовлен. Периоды работы в "
                                            "поименном списке обновлены"));
    // Refills the window from whatever list the model now holds as current.
    showCurrentList();
}

void TMainForm::miDelOrgClick()
{
    if (currentListId == -1) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Сейчас в базе данных нет информации ни об одной организации. "
                                                "Поэтому удалять нечего!"));
        return;
    }
    // Year and name are read before the deletion, because the messages after it still need them.
    const QString year = ui->fYear->displayText().trimmed();
    const QString name = ui->eName->text();
    if (!confirmed(this, QStringLiteral("Вы действительно хотите удалить Перечень за %1 год для организации %2?")
                             .arg(year, name)))
        return;
    {
        // The braces end the progress window before the log entry and the messages.
        ProgressShown shown(*m_progress, QStringLiteral("Удаление Перечня..."), 0);
        m_model->deleteCurrentList();
    }
    TLogger::instance().AddEntry(QStringLiteral("Удален Перечень id=") + QString::number(currentListId));
    // With no stored list left there is nothing to choose from, so the window is cleared for a new
    // organisation instead.
    if (m_model->storedListCount() == 0) {
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Предприятие %1 удалено. Программа готова к вводу данных о новом "
                                                "предприятии")
                                     .arg(name));
        clearListFields();
        return;
    }
    showListChosenAfterDeletion(
        QStringLiteral("Перечень за %1 год для организации %2 удален. Выберите Перечень для редактирования").arg(year, name));
}

// After a deletion another stored list must be chosen; cancelling the choice ends the program.
void TMainForm::showListChosenAfterDeletion(const QString &deletedText)
{
    QMessageBox::information(this, windowTitle(), deletedText);
    // Closing the main window ends the program.
    if (!chooseAndShowList())
        close();
}

void TMainForm::bDelSubdivClick()
{
    const QModelIndexList rows = ui->SubdivDBGrid->selectionModel()->selectedRows();
    // Does nothing on an empty table or an empty selection.
    if (m_subdivisions->rowCount() == 0 || rows.isEmpty())
        return;
    QList<int> keys;
    // Collects the subdivision ids of the selected rows; three selected rows give three keys and
    // the plural question with 3, while one row names its subdivision.
    for (const QModelIndex &row : rows)
        keys << m_subdivisions->rowAt(row.row()).subdivId;
    const QString question =
        keys.size() > 1
            ? QStringLiteral("Вы действительно хотите удалить информацию о %1 подразделениях?").arg(keys.size())
            : QStringLiteral("Вы действительно хотите удалить информацию о подразделении %1?")
                  .arg(m_subdivisions->rowAt(rows.first().row()).name);
    if (!confirmed(this, question))
        return;
    {
        // The progress range is the number of subdivisions to delete.
        ProgressShown shown(*m_progress, QStringLiteral("Удаление подразделений..."), static_cast<int>(keys.size()));
        m_model->deleteSubdivisions(keys, *m_progress);
    }
    // The table is read again and the selection cleared, since the old row indexes no longer match
    // the remaining subdivisions.
    m_subdivisions->refresh();
    ui->SubdivDBGrid->clearSelection();
}

void TMainForm::miRepairBasisClick()
{
    // The year is computed from the year field's text before the user confirms.
    const int year = MainWindowModel::wholeYear(ui->fYear->displayText());
    if (!confirmed(this, QStringLiteral("Будет запущено автоматическое обновление кодов оснований льгот для данного "
                                        "Перечня.\n\rБудут заменены следующие коды: "
                                        "28-ОС,28-ПЖ,28-СП,28-ПД,28-ПДРК,28-ГД,28-СМ,28-ГДХР,28-СМХР\n\rПродолжить?")))
        return;
    // The protocol window is shown with its buttons disabled while the repair runs.
    m_protocol->prepare(QStringLiteral("Обновление кодов оснований льгот"), palette().color(QPalette::WindowText),
                        QStringLiteral("Сохранить протокол обновления..."),
                        QStringLiteral("Сохранить протокол обновления кодов оснований льгот в текстовый файл"));
    m_protocol->setButtonsEnabled(false);
    m_protocol->show();
    // The buttons come back whatever happens, so that the protocol window can always be closed.
    struct EnableButtons
    {
        ProtocolWindow *protocol;
        ~EnableButtons() { protocol->setButtonsEnabled(true); }
    } enableAtEnd{m_protocol};
    // Each line the model reports is appended to the protocol as it comes.
    m_model->repairBasisCodes(year, [this](const QString &line) {
        m_protocol->addLine(line);
    });
}

void TMainForm::miParamsClick()
{
    // The dialog stays null until setDialogs supplies it; until then the command does nothing.
    if (m_paramForm)
        m_paramForm->exec();
}

void TMainForm::miAboutClick()
{
    if (m_aboutBox)
        m_aboutBox->exec();
}

void TMainForm::miHelpClick()
{
    // Opens the manual from the program folder; a failure is reported as the Manual kind.
    DesktopOpen::open(this, OpenFailure::Kind::Manual, ProgramDir::manualFile(m_model->programFolder()));
}

void TMainForm::miUpdateReferenceClick()
{
    TReferenceUpdateCommand::run(this, m_reference, m_model->classifierConnection(), m_model->programFolder());
    // Refills the choice lists so that the first tab's controls show the updated classifiers.
    fillChoiceLists();
}

void TMainForm::MnISaveCurrentLogClick()
{
    const QString fileName = LogFileDialog::askFileName(this);
    // An empty name means the dialog was cancelled, and nothing is saved.
    if (!fileName.isEmpty())
        TLogger::instance().Save(fileName);
}
