#pragma once

#include <QString>

// What a long operation reports while it runs; the GUI's progress window shows it, the command-line
// program and the tests ignore it.
class IProgress
{
public:
    virtual ~IProgress() = default;
    virtual void setText(const QString &text) = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual void setPosition(int position) = 0;
};

class NullProgress final : public IProgress
{
public:
    void setText(const QString &) override {}
    void setMaximum(int) override {}
    void setPosition(int) override {}
};
