#include "ProtocolLines.h"

namespace {
const QString problemStart = QStringLiteral("- ");
const QString warningMark = QStringLiteral("[Предупреждение]");

bool isProblem(const QString &line)
{
    return line.startsWith(problemStart);
}

QStringList withHiddenRestored(QStringList lines, const std::map<int, QString> &hidden)
{
    for (const auto &[position, line] : hidden)
        lines.insert(position, line);
    return lines;
}
}

ProtocolLines::Kind ProtocolLines::kindOf(const QString &line)
{
    if (!isProblem(line))
        return Kind::Plain;
    return line.contains(warningMark) ? Kind::Warning : Kind::Error;
}

ProtocolLines::Counts ProtocolLines::count(const QStringList &lines)
{
    Counts counts;
    for (const QString &line : lines) {
        const Kind kind = kindOf(line);
        counts.errors += kind == Kind::Error;
        counts.warnings += kind == Kind::Warning;
    }
    return counts;
}

void ProtocolLines::setLines(const QStringList &lines)
{
    m_shown = lines;
    m_hidden.clear();
    m_warningsHidden = false;
}

void ProtocolLines::append(const QString &line)
{
    m_shown.append(line);
}

QStringList ProtocolLines::all() const
{
    return withHiddenRestored(m_shown, m_hidden);
}

// Walking from the end, a heading is judged by what is left below it once the warnings under it are
// gone. Each line is removed before any line above it, so the index it had is its position in the
// whole protocol.
void ProtocolLines::hideWarnings()
{
    if (m_warningsHidden)
        return;
    for (int index = m_shown.size() - 1; index >= 0; --index) {
        if (isHiddenWithWarnings(m_shown, index))
            m_hidden.emplace(index, m_shown.takeAt(index));
    }
    m_warningsHidden = true;
}

void ProtocolLines::showWarnings()
{
    m_shown = all();
    m_hidden.clear();
    m_warningsHidden = false;
}

bool ProtocolLines::isHiddenWithWarnings(const QStringList &lines, int index)
{
    const QString &line = lines.at(index);
    if (line.contains(warningMark))
        return true;
    const bool followedByProblem = index + 1 < lines.size() && isProblem(lines.at(index + 1));
    return !isProblem(line) && !followedByProblem;
}
