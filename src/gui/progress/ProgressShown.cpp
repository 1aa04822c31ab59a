/*
 * Starts the progress form on construction and hides it on destruction, exceptions included.
 */
#include "progress/ProgressShown.h"

#include "progress/TProcessForm.h"

ProgressShown::ProgressShown(TProcessForm &form, const QString &text, int maximum) : m_form(form)
{
    m_form.start(text, maximum);
}

ProgressShown::~ProgressShown()
{
    m_form.finish();
}
