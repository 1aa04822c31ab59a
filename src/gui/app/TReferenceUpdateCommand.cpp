/*
 * Runs the reference-update command. A file dialog asks for one schema, rule or table file, and
 * ReferenceFileUpdate applies it to the reference data, the classifier database and the program
 * folder. A message box then shows the outcome's text. Cancelling the dialog ends the command with
 * nothing changed.
 */
#include "app/TReferenceUpdateCommand.h"

#include "ops/ReferenceFileUpdate.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {
// Empty when the user cancelled. The dialog is Qt's own, the same on every desktop.
QString chooseEdition(QWidget *parent)
{
    QFileDialog dialog(parent, QStringLiteral("Выбор нового справочника"), QDir::homePath(),
                       QStringLiteral("Справочники (*.xsd *.xml *.tsv)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a single file that already exists can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A rejected dialog and an empty selection both count as cancelling and give an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
}

void TReferenceUpdateCommand::run(QWidget *parent, TReferenceData &reference, SqliteConnection &classifiers,
                                  const QString &programFolder)
{
    const QString chosen = chooseEdition(parent);
    if (chosen.isEmpty())
        return;
    const ReferenceFileUpdate::Outcome outcome =
        ReferenceFileUpdate(reference, classifiers, programFolder).apply(chosen);
    // The replaced flag picks the box: information after a replacement, critical otherwise; both
    // show outcome.message.
    if (outcome.replaced)
        QMessageBox::information(parent, QApplication::applicationName(), outcome.message);
    else
        QMessageBox::critical(parent, QApplication::applicationName(), outcome.message);
}
