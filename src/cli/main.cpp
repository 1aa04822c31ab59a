#include "CliContext.h"
#include "CliHelp.h"

#include "app/AppError.h"
#include "app/ProgramDir.h"
#include "app/TEXEVersionData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString homeName = QStringLiteral("home");
const QString helpName = QStringLiteral("help");

void printUsageError(QTextStream &err, const QString &message, const CliCommand *command)
{
    err << "talven-cli: " << message << '\n' << CliHelp::usage(command) << '\n' << CliHelp::helpHint(command) << '\n';
}

const CliCommand *findCommand(const QString &name)
{
    for (const CliCommand &command : cliCommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// --home may stand before the command or among its arguments, but once only.
QString homeOption(const CliArguments &program, const CliArguments &command)
{
    if (program.isSet(homeName) && command.isSet(homeName))
        throw CliUsageError{QStringLiteral("параметр --home указан более одного раза")};
    return program.isSet(homeName) ? program.value(homeName) : command.value(homeName);
}

int runCommand(const CliCommand &command, const QStringList &args, const CliArguments &program, QTextStream &out,
               QTextStream &err)
{
    std::vector<CliOption> options = command.options;
    options.insert(options.end(), cliCommonOptions().begin(), cliCommonOptions().end());
    const CliArguments arguments(options, args);
    if (arguments.isSet(helpName)) {
        out << CliHelp::command(command);
        return CliOk;
    }
    arguments.requireComplete(command.options, command.arguments);
    const QString programFolder = ProgramDir::resolve(homeOption(program, arguments), QCoreApplication::applicationDirPath());
    ProgramDir::installMissingDataFiles(programFolder);
    CliContext context(arguments, programFolder, out, err);
    return command.run(context);
}

int runProgram(const QStringList &args, QTextStream &out, QTextStream &err)
{
    const CliArguments program(cliProgramOptions(), args, CliArguments::OptionsEnd::AtFirstArgument);
    QStringList commandLine = program.positional();
    if (program.isSet(QStringLiteral("version"))) {
        out << "talven-cli " << programVersionText() << " (" << TEXEVersionData::fromBuild().FileVersion << ")\n";
        return CliOk;
    }
    if (commandLine.isEmpty() || program.isSet(helpName)) {
        out << CliHelp::program();
        return program.isSet(helpName) ? CliOk : CliUsage;
    }
    const QString name = commandLine.takeFirst();
    const CliCommand *command = findCommand(name);
    if (!command)
        throw CliUsageError{QStringLiteral("неизвестная команда «%1»").arg(name)};
    try {
        return runCommand(*command, commandLine, program, out, err);
    } catch (const CliUsageError &e) {
        printUsageError(err, e.message, command);
        return CliUsage;
    }
}

// Qt's GUI classes want a private runtime folder, which a session without a desktop (a terminal
// over ssh, a scheduled job) lacks: Qt then takes one in the temporary folder and says so in English
// on every print. The program names that folder itself, made private to the user as Qt requires;
// one it cannot trust (another owner, open to others) is left to Qt, whose warning is then true.
void provideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/talven-runtime-" + QByteArray::number(::getuid());
    ::mkdir(folder.constData(), 0700);
    struct stat info {};
    if (::lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", folder);
}

// Printing (the print command, or a search's --print) lays the pages out with fonts, which takes a
// GUI application; without a display it runs on the offscreen platform.
std::unique_ptr<QCoreApplication> createApplication(int &argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "print") == 0 || qstrcmp(argv[i], "--print") == 0 || qstrncmp(argv[i], "--print=", 8) == 0) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            provideRuntimeFolder();
            return std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}
}

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> application = createApplication(argc, argv);
    QCoreApplication &app = *application;
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        return runProgram(app.arguments().mid(1), out, err);
    } catch (const CliUsageError &e) {
        printUsageError(err, e.message, nullptr);
        return CliUsage;
    } catch (const AppError &e) {
        err << "talven-cli: " << e.message() << "\n";
        return CliFailure;
    } catch (const std::exception &e) {
        err << "talven-cli: " << QString::fromUtf8(e.what()) << "\n";
        return CliFailure;
    }
}
