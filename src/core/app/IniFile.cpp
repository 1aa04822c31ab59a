/*
 * Every read and write starts from readLines, which loads the whole file as Latin-1 lines. Reads
 * scan those lines for the section and key. writeString edits the same list, then saves it whole
 * through QSaveFile with CRLF endings.
 */
#include "IniFile.h"

#include "AppError.h"

#include <QFile>
#include <QSaveFile>

namespace {
// "[name]" gives name; any other line gives a null string.
QString sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    // Callers test isNull, so any line that is not bracketed is never taken for a header.
    return {};
}

bool keyMatches(const QString &line, const QString &key, QString *value = nullptr)
{
    // The key is the text before the first '=': "a=b=c" has key a and value "b=c".
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = line.mid(eq + 1).trimmed();
    return true;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}

QStringList IniFile::readLines() const
{
    QFile file(m_fileName);
    // A missing or unreadable file reads as no lines, so reads give their defaults and a write
    // creates the file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps each byte to one character, so lines kept unchanged are written back as the
    // same bytes.
    QString text = QString::fromLatin1(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line ending leaves an empty last item. Without dropping it, each rewrite would add a
    // blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QString> IniFile::read(const QString &section, const QString &key) const
{
    bool inSection = false;
    for (const QString &line : readLines()) {
        const QString name = sectionName(line);
        if (!name.isNull()) {
            inSection = sameName(name, section);
            continue;
        }
        QString value;
        if (inSection && keyMatches(line, key, &value))
            return value;
    }
    return std::nullopt;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    return read(section, key).value_or(def);
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    const auto value = read(section, key);
    if (!value)
        return def;
    bool ok = false;
    // "2" is on, "0" is off, and "yes" gives the default.
    const long long number = value->toLongLong(&ok);
    return ok ? number != 0 : def;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) const
{
    QStringList lines = readLines();
    const QString entry = key + QLatin1Char('=') + value;
    qsizetype sectionStart = -1;
    qsizetype insertAt = -1;
    bool written = false;
    // Only the first section with the name is edited, because the loop stops at the next header
    // after it.
    for (qsizetype i = 0; i < lines.size() && !written; ++i) {
        const QString name = sectionName(lines[i]);
        if (!name.isNull()) {
            if (sectionStart >= 0)
                break;
            if (sameName(name, section)) {
                sectionStart = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (keyMatches(lines[i], key)) {
            lines[i] = entry;
            written = true;
        } else if (!lines[i].trimmed().isEmpty()) {
            // insertAt follows the last non-blank line of the section, so a new key lands before
            // the blank lines that separate it from the next header.
            insertAt = i + 1;
        }
    }
    if (!written) {
        if (sectionStart < 0) {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines.append(QString());
            lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
            lines.append(entry);
        } else {
            lines.insert(insertAt, entry);
        }
    }
    // QSaveFile replaces the file only on commit, so a failed write leaves the old file intact.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(QStringLiteral("Не удалось записать файл настроек %1").arg(m_fileName));
    file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    if (!file.commit())
        throw AppError(QStringLiteral("Не удалось записать файл настроек %1").arg(m_fileName));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value) const
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
