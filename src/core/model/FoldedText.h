#pragma once

#include <QString>

// The key under which texts are compared without regard to case: exactly QString::toCaseFolded,
// worked out directly for texts of Latin and Russian letters, which the message texts and the
// classifier codes are made of and which the checks fold many thousand times per subdivision.
QString foldedText(const QString &text);
