/*
 * Builds a zip archive at a path through libzip. Entries from memory are kept alive in m_contents
 * until close. The first failure, whether in opening, making a source or adding an entry, is
 * remembered, and once the archive failed to open every later add does nothing. close writes the
 * archive only when no failure came before and returns the first failure otherwise.
 */
#include "ZipPackage.h"

#include <QFile>
#include <zip.h>

ZipPackage::ZipPackage(const QString &path)
{
    int error = 0;
    // ZIP_TRUNCATE replaces whatever archive already lies at the path once the archive is written.
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!m_zip) {
        zip_error_t reason;
        // libzip gives only an error code when opening fails, so the code is turned into its
        // message here.
        zip_error_init_with_code(&reason, error);
        fail(QString::fromLocal8Bit(zip_error_strerror(&reason)));
        zip_error_fini(&reason);
    }
}

ZipPackage::~ZipPackage()
{
    // After a successful close m_zip is null, so only an archive that was not written is discarded
    // here.
    if (m_zip)
        zip_discard(m_zip);
}

void ZipPackage::fail(const QString &reason)
{
    // Only the first reason is kept, because later failures usually follow from it.
    if (m_problem.isEmpty())
        m_problem = reason;
}

void ZipPackage::added(long long index, Compression compression)
{
    if (index < 0) {
        fail(QString::fromLocal8Bit(zip_strerror(m_zip)));
        return;
    }
    // The compression is set on the entry's index after it is added; a failure here also becomes
    // the package's problem.
    if (compression == Compression::Store && zip_set_file_compression(m_zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) != 0)
        fail(QString::fromLocal8Bit(zip_strerror(m_zip)));
}

void ZipPackage::add(const QString &name, const QByteArray &content, Compression compression)
{
    if (!m_zip)
        return;
    m_contents.push_back(content);
    // The final 0 tells libzip not to free the buffer; the copy kept in m_contents owns it.
    addSource(name, zip_source_buffer(m_zip, m_contents.back().constData(), static_cast<zip_uint64_t>(content.size()), 0),
              compression);
}

void ZipPackage::addFile(const QString &name, const QString &path)
{
    if (!m_zip)
        return;
    // Start 0 and length -1 take the whole file, and its entry is always deflated.
    addSource(name, zip_source_file(m_zip, QFile::encodeName(path).constData(), 0, -1), Compression::Deflate);
}

// Takes the source into the package under the name; a source that could not be made is the
// package's failure.
void ZipPackage::addSource(const QString &name, zip_source_t *source, Compression compression)
{
    if (!source) {
        fail(QString::fromLocal8Bit(zip_strerror(m_zip)));
        return;
    }
    const zip_int64_t index = zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    // libzip keeps the source only when the add succeeds, so a refused source is freed here.
    if (index < 0)
        zip_source_free(source);
    added(index, compression);
}

QString ZipPackage::close()
{
    // With an earlier problem the archive is not written; m_zip stays set and the destructor
    // discards it.
    if (m_problem.isEmpty() && m_zip) {
        if (zip_close(m_zip) == 0)
            m_zip = nullptr;
        else
            fail(QString::fromLocal8Bit(zip_strerror(m_zip)));
    }
    return m_problem;
}
