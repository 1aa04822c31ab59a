#include "ReportFormat.h"

const QStringList &ReportFormat::all()
{
    static const QStringList formats{QStringLiteral("rtf"), QStringLiteral("odt"), QStringLiteral("pdf"),
                                     QStringLiteral("html")};
    return formats;
}

QString ReportFormat::fromSetting(const QString &value)
{
    return all().contains(value) ? value : all().first();
}

QString ReportFormat::filter(const QString &format)
{
    if (format == QStringLiteral("odt"))
        return QStringLiteral("Документ OpenDocument (*.odt)");
    if (format == QStringLiteral("pdf"))
        return QStringLiteral("Документ PDF (*.pdf)");
    if (format == QStringLiteral("html"))
        return QStringLiteral("Страница HTML (*.html)");
    return QStringLiteral("Документ RTF (*.rtf)");
}

QString ReportFormat::fromFilter(const QString &filterText)
{
    for (const QString &format : all()) {
        if (filter(format) == filterText)
            return format;
    }
    return {};
}

QString ReportFormat::withExtension(const QString &fileName, const QString &format)
{
    const QString extension = QLatin1Char('.') + format;
    return fileName.endsWith(extension, Qt::CaseInsensitive) ? fileName : fileName + extension;
}
