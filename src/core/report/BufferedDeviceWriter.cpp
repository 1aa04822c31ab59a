/*
 * Gathers the pieces given to operator<< in one buffer. It writes the buffer to the device each
 * time the buffer reaches 65536 bytes, and again at finish(). After the first short write, each
 * flush only empties the buffer, and finish() reports the device's error text.
 */
#include "BufferedDeviceWriter.h"

#include <QIODevice>

namespace {
constexpr qsizetype blockSize = 1 << 16;
}

BufferedDeviceWriter::BufferedDeviceWriter(QIODevice &device) : m_device(device)
{
    m_buffer.reserve(blockSize + blockSize / 4);
}

BufferedDeviceWriter &BufferedDeviceWriter::operator<<(const QByteArray &text)
{
    m_buffer += text;
    flushWhenFull();
    return *this;
}

BufferedDeviceWriter &BufferedDeviceWriter::operator<<(const char *text)
{
    m_buffer += text;
    flushWhenFull();
    return *this;
}

BufferedDeviceWriter &BufferedDeviceWriter::operator<<(char c)
{
    m_buffer += c;
    flushWhenFull();
    return *this;
}

void BufferedDeviceWriter::flushWhenFull()
{
    if (m_buffer.size() >= blockSize)
        flush();
}

void BufferedDeviceWriter::flush()
{
    // A write counts as failed unless the device takes the whole buffer at once.
    if (!m_failed && !m_buffer.isEmpty())
        m_failed = m_device.write(m_buffer) != m_buffer.size();
    m_buffer.resize(0); // keeps the block allocated for the next pieces
}

QString BufferedDeviceWriter::finish()
{
    flush();
    if (!m_failed)
        return {};
    const QString reason = m_device.errorString();
    return reason.isEmpty() ? QStringLiteral("запись в файл не удалась") : reason;
}
