/*
 * Builds a subdivision's display name from its number, its name and an optional section.
 */
#include "TSubdivision.h"

QString TSubdivision::getName() const
{
    QString text = num + QLatin1Char(' ') + name;
    if (!sectName.isEmpty())
        text += QStringLiteral(", ") + sectName;
    return text;
}
