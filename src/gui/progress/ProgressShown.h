#pragma once

#include <QString>

class TProcessForm;

// Shows the progress window for the lifetime of a scope, so that an operation that fails with an
// exception cannot leave the window standing over the program.
class ProgressShown
{
public:
    ProgressShown(TProcessForm &form, const QString &text, int maximum);
    ~ProgressShown();
    ProgressShown(const ProgressShown &) = delete;
    ProgressShown &operator=(const ProgressShown &) = delete;

private:
    TProcessForm &m_form;
};
