#pragma once

#include <QByteArray>

#include <functional>

// Cuts bytes, given a piece at a time, into lines ended by CR LF, LF or a lone CR (all three are met
// in the files users bring), so that a file is read line by line without being held whole.
class LineSplitter
{
public:
    using LineSink = std::function<void(const QByteArray &line)>;

    explicit LineSplitter(LineSink sink) : m_sink(std::move(sink)) {}

    void feed(const QByteArray &piece);
    // Hands over the last line when the file does not end with a line end.
    void finish();

private:
    LineSink m_sink;
    QByteArray m_pending;
    bool m_pendingCr = false; // the last piece ended with CR: an LF opening the next one belongs to it
    bool m_pendingText = false;
};
