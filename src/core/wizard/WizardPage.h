#pragma once

#include <QString>
#include <vector>

// The kinds of page of the data-entry wizard, numbered as the help pages count them.
enum class WizardPageKind {
    ListData = 1,
    Organisation,
    OrgActivity,
    Subdivision,
    SubdivActivity,
    PositionsIntro,
    Position,
    NameListIntro,
    Employee,
    PrintHint,
    XmlSave,
    Ready
};

// One page of the wizard as the flow knows it: its place in the stage tree and whether the user
// has reached it. A page is named by its id, which stays the same while pages come and go.
struct WizardPage
{
    int id = -1;
    WizardPageKind kind = WizardPageKind::ListData;
    // The subdivision page a page of kinds SubdivActivity..Employee belongs to; -1 otherwise.
    int parentId = -1;
    QString nodeText;
    // Reached pages are drawn normally and can be opened by a click in the tree.
    bool reached = false;
    // A collapsed node hides its children in the tree.
    bool collapsed = false;
    // The subdivision's number in the wizard (subdivision pages only).
    int subdivisionNumber = 0;

    // The pages below a subdivision page, by id (-1 when not created yet).
    int activityPage = -1;
    int positionsIntro = -1;
    std::vector<int> positions;
    int nameListIntro = -1;
    std::vector<int> employees;

    // Kinds whose page is left through a handler that may store what it collected.
    bool hasHideHandler() const;
    // Kinds whose page runs a handler each time it is shown.
    bool hasShowHandler() const;
};
