#pragma once

#include <QElapsedTimer>

// Long work runs on the GUI thread; while it runs, the windows that report on it must still paint.
// The pump lets the event loop deliver paint and timer events, never the user's input (a click
// must not start a second command in the middle of the first), and does so at most every few
// dozen milliseconds, so that thousands of small updates cost next to nothing.
class PaintPump
{
public:
    // The last pump was long enough ago for the next one.
    bool isDue() const;
    // Lets the program paint when it is due.
    void pumpSoon();
    // Lets the program paint now: something the user should see at once has changed.
    void pumpNow();

private:
    QElapsedTimer m_sinceLast;
};
