#pragma once

#include <QByteArray>

class QIODevice;

// Collects a file's text a piece at a time and hands it to the device in large blocks, so that a
// report of many thousand rows is never held whole in memory. A refused write is remembered: the
// pieces after it are dropped and finish() tells.
class BufferedDeviceWriter
{
public:
    explicit BufferedDeviceWriter(QIODevice &device);

    BufferedDeviceWriter &operator<<(const QByteArray &text);
    BufferedDeviceWriter &operator<<(const char *text);
    BufferedDeviceWriter &operator<<(char c);

    // Writes what is left; the empty text when every write went through, else the device's reason.
    QString finish();

private:
    void flushWhenFull();
    void flush();

    QIODevice &m_device;
    QByteArray m_buffer;
    bool m_failed = false;
};
