#pragma once

#include <QStringList>

#include <map>

// The lines of a protocol (a named-list import, a basis-code repair, the check before a Перечень is
// saved): a problem line begins with "- ", and it is a warning when it carries the warning mark;
// every other line (a subdivision heading, a line that tells what was done) is plain.
// The lines can be narrowed to the errors: warnings, and headings left without a problem below
// them, are put aside with their positions and can be put back in their old order.
class ProtocolLines
{
public:
    enum class Kind { Plain, Error, Warning };

    struct Counts
    {
        int errors = 0;
        int warnings = 0;

        int problems() const { return errors + warnings; }
        // No problem may stop the work the protocol is about.
        bool onlyWarnings() const { return errors == 0; }
    };

    static Kind kindOf(const QString &line);
    static Counts count(const QStringList &lines);

    // Replaces every line and shows the warnings again.
    void setLines(const QStringList &lines);
    // Appended to the lines shown, also while the warnings are put aside.
    void append(const QString &line);

    // What the window lists.
    const QStringList &shown() const { return m_shown; }
    // Every line in its order, the put-aside ones included.
    QStringList all() const;

    bool warningsHidden() const { return m_warningsHidden; }
    void hideWarnings();
    void showWarnings();

private:
    static bool isHiddenWithWarnings(const QStringList &lines, int index);

    QStringList m_shown;
    // Position in the whole protocol -> line; restored in ascending order of position.
    std::map<int, QString> m_hidden;
    bool m_warningsHidden = false;
};
