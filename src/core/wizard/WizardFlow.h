#pragma once

#include "WizardPage.h"

#include <QString>
#include <vector>

class WizardPageHost;

// The page flow of the data-entry wizard: the pages in their order, the page shown, which pages
// the user has reached and the rules by which moving forward creates the pages of a subdivision
// (its activity kinds, its positions, its named list) and the next subdivision. The window shows
// what the flow decides; every move goes through here.
class WizardFlow
{
public:
    // A line of the stage tree as it is drawn, in display order.
    struct TreeLine
    {
        int pageId = -1;
        QString text;
        int depth = 0;
        bool reached = false;
        bool selected = false;
        // The node's children are folded away.
        bool collapsed = false;
    };

    // Creates the pages that exist from the start (list data, organisation, activities, the first
    // subdivision, printing hint, XML save, closing page) and shows the first.
    explicit WizardFlow(WizardPageHost &host);

    // "Дальше": nothing on the last page.
    void next();
    // "Назад": nothing on the first page.
    void back();
    // A click on a node of the tree: a reached page is moved to; an unreached one only moves the
    // selection to the furthest reached page.
    void clickNode(int pageId);
    // "Добавить еще профессию" / "Добавить еще одного работника" on the page shown: a new page of the
    // same kind for the same subdivision follows it and is shown (the page shown is left first).
    void addPosition();
    void addEmployee();
    // Removes the page shown (a position or employee page, after its own deletion) without leaving
    // it; the page before it is shown.
    void removeCurrentPage();

    const std::vector<WizardPage> &pages() const { return m_pages; }
    const WizardPage &currentPage() const { return m_pages[m_current]; }
    int currentIndex() const { return m_current; }
    const WizardPage &page(int pageId) const;
    int indexOf(int pageId) const;
    // The subdivision page of a page below a subdivision (or of the subdivision page itself).
    const WizardPage *subdivisionOf(int pageId) const;
    void setNodeText(int pageId, const QString &text);

    bool backEnabled() const { return m_current > 0; }
    bool onLastPage() const { return m_current == static_cast<int>(m_pages.size()) - 1; }
    std::vector<TreeLine> tree() const;
    // The page whose node is selected in the tree: the page shown, unless a click on a page not
    // reached yet moved the selection to the furthest reached one.
    int selectedPageId() const { return m_selected; }

    static QString nextSubdivisionQuestion();

private:
    WizardPage &mutablePage(int pageId);
    int append(WizardPageKind kind, const QString &text);
    int insertPage(int index, WizardPageKind kind, const QString &text, int parentId);
    void moveTo(int target);
    void changePage(int previous, int target);
    // Applies the first forward rule that creates a page; returns the index of the page to show.
    int applyForwardRules(int previous, int target);
    bool createsActivityPage(const WizardPage &left);
    bool createsNextSubdivision(const WizardPage &subdivision);
    int addSubdivisionPage(int afterIndex, int subdivisionId);
    void showAt(int index);
    void removePage(int pageId, void (*unlink)(WizardPage &subdivision, int pageId));
    int lastReachedIndex() const;
    void appendTree(std::vector<TreeLine> &lines, const WizardPage &page, int depth) const;

    WizardPageHost &m_host;
    std::vector<WizardPage> m_pages;
    int m_current = 0;
    int m_selected = -1;
    int m_nextId = 0;
    int m_subdivisionCount = 1;
};
