#include "progress/PaintPump.h"

#include <QCoreApplication>

namespace {
// About three frames: the user sees steady movement, the work loses nothing measurable.
constexpr qint64 pumpIntervalMs = 50;
}

bool PaintPump::isDue() const
{
    return !m_sinceLast.isValid() || m_sinceLast.elapsed() >= pumpIntervalMs;
}

void PaintPump::pumpSoon()
{
    if (isDue())
        pumpNow();
}

void PaintPump::pumpNow()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceLast.start();
}
