#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

class WizardSession;

// The first page of the wizard: the date of drawing up, the reporting year and period and whether
// the list is handed in for the first time.
class ListDataStage
{
public:
    struct Entry
    {
        bool currentDate = true;  // "текущую дату" rather than "другую:"
        QString otherDate;        // the date typed after "другую:"
        QString year;             // the caption of the ticked year button
        int periodIndex = 0;      // 0..3; -1 when none is chosen
        bool progressive = false; // "Нарастающим итогом"
        bool firstTime = true;    // "Да (Перечень будет заполнен в полном объеме)"
    };

    // The captions of the three year buttons: the year before, the year and the year after, the
    // year being the current one, or the one before until June. The last button is ticked first.
    static std::array<QString, 3> yearChoices(const QDate &today);
    static QString currentDateCaption(const QDate &today);
    static const QStringList &periodItems();

    // Whether "Нарастающим итогом" changes the reporting period: not for the first quarter, which
    // begins on the 1st of January either way.
    static bool progressiveMatters(const Entry &entry);
    // The reporting period the entries give, whose bounds the work periods entered later keep to.
    static QString periodCaption(const Entry &entry);

    // "Дальше" is enabled unless another date is chosen and its text is no date.
    static bool nextEnabled(const Entry &entry);

    // The hide handler: copies the entries into the list and, when they are complete, stores the
    // list row (a new list gets its key).
    static void leave(WizardSession &session, const Entry &entry, const QDate &today);
};
