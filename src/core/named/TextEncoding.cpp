/*
 * Decides between UTF-8 and windows-1251 by trying to decode the whole file as UTF-8, then decodes
 * lines with that choice.
 */
#include "TextEncoding.h"

#include "app/Cp1251.h"

#include <QFile>
#include <QStringDecoder>

namespace {
constexpr qint64 kPieceSize = 1 << 16;
const QByteArray kUtf8Mark("\xEF\xBB\xBF");
}

TextEncoding TextEncoding::of(QFile &file)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    bool valid = true;
    // The decoder keeps state between pieces, so a character split at a 64 KiB boundary is no
    // error; the scan stops with the piece holding the first invalid sequence.
    while (valid && !file.atEnd()) {
        [[maybe_unused]] const QString text = decoder.decode(file.read(kPieceSize));
        valid = !decoder.hasError();
    }
    file.seek(0);
    if (file.peek(kUtf8Mark.size()) == kUtf8Mark)
        file.read(kUtf8Mark.size());
    return TextEncoding(valid);
}

QString TextEncoding::decode(const QByteArray &bytes) const
{
    return m_utf8 ? QString::fromUtf8(bytes) : Cp1251::decode(bytes);
}
