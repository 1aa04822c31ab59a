/*
 * Builds a subdivision's caption: number 12, name Цех and section А give '(12) Цех, А'.
 */
#include "TNameListOnSubdiv.h"

QString TNameListOnSubdiv::caption() const
{
    QString text = QStringLiteral("(") + SubdivNum + QStringLiteral(") ") + SubdivName;
    if (!SectionName.isEmpty())
        text += QStringLiteral(", ") + SectionName;
    return text;
}
