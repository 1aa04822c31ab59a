#pragma once

#include <QDate>
#include <QString>

// A date interval held as the texts the user typed (dd.mm.yyyy; empty = not set).
class TPeriod
{
public:
    TPeriod() = default;
    TPeriod(const QDate &beg, const QDate &end);
    TPeriod(QString beg, QString end) : fBeg(std::move(beg)), fEnd(std::move(end)) {}

    QString fBeg;
    QString fEnd;

    // The dates of the texts, always converted from the current text; an empty text gives the zero
    // date. A text that is no date throws AppError with the begin/end conversion message.
    QDate fBegAsDate() const;
    QDate fEndAsDate() const;

    // Self's bounds fitted into a reporting period; isLast tells whether self is the last work
    // period of its employee. A bound that does not fit stays empty.
    TPeriod fitToPeriod(const TPeriod &reporting, bool isLast) const;

    bool operator==(const TPeriod &other) const = default;
};
