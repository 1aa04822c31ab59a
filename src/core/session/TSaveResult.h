#pragma once

#include <QString>

// The outcome of saving a subdivision. Refused: the message to show as an error (and, for a bad
// attestation or special-evaluation date, the field to focus); nothing was written. Confirm: only
// warnings were found and the question must be answered before saving again with the confirmation.
struct TSaveResult
{
    enum Status { Saved, Refused, Confirm };

    Status status = Saved;
    QString message;
    QString focus;

    bool saved() const { return status == Saved; }
};
