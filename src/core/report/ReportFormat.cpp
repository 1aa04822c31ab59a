#include "ReportFormat.h"

#include <QRegularExpression>

const QStringList &ReportFormat::all()
{
    static const QStringList formats{QStringLiteral("rtf"), QStringLiteral("odt"), QStringLiteral("pdf"),
                                     QStringLiteral("html"), QStringLiteral("xlsx")};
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
    if (format == QStringLiteral("xlsx"))
        return QStringLiteral("Книга Excel (*.xlsx)");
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

QString ReportFormat::suggestedFileName(const QString &title, const QString &fallback, const QString &format)
{
    // Characters no file system of the desktops takes in a name, control characters, and the
    // quotes of an organisation's name; what remains is one line without doubled blanks.
    static const QRegularExpression unfit(QStringLiteral(R"([\\/:*?"<>|«»\x00-\x1f]+)"));
    // A name takes at most 255 bytes, two for each Cyrillic letter, the extension included.
    constexpr int longestName = 100;
    QString name = QString(title).replace(unfit, QStringLiteral(" ")).simplified().left(longestName);
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return withExtension(name.isEmpty() ? fallback : name, format);
}
