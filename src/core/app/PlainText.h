#pragma once

#include <QString>

// Control characters (C0, DEL and C1) have no place in the texts the program keeps: a printed
// document or an XML file cannot carry most of them, and a stored one would spoil every report
// of its list.
namespace PlainText {
bool isControl(QChar ch);
bool hasControl(const QString &text);
// Every control character replaced by a blank (a tab or line break inside a field reads as one).
QString withoutControl(QString text);
// For a document that keeps a text's layout: the same, but tabs and line breaks stay, and the two
// non-characters U+FFFE and U+FFFF, which no XML document may hold, become blanks too.
QString forDocument(QString text);
}
