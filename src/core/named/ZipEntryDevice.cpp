/*
 * Reads one libzip entry through QIODevice, counting down the bytes left from the declared size.
 */
#include "ZipEntryDevice.h"

#include <zip.h>

#include <algorithm>

ZipEntryDevice::ZipEntryDevice(zip_file *file, qint64 size) : m_file(file), m_size(size), m_left(size)
{
    // Opened at construction, so the device can be read as soon as ZipArchive::entry hands it out.
    QIODevice::open(QIODevice::ReadOnly);
}

ZipEntryDevice::~ZipEntryDevice()
{
    // The device owns the entry and closes it here.
    zip_fclose(m_file);
}

qint64 ZipEntryDevice::readData(char *data, qint64 maxSize)
{
    const qint64 wanted = std::min(maxSize, m_left);
    if (wanted == 0)
        return 0;
    const zip_int64_t read = zip_fread(m_file, data, static_cast<zip_uint64_t>(wanted));
    if (read < 0) {
        setErrorString(QString::fromLocal8Bit(zip_file_strerror(m_file)));
        return -1;
    }
    m_left -= read;
    if (read == 0)
        m_left = 0; // the entry is shorter than declared: its end is the end
    return read;
}
