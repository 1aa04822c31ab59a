#pragma once

#include <QString>
#include <QStringList>

// How a reading of a named-list file ended: the rows it handed over stay in every case; a refusal is
// shown as information, a failure as an error. A file that is not there or is no regular file is
// not read at all. Besides, every row the file held is counted, and each row refused or cut on the
// way has its protocol line.
struct NamedReadResult
{
    enum class Kind { Read, Refused, Failed, NotRead };

    Kind kind = Kind::Read;
    QString message;
    int rowsRead = 0;    // rows the file held, the refused ones among them
    int rowsRefused = 0; // rows not handed over
    QStringList rowLines; // protocol lines of the rows refused or cut

    static NamedReadResult refused(const QString &message) { return of(Kind::Refused, message); }
    static NamedReadResult failed(const QString &message) { return of(Kind::Failed, message); }
    static NamedReadResult notRead(const QString &message) { return of(Kind::NotRead, message); }
    bool ok() const { return kind == Kind::Read; }

private:
    static NamedReadResult of(Kind kind, const QString &message)
    {
        NamedReadResult result;
        result.kind = kind;
        result.message = message;
        return result;
    }
};
