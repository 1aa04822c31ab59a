#pragma once

#include <QStringList>

// A protocol saved as a text file: UTF-8, one line per protocol line. The file is replaced whole or
// not at all, so a failed save never leaves half a protocol in place of an earlier file.
class ProtocolFile
{
public:
    // Empty on success, otherwise the message for the user.
    static QString write(const QString &fileName, const QStringList &lines);
};
