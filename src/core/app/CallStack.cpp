#include "CallStack.h"

#include <QFileInfo>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <cstdlib>
#include <memory>

namespace CallStack {
namespace {
QString demangled(const char *symbol)
{
    if (!symbol)
        return QStringLiteral("??");
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status), std::free);
    // A nonzero status, as for a C name, leaves the symbol shown unchanged.
    return QString::fromUtf8(status == 0 && name ? name.get() : symbol);
}
}

QStringList capture(int skipFrames)
{
    void *frames[64];
    const int count = backtrace(frames, 64);
    QStringList lines;
    // Index 0 is capture itself, so skipFrames 2 starts at frames[3]. At most 64 frames are read.
    for (int i = 1 + skipFrames; i < count; ++i) {
        Dl_info info{};
        QString module = QStringLiteral("??");
        QString function = QStringLiteral("??");
        qptrdiff offset = 0;
        if (dladdr(frames[i], &info)) {
            if (info.dli_fname)
                module = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
            function = demangled(info.dli_sname);
            if (info.dli_saddr)
                offset = static_cast<char *>(frames[i]) - static_cast<char *>(info.dli_saddr);
        }
        lines << QStringLiteral("%1  %2+0x%3").arg(module, function, QString::number(offset, 16));
    }
    return lines;
}
}
