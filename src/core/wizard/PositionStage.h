#pragma once

#include "model/TListPosition.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class SubdivisionStage;

// One position page of a subdivision: its completeness test, the list codes and the additional
// tariff its bases call for, and what leaving and deleting it store.
class PositionStage
{
public:
    struct Entry
    {
        QString proff;
        QString okpdtr;
        QString total;
        QString fact;
        QString begDate;
        QString endDate;
        QString discr;
        std::array<QString, 3> basis;
        QString list12;
        bool addTariff = false;
        QString docs;
        QString changeType;
    };

    // The captions painted red while their field is missing or wrong.
    enum class Field { Proff, Total, Fact, Docs, BegDate, Basis, List12 };

    explicit PositionStage(SubdivisionStage &subdivision);
    ~PositionStage();
    PositionStage(const PositionStage &) = delete;
    PositionStage &operator=(const PositionStage &) = delete;

    std::vector<Field> missing(const Entry &entry) const;
    // The list codes offered for the bases: all with both 27-1 and 27-2, list No. 1 with 27-1 alone,
    // list No. 2 with 27-2 alone, none otherwise.
    const QStringList &listCodes(const std::array<QString, 3> &basis) const;
    // Whether the additional tariff is due for the bases in the list's reporting period (the box
    // is ticked), and whether the list code exempts the bases from it (the box may be unticked).
    bool tariffDue(const std::array<QString, 3> &basis) const;
    bool tariffMayBeUnticked(const std::array<QString, 3> &basis, const QString &list12) const;
    // The ОКПДТР name to show after a list code was chosen: the classifier's name of the code while
    // the field is empty; what was typed stays.
    QString okpdtrAfterListCode(const QString &okpdtr, const QString &list12) const;

    // The hide handler: the position is created when absent, gets the entries and is stored when
    // nothing is missing and its subdivision is stored.
    void leave(const Entry &entry);

    const std::optional<TListPosition> &position() const { return m_position; }
    // "Удалить эту профессию": no question for a page never left; otherwise the question to confirm.
    QString deleteQuestion() const;
    // Deletes the stored position with its basis codes.
    void deleteStored();

    static QString tariffMark() { return QStringLiteral("ДТ"); }

private:
    bool needsListCode(const std::array<QString, 3> &basis) const;

    SubdivisionStage &m_subdivision;
    std::optional<TListPosition> m_position;
};
