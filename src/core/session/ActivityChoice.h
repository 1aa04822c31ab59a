#pragma once

#include <QStringList>

// The two lists of an activity-kind chooser: the kinds still available (in the order they were
// offered) and the kinds chosen (in the order of choosing). Moving a kind back returns it to its
// place among the available ones. A kind chosen by name that was not offered (a stored list may
// carry a kind the current classifier no longer has) is kept as chosen rather than lost, and is
// offered from then on.
class ActivityChoice
{
public:
    // The offered kinds; nothing is chosen afterwards.
    void setOffered(const QStringList &offered);

    // The kinds available for choosing, as the left list shows them.
    QStringList available() const;
    // The chosen kinds, as the right list shows them.
    const QStringList &chosen() const { return m_chosen; }

    // Moves the available kind at the row to the chosen ones; the message when the row is no
    // available kind (nothing selected), empty when it was moved.
    QString choose(int availableRow);
    // Moves the chosen kind at the row back; the message when the row is no chosen kind.
    QString remove(int chosenRow);
    // Chooses a kind by its name; a blank name or a kind already chosen changes nothing.
    void chooseByName(const QString &name);

    // The chosen kinds, each followed by a blank.
    QString chosenAsString() const { return asText(m_chosen); }
    // Activity kinds as the activity fields show them: each followed by a blank.
    static QString asText(const QStringList &kinds);

private:
    QStringList m_offered;
    QStringList m_chosen;
};
