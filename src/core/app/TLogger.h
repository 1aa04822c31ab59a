#pragma once

#include <QString>
#include <QStringList>

// The run's one log: plain lines kept in memory and written to disk only when the user asks.
class TLogger
{
public:
    // Every caller gets the same log with all entries made so far.
    static TLogger &instance();

    void AddEntry(const QString &text);
    // Writes every entry, one per CR LF line, in windows-1251; replaces the file. Throws AppError.
    void Save(const QString &fileName) const;

    const QStringList &entries() const { return fLogEntries; }
    // Test support: forget the entries of an earlier simulated run.
    void clearForTesting() { fLogEntries.clear(); }

private:
    TLogger() = default;
    TLogger(const TLogger &) = delete;
    TLogger &operator=(const TLogger &) = delete;

    QStringList fLogEntries;
};
