/*
 * Starts the program: the logger exists before the application object, the shell gets the folder
 * named by --home, and the event loop runs only after a successful start. A failed start returns
 * 1; unless the folder is in use, the failure is shown and the user may save the log to a chosen
 * file.
 */
#include "progress/LogFileDialog.h"
#include "app/TApplicationShell.h"
#include "app/TalvenApplication.h"

#include "app/AppError.h"
#include "app/TLogger.h"

#include <QMessageBox>

namespace {
// "--home DIR" chooses the program folder; nothing else on the command line is read.
QString homeOption(const QStringList &args)
{
    const qsizetype at = args.indexOf(QStringLiteral("--home"));
    // When "--home" is the last argument and no folder follows it, the result is empty, as when
    // the option is absent.
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

void offerToSaveLog(const QString &failureText)
{
    QMessageBox::critical(nullptr, QString(),
                          QStringLiteral("Возникла ошибка при инициализации программы.\n\r") + failureText
                              + QStringLiteral("\n\r") + QStringLiteral("Укажите, пожалуйста, путь для сохранения лога."));
    const QString fileName = LogFileDialog::askFileName(nullptr);
    if (fileName.isEmpty())
        return;
    try {
        TLogger::instance().Save(fileName);
    } catch (const AppError &) {
        // The program ends anyway; there is nobody left to tell.
    }
}
}

int main(int argc, char *argv[])
{
    TLogger::instance();
    TalvenApplication app(argc, argv);
    TApplicationShell shell(app, homeOption(app.arguments()));
    shell.openWizardWhenNoList(true);
    if (!shell.start()) {
        if (!shell.folderInUse())
            offerToSaveLog(shell.failureText());
        return 1;
    }
    return app.exec();
}
