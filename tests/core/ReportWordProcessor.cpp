#include "ReportWordProcessor.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {
QString soffice()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// The program's standard output; an empty text with the reason in problem when it failed.
QString run(const QString &program, const QStringList &arguments, QString &problem, int seconds = 60)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(seconds * 1000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        problem = program + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
}

bool ReportWordProcessor::available()
{
    return !soffice().isEmpty();
}

ReportWordProcessor::Pages ReportWordProcessor::convert(const QString &fileName)
{
    Pages pages;
    // On its first start on a machine LibreOffice sets up its shared installation data; two first
    // starts at once (the tests run in parallel) break each other, so conversions take turns.
    QLockFile turn(QDir::temp().filePath(QStringLiteral("talven-tests-soffice.lock")));
    turn.setStaleLockTime(0);
    turn.lock();
    QTemporaryDir folder;
    // A profile of its own, so that a LibreOffice the user has open does not take the conversion.
    const QString profile = QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString();
    run(soffice(),
        {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"), QStringLiteral("--convert-to"),
         QStringLiteral("pdf"), QStringLiteral("--outdir"), folder.path(), fileName},
        pages.problem, 180);
    const QString pdf = folder.filePath(QFileInfo(fileName).completeBaseName() + QStringLiteral(".pdf"));
    if (pages.problem.isEmpty() && !QFileInfo::exists(pdf))
        pages.problem = QStringLiteral("LibreOffice wrote no PDF of ") + fileName;
    if (!pages.problem.isEmpty())
        return pages;
    const QString info = run(QStringLiteral("pdfinfo"), {pdf}, pages.problem);
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    pages.width = size.captured(1).toDouble();
    pages.height = size.captured(2).toDouble();
    pages.texts = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, pages.problem).split(QLatin1Char('\f'));
    if (!pages.texts.isEmpty() && pages.texts.last().trimmed().isEmpty())
        pages.texts.removeLast();
    return pages;
}
