/*
 * Case-folds by shifting A–Z, А–Я and Ѐ–Џ down to lower case in a preallocated key. On the first
 * other character at or above 0x80 it gives up and returns QString::toCaseFolded.
 */
#include "FoldedText.h"

QString foldedText(const QString &text)
{
    QString key(text.size(), Qt::Uninitialized);
    QChar *out = key.data();
    for (const QChar c : text) {
        char16_t code = c.unicode();
        if (code >= u'A' && code <= u'Z')
            code += u'a' - u'A';
        else if (code >= u'А' && code <= u'Я')
            code += u'а' - u'А';
        else if (code >= u'Ѐ' && code <= u'Џ')
            code += u'ѐ' - u'Ѐ';
        else if (code >= 0x80 && (code < u'а' || code > u'џ'))
            return text.toCaseFolded();
        *out++ = QChar(code);
    }
    return key;
}
