/*
 * Answers, per page kind, whether the host runs a hide handler when the page is left and a show
 * handler when it is shown; PositionsIntro, NameListIntro, XmlSave and Ready are left with no hide
 * handler.
 */
#include "WizardPage.h"

bool WizardPage::hasHideHandler() const
{
    switch (kind) {
    case WizardPageKind::ListData:
    case WizardPageKind::Organisation:
    case WizardPageKind::OrgActivity:
    case WizardPageKind::Subdivision:
    case WizardPageKind::SubdivActivity:
    case WizardPageKind::Position:
    case WizardPageKind::Employee:
    case WizardPageKind::PrintHint:
        return true;
    default:
        return false;
    }
}

bool WizardPage::hasShowHandler() const
{
    // ListData is left through a handler but is shown without one.
    return kind != WizardPageKind::ListData && kind != WizardPageKind::XmlSave && kind != WizardPageKind::Ready;
}
