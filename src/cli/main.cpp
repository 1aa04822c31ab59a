#include "CliCommand.h"

#include "app/AppError.h"
#include "app/DateFormat.h"
#include "app/ProgramDir.h"
#include "app/TEXEVersionData.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
void printHelp(QTextStream &out)
{
    out << "talven-cli " << TEXEVersionData::fromBuild().FileVersion << " — Перечень льготных профессий, командная строка\n\n"
        << "Использование: talven-cli [--home DIR] КОМАНДА [ПАРАМЕТРЫ]\n\n"
        << "Общие параметры:\n"
        << "  --home DIR   папка с базой и файлами данных (иначе $TALVEN_HOME или папка программы)\n"
        << "  --help       эта справка\n"
        << "  --version    версия программы\n\n"
        << "Команды:\n";
    for (const CliCommand &command : cliCommands())
        out << "  " << command.synopsis << "\n";
    out << "\nКоды завершения: 0 — успех, 1 — ошибка, 2 — неверный вызов.\n";
}

// Removes "--home DIR" from args and returns DIR (empty when absent).
QString takeHome(QStringList &args)
{
    const qsizetype at = args.indexOf(QStringLiteral("--home"));
    if (at < 0)
        return {};
    if (at + 1 >= args.size())
        throw CliUsageError{QStringLiteral("после --home нужно значение")};
    const QString home = args.at(at + 1);
    args.remove(at, 2);
    return home;
}

int runCommand(QStringList args, QTextStream &out, QTextStream &err)
{
    const QString home = takeHome(args);
    if (args.isEmpty() || args.first() == QStringLiteral("--help")) {
        printHelp(out);
        return args.isEmpty() ? CliUsage : CliOk;
    }
    if (args.first() == QStringLiteral("--version")) {
        out << "talven-cli " << programVersionText() << " (" << TEXEVersionData::fromBuild().FileVersion << ")\n";
        return CliOk;
    }
    const QString name = args.takeFirst();
    for (const CliCommand &command : cliCommands()) {
        if (name != QLatin1String(command.name))
            continue;
        ProgramDir::resolve(home, QCoreApplication::applicationDirPath());
        ProgramDir::installMissingDataFiles();
        CliContext context{args, out, err};
        return command.run(context);
    }
    throw CliUsageError{QStringLiteral("неизвестная команда «%1»").arg(name)};
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    DateFormat::setDateFormat(0);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    try {
        return runCommand(args, out, err);
    } catch (const CliUsageError &e) {
        err << "talven-cli: " << e.message << "\nСправка: talven-cli --help\n";
        return CliUsage;
    } catch (const AppError &e) {
        err << "talven-cli: " << e.message() << "\n";
        return CliFailure;
    } catch (const std::exception &e) {
        err << "talven-cli: " << QString::fromUtf8(e.what()) << "\n";
        return CliFailure;
    }
}
