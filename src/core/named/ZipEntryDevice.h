#pragma once

#include <QIODevice>

struct zip_file;

// One entry of a zip archive as a sequential read-only device, decompressed as it is read. size()
// tells the length the archive declares for the entry, and no more than that is ever handed out.
class ZipEntryDevice : public QIODevice
{
public:
    // Takes over the open entry.
    ZipEntryDevice(zip_file *file, qint64 size);
    ~ZipEntryDevice() override;

    bool isSequential() const override { return true; }
    qint64 size() const override { return m_size; }
    bool atEnd() const override { return m_left == 0 && QIODevice::atEnd(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    zip_file *m_file;
    qint64 m_size;
    qint64 m_left;
};
