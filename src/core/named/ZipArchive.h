#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

struct zip;

// A zip archive opened for reading through libzip (a spreadsheet file is one): its entries are read
// as devices, a piece at a time, so that a large entry is never held whole.
class ZipArchive
{
public:
    ZipArchive() = default;
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Why the file cannot be opened as a zip archive; empty when it is open.
    QString open(const QString &path);
    bool contains(const QString &name) const;
    // The entry opened for reading; null when there is none of this name or it cannot be read.
    std::unique_ptr<QIODevice> entry(const QString &name) const;

private:
    zip *m_zip = nullptr;
};
