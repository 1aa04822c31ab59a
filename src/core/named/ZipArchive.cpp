/*
 * Wraps a libzip handle opened read-only. The handle stays null until open succeeds, so contains
 * and entry find nothing before that, and the destructor discards it.
 */
#include "ZipArchive.h"

#include "ZipEntryDevice.h"

#include <QFile>

#include <zip.h>

ZipArchive::~ZipArchive()
{
    if (m_zip)
        zip_discard(m_zip);
}

QString ZipArchive::open(const QString &path)
{
    int error = 0;
    // The path is encoded for the file system; entry names below are encoded as UTF-8.
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (m_zip)
        return {};
    zip_error_t reason;
    // The libzip error code becomes text through a temporary zip_error_t, which must be finalised
    // after use.
    zip_error_init_with_code(&reason, error);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&reason));
    zip_error_fini(&reason);
    return text;
}

bool ZipArchive::contains(const QString &name) const
{
    return m_zip && zip_name_locate(m_zip, name.toUtf8().constData(), 0) >= 0;
}

std::unique_ptr<QIODevice> ZipArchive::entry(const QString &name) const
{
    if (!m_zip)
        return nullptr;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const QByteArray utf8 = name.toUtf8();
    // An entry whose size libzip does not know is refused, because the device uses that size both
    // for size() and as its read limit.
    if (zip_stat(m_zip, utf8.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return nullptr;
    zip_file_t *file = zip_fopen(m_zip, utf8.constData(), 0);
    if (!file)
        return nullptr;
    return std::make_unique<ZipEntryDevice>(file, static_cast<qint64>(stat.size));
}
