#pragma once

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringView>

#include <utility>

// Writes an XML document as windows-1251 bytes to a device, tag by tag, with CR LF line ends and no
// indentation. The bytes go to the device in chunks as they are made, so a large document is never
// held whole.
// Values are always written well-formed: "&", "<" and ">" are escaped everywhere, double quotes in
// attribute values; characters that XML 1.0 forbids are dropped, characters the code page lacks
// become character references, and line breaks and tabs that a reader would normalise away are
// written as references so they read back unchanged.
class XmlOutput
{
public:
    // How a double quote in element text is written: as it stands, or as "&quot;".
    enum class Quotes { Bare, Escaped };

    explicit XmlOutput(QIODevice &device);

    void declaration();
    // "<name" — follow with attribute() calls and closeStartTag() or closeEmptyTag().
    void openStartTag(QStringView name);
    void attribute(QStringView name, const QString &value);
    void closeStartTag(bool lineEnd = true);
    void closeEmptyTag(bool lineEnd = true);
    void endTag(QStringView name);
    // A start tag, the text and the end tag on one line.
    void simpleElement(QStringView name, const QString &text, Quotes quotes = Quotes::Bare);

    // Writes what is left; false when any write to the device failed.
    bool finish();

private:
    enum class Context { Text, TextQuotesEscaped, Attribute };

    void appendName(QStringView name);
    void appendValue(const QString &value, Context context);
    void appendCodePoint(char32_t code, Context context);
    void appendReference(char32_t code);
    void lineEnd();
    void flush();

    QIODevice &m_device;
    bool m_failed = false;
    QByteArray m_bytes;
    // The names and their encoded bytes, by the address of the name's text.
    QHash<const QChar *, std::pair<QString, QByteArray>> m_names;
};
