/*
 * Opens an XML stream and keeps its first element as the root, then walks the rest. Only the
 * elements a caller wants are expanded whole, and the walk moves past each one so its content is
 * never visited again. open() must come before walk(), and problemText() reports what the reader
 * failed on.
 */
#include "RecordsStream.h"

bool RecordsStream::open(const QString &fileName)
{
    if (!m_reader.open(fileName) || !m_reader.nextElement())
        return false;
    m_root = m_reader.element().node();
    return true;
}

QString RecordsStream::rootName() const
{
    return m_root ? QString::fromUtf8(reinterpret_cast<const char *>(m_root->name)) : QString();
}

bool RecordsStream::walk(const std::function<bool(const xmlNode *)> &wanted,
                         const std::function<void(const NsElement &)> &take)
{
    bool more = m_reader.nextElement();
    while (more) {
        if (!wanted(m_reader.element().node())) {
            more = m_reader.nextElement();
            continue;
        }
        const XmlElement whole = m_reader.expand();
        if (whole.isNull())
            return false;
        take(NsElement(whole.node()));
        // Moves on past the expanded element's content; nextElement() here would step into it and
        // offer its children to wanted().
        more = m_reader.nextElementAfterThis();
    }
    return !m_reader.failed();
}

QString RecordsStream::problemText() const
{
    const XmlProblem &problem = m_reader.problem();
    if (problem.reason.isEmpty())
        return QStringLiteral("Файл не содержит ни одного элемента XML.");
    if (problem.line <= 0)
        return problem.reason;
    return QStringLiteral("%1 (строка %2, позиция %3)").arg(problem.reason).arg(problem.line).arg(problem.column);
}
