#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

struct zip;
struct zip_source;

// A zip file being made at a path, through libzip: entries from memory or from other files, in the
// order added (a package's first entry may have to be stored uncompressed, as the ODF "mimetype").
// Nothing is written to the path before close(); an archive left unclosed is discarded.
class ZipPackage
{
public:
    explicit ZipPackage(const QString &path);
    ~ZipPackage();
    ZipPackage(const ZipPackage &) = delete;
    ZipPackage &operator=(const ZipPackage &) = delete;

    enum class Compression { Store, Deflate };
    void add(const QString &name, const QByteArray &content, Compression compression = Compression::Deflate);
    void addFile(const QString &name, const QString &path);
    // Writes the archive; the empty text when it was written, else the reason why not (also when
    // opening the path or adding an entry failed before).
    QString close();

private:
    void fail(const QString &reason);
    void addSource(const QString &name, zip_source *source, Compression compression);
    void added(long long index, Compression compression);

    zip *m_zip = nullptr;
    std::vector<QByteArray> m_contents; // libzip reads them only when the archive is closed
    QString m_problem;
};
