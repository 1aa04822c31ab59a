#pragma once

#include <QStringList>

namespace CallStack {
// The current call stack, one line per frame: "<module>  <function>+<offset>", innermost first,
// without the frames of this function itself.
QStringList capture(int skipFrames = 0);
}
