/*
 * Joins a subdivision's name and section with " / " only when the section is non-empty, optionally
 * after its number in parentheses.
 */
#include "ReportCaptions.h"

QString ReportCaptions::numbered(const QString &num, const QString &name, const QString &section)
{
    return QStringLiteral("(") + num + QStringLiteral(") ") + plain(name, section);
}

QString ReportCaptions::plain(const QString &name, const QString &section)
{
    return section.isEmpty() ? name : name + QStringLiteral(" / ") + section;
}
