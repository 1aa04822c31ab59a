#pragma once

#include <QString>

struct WizardPage;

// What the wizard's page flow asks of the window that shows the pages. The flow decides which page
// comes next and when pages are created; the host owns the panels, runs their handlers and asks
// the user.
class WizardPageHost
{
public:
    virtual ~WizardPageHost() = default;

    // A page was added to the flow: its panel is created.
    virtual void pageCreated(const WizardPage &page) = 0;
    // A page was removed from the flow: its panel is destroyed (its hide handler is not run).
    virtual void pageRemoved(const WizardPage &page) = 0;
    // The page's hide handler: stores what the page collected. A non-empty text is the reason why
    // the page cannot be left.
    virtual QString leavePage(const WizardPage &page) = 0;
    // The page's panel is hidden.
    virtual void hidePage(const WizardPage &page) = 0;
    // The page's panel is made visible and its show handler runs.
    virtual void showPage(const WizardPage &page) = 0;
    // A page could not be left; the reason is shown as an error.
    virtual void refuse(const QString &message) = 0;

    // The number of activity kinds chosen for the organisation.
    virtual int organisationActivityCount() = 0;
    // Whether the named-list introduction's box "a named list will be filled in" is ticked.
    virtual bool nameListWanted(const WizardPage &intro) = 0;
    // Asks whether another subdivision is to be entered.
    virtual bool confirmNextSubdivision() = 0;
};
