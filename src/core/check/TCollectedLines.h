#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The message lines gathered while the check messages are in collecting mode: each distinct line
// once, in the order first raised. One collector may serve the checks of several subdivisions.
class TCollectedLines
{
public:
    void add(const QString &line);
    const QStringList &lines() const { return m_lines; }
    void clear();

private:
    QStringList m_lines;
    QSet<QString> m_seen;
};
