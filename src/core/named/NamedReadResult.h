#pragma once

#include <QString>

// How a reading of a named-list file ended: the rows it handed over stay in every case; a refusal is
// shown as information, a failure as an error.
struct NamedReadResult
{
    enum class Kind { Read, Refused, Failed };

    Kind kind = Kind::Read;
    QString message;

    static NamedReadResult refused(const QString &message) { return {Kind::Refused, message}; }
    static NamedReadResult failed(const QString &message) { return {Kind::Failed, message}; }
    bool ok() const { return kind == Kind::Read; }
};
