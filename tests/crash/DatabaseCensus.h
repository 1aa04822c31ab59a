#pragma once

#include <QString>
#include <QStringList>

// What a database holds, counted: per list (by registration number, year and period) its
// subdivisions, positions, employees, work periods, basis codes and activities, then the rows of
// every table. Two censuses are equal when the same lists are there whole and no stray rows are
// left, so a list cut short by a crash, or rows of a half-deleted one, make a difference.
class DatabaseCensus
{
public:
    // Opens the file (recovering its write-ahead log, as the next start of the program would).
    // Throws AppError.
    static DatabaseCensus of(const QString &databaseFile);

    // "ok" for a sound file, else the engine's findings.
    const QString &integrity() const { return m_integrity; }
    const QStringList &lines() const { return m_lines; }

    bool operator==(const DatabaseCensus &other) const = default;

private:
    QString m_integrity;
    QStringList m_lines;
};
