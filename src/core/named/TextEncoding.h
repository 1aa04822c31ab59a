#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// The encoding of a text file users bring: valid UTF-8 throughout (with or without its byte-order
// mark) is read as UTF-8, anything else as windows-1251 (a file in windows-1251 with Cyrillic in it
// is almost never valid UTF-8 by chance). The file is looked through a piece at a time.
class TextEncoding
{
public:
    // Reads the file through and leaves it positioned after the byte-order mark, if any.
    static TextEncoding of(QFile &file);

    bool isUtf8() const { return m_utf8; }
    QString decode(const QByteArray &bytes) const;

private:
    explicit TextEncoding(bool utf8) : m_utf8(utf8) {}

    bool m_utf8;
};
