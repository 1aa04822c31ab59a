#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

// Finds where a start tag stands in an XML input that is read piece by piece (no copy of the whole
// input is kept): the line and the column, counted in characters of the input's encoding.
class XmlTagPlace
{
public:
    struct Place
    {
        int line = 0;
        int column = 0;
    };

    // encoding: the document's declared encoding; windows-1251 and UTF-8 are told apart.
    XmlTagPlace(QIODevice &input, const QByteArray &encoding);

    // The last start tag of the element before the byte offset; nothing when there is none.
    std::optional<Place> startTagBefore(const QString &element, qint64 offset) const;

private:
    qint64 lastStartTag(const QByteArray &tag, qint64 end) const;
    Place placeOf(qint64 position) const;
    QByteArray encoded(const QString &text) const;
    QString decoded(const QByteArray &bytes) const;

    QIODevice &m_input;
    bool m_windows1251;
};
