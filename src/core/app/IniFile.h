#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A plain Windows-style INI file: "[section]" lines and "key=value" lines, names matched without
// regard to case, values stored as they are (no quoting or escaping). Each call reads the file
// afresh; a write rewrites the file keeping every other line, and creates it when missing.
class IniFile
{
public:
    explicit IniFile(QString fileName) : m_fileName(std::move(fileName)) {}

    std::optional<QString> read(const QString &section, const QString &key) const;
    QString readString(const QString &section, const QString &key, const QString &def) const;
    // A whole number other than 0 is on, 0 is off; missing or not a number gives the default.
    bool readBool(const QString &section, const QString &key, bool def) const;

    void writeString(const QString &section, const QString &key, const QString &value) const;
    void writeBool(const QString &section, const QString &key, bool value) const;

    const QString &fileName() const { return m_fileName; }

private:
    QStringList readLines() const;

    QString m_fileName;
};
