#pragma once

#include <QByteArray>
#include <QString>

// windows-1251, the code page of the files our users exchange. Qt has no built-in codec for it.
namespace Cp1251 {
// Characters the code page lacks become '?' (use canEncode first where that matters).
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);
bool canEncode(QChar ch);
}
