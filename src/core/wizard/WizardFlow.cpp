/*
 * Keeps the wizard's ordered pages and moves between them, telling the host when a page is
 * created, shown, hidden, left or removed. The fixed pages are built at construction. Pages under
 * a subdivision (its activity page, the intros, positions and employees) are inserted as the user
 * moves forward, by applyForwardRules. Pages are addressed by id through a linear search, while
 * m_current is an index into m_pages, so each insertion or erase near it is followed by showAt.
 * Subdivision pages hold the ids of their child pages, and tree follows those ids to build the
 * indented node list.
 */
#include "WizardFlow.h"

#include "WizardPageHost.h"
#include "app/AppError.h"

#include <algorithm>

namespace {
bool isBelowSubdivision(WizardPageKind kind)
{
    // Relies on the enum order: each kind from SubdivActivity through Employee belongs to a
    // subdivision.
    return kind >= WizardPageKind::SubdivActivity && kind <= WizardPageKind::Employee;
}

void unlinkPosition(WizardPage &subdivision, int pageId)
{
    std::erase(subdivision.positions, pageId);
}

void unlinkEmployee(WizardPage &subdivision, int pageId)
{
    std::erase(subdivision.employees, pageId);
}
}

WizardFlow::WizardFlow(WizardPageHost &host) : m_host(host)
{
    append(WizardPageKind::ListData, QStringLiteral("1. Тальвен"));
    append(WizardPageKind::Organisation, QStringLiteral("2. Предприятие"));
    append(WizardPageKind::OrgActivity, QStringLiteral("3. Деятельность"));
    const int subdivision = append(WizardPageKind::Subdivision, QStringLiteral("4. Подразделения"));
    mutablePage(subdivision).subdivisionNumber = 1;
    append(WizardPageKind::PrintHint, QStringLiteral("5. Печать перечня"));
    append(WizardPageKind::XmlSave, QStringLiteral("6. Сохранение в xml"));
    append(WizardPageKind::Ready, QStringLiteral("Готово!"));
    // The first two pages are reachable from the start, so their nodes can be clicked at once.
    m_pages[0].reached = true;
    m_pages[1].reached = true;
    // The host learns of the pages only after all have been appended; then the first page is
    // shown.
    for (const WizardPage &page : m_pages)
        m_host.pageCreated(page);
    showAt(0);
}

QString WizardFlow::nextSubdivisionQuestion()
{
    return QStringLiteral("Теперь Вы можете вводить данные о следующем подразделении.\n\rДобавить в перечень еще одно подразделение?");
}

int WizardFlow::append(WizardPageKind kind, const QString &text)
{
    WizardPage page;
    page.id = m_nextId++;
    page.kind = kind;
    page.nodeText = text;
    m_pages.push_back(page);
    return page.id;
}

int WizardFlow::insertPage(int index, WizardPageKind kind, const QString &text, int parentId)
{
    WizardPage page;
    page.id = m_nextId++;
    page.kind = kind;
    page.nodeText = text;
    page.parentId = parentId;
    page.reached = true;
    // Inserting shifts the indices of later pages, while ids stay fixed; this is why pages are
    // addressed by id.
    m_pages.insert(m_pages.begin() + index, page);
    m_host.pageCreated(m_pages[index]);
    return page.id;
}

const WizardPage &WizardFlow::page(int pageId) const
{
    return m_pages[indexOf(pageId)];
}

WizardPage &WizardFlow::mutablePage(int pageId)
{
    return m_pages[indexOf(pageId)];
}

int WizardFlow::indexOf(int pageId) const
{
    const auto found = std::find_if(m_pages.begin(), m_pages.end(), [pageId](const WizardPage &p) { return p.id == pageId; });
    // An unknown id throws AppError instead of giving an index.
    if (found == m_pages.end())
        throw AppError(QStringLiteral("Мастер: нет страницы %1").arg(pageId));
    return static_cast<int>(found - m_pages.begin());
}

const WizardPage *WizardFlow::subdivisionOf(int pageId) const
{
    const WizardPage &p = page(pageId);
    if (p.kind == WizardPageKind::Subdivision)
        return &p;
    // For a page under a subdivision, parentId leads to that subdivision; top-level pages other
    // than subdivisions give null.
    return isBelowSubdivision(p.kind) ? &page(p.parentId) : nullptr;
}

void WizardFlow::setNodeText(int pageId, const QString &text)
{
    mutablePage(pageId).nodeText = text;
}

void WizardFlow::next()
{
    if (!onLastPage())
        moveTo(m_current + 1);
}

void WizardFlow::back()
{
    if (m_current > 0)
        moveTo(m_current - 1);
}

void WizardFlow::clickNode(int pageId)
{
    const int index = indexOf(pageId);
    // Clicking an unreached node does not move; the selection goes back to the furthest reached
    // page.
    if (m_pages[index].reached)
        moveTo(index);
    else
        m_selected = m_pages[lastReachedIndex()].id;
}

int WizardFlow::lastReachedIndex() const
{
    for (int i = static_cast<int>(m_pages.size()) - 1; i >= 0; --i) {
        if (m_pages[i].reached)
            return i;
    }
    return 0;
}

void WizardFlow::moveTo(int target)
{
    changePage(m_current, target);
}

// Leaves the page shown (its hide handler may refuse), then shows the target; moving forward may
// first create the page that belongs there.
void WizardFlow::changePage(int previous, int target)
{
    const WizardPage left = m_pages[previous];
    if (left.hasHideHandler()) {
        // Going back from the print hint skips its hide handler, so it cannot refuse that move.
        const bool backFromPrintHint = left.kind == WizardPageKind::PrintHint && target <= previous;
        const QString refusal = backFromPrintHint ? QString() : m_host.leavePage(left);
        if (!refusal.isEmpty()) {
            m_host.refuse(refusal);
            // On refusal the page stays shown and its node is selected again; hidePage is not
            // called.
            m_selected = left.id;
            return;
        }
    }
    m_host.hidePage(left);
    // Only forward moves run the rules, which may insert a page at the target and return the index
    // to show.
    showAt(target > previous ? applyForwardRules(previous, target) : target);
}

void WizardFlow::showAt(int index)
{
    m_current = index;
    WizardPage &shown = m_pages[index];
    shown.reached = true;
    m_selected = shown.id;
    m_host.showPage(shown);
}

int WizardFlow::applyForwardRules(int previous, int target)
{
    const WizardPage left = m_pages[previous];
    const WizardPage *subdivisionPage = subdivisionOf(left.id);
    // Moving off a page outside any subdivision inserts nothing.
    if (!subdivisionPage)
        return target;
    const int subdivisionId = subdivisionPage->id;
    auto subdivision = [this, subdivisionId]() -> WizardPage & { return mutablePage(subdivisionId); };

    // The rules run in order, and each inserts at most one page and returns. With two organisation
    // kinds, leaving a new subdivision first gives its activity page. Leaving that page then gives
    // the positions intro. With fewer kinds, the intro comes straight after the subdivision.
    if (left.kind == WizardPageKind::Subdivision && createsActivityPage(left)) {
        subdivision().activityPage = insertPage(target, WizardPageKind::SubdivActivity, QStringLiteral("Деятельность"), subdivisionId);
        return target;
    }
    if (subdivision().positionsIntro == -1) {
        subdivision().positionsIntro =
            insertPage(target, WizardPageKind::PositionsIntro, QStringLiteral("Позиции штатного расписания"), subdivisionId);
        return target;
    }
    // The intro gets a first position only while the subdivision has none.
    if (left.id == subdivision().positionsIntro && subdivision().positions.empty()) {
        const int added = insertPage(target, WizardPageKind::Position, QStringLiteral("Новая профессия"), subdivisionId);
        subdivision().positions.push_back(added);
        return target;
    }
    // Moving from a position to a page that is not a position ends the positions; the name-list
    // intro is added only once.
    if (left.kind == WizardPageKind::Position && m_pages[target].kind != WizardPageKind::Position
        && subdivision().nameListIntro == -1) {
        subdivision().nameListIntro =
            insertPage(target, WizardPageKind::NameListIntro, QStringLiteral("Поименный список работников"), subdivisionId);
        return target;
    }
    const bool introWithoutEmployees = left.kind == WizardPageKind::NameListIntro && subdivision().employees.empty();
    // nameListWanted is asked only while the subdivision has no employees.
    if (introWithoutEmployees && m_host.nameListWanted(left)) {
        const int added = insertPage(target, WizardPageKind::Employee, QStringLiteral("Новый работник"), subdivisionId);
        subdivision().employees.push_back(added);
        return target;
    }
    // back() is reached only for Employee pages, and each inserted Employee page is pushed onto
    // employees, so the vector is not empty here.
    const bool lastEmployee = left.kind == WizardPageKind::Employee && subdivision().employees.back() == left.id;
    if ((introWithoutEmployees || lastEmployee) && createsNextSubdivision(subdivision()))
        return addSubdivisionPage(previous + 1, subdivisionId);
    return target;
}

bool WizardFlow::createsActivityPage(const WizardPage &left)
{
    // The activity page is created once, and only when the organisation has two or more kinds.
    return left.activityPage == -1 && m_host.organisationActivityCount() >= 2;
}

// Another subdivision is offered only when the subdivision left is the last one entered so far.
bool WizardFlow::createsNextSubdivision(const WizardPage &subdivision)
{
    const int subdivisionIndex = indexOf(subdivision.id);
    // The subdivision's own pages are skipped, and the first other page decides: another
    // Subdivision means this one is not the last, and anything else asks the host.
    for (int i = subdivisionIndex + 1; i < static_cast<int>(m_pages.size()); ++i) {
        if (m_pages[i].parentId == subdivision.id)
            continue;
        if (m_pages[i].kind == WizardPageKind::Subdivision)
            return false;
        break;
    }
    return m_host.confirmNextSubdivision();
}

int WizardFlow::addSubdivisionPage(int afterIndex, int subdivisionId)
{
    WizardPage &finished = mutablePage(subdivisionId);
    // The finished subdivision's intro nodes are collapsed in the tree.
    for (int intro : {finished.positionsIntro, finished.nameListIntro}) {
        if (intro != -1)
            mutablePage(intro).collapsed = true;
    }
    ++m_subdivisionCount;
    WizardPage page;
    page.id = m_nextId++;
    page.kind = WizardPageKind::Subdivision;
    page.nodeText = QStringLiteral("4.%1 Новое подразделение").arg(m_subdivisionCount);
    page.subdivisionNumber = m_subdivisionCount;
    // Marked reached so that its node is clickable at once.
    page.reached = true;
    m_pages.insert(m_pages.begin() + afterIndex, page);
    m_host.pageCreated(m_pages[afterIndex]);
    return afterIndex;
}

void WizardFlow::addPosition()
{
    const WizardPage *subdivisionPage = subdivisionOf(currentPage().id);
    if (!subdivisionPage)
        return;
    const int subdivisionId = subdivisionPage->id;
    // The new page goes right after the current one and is entered through changePage, so the
    // current page's hide handler runs first.
    const int target = m_current + 1;
    const int added = insertPage(target, WizardPageKind::Position, QStringLiteral("Новая профессия"), subdivisionId);
    mutablePage(subdivisionId).positions.push_back(added);
    changePage(m_current, target);
}

void WizardFlow::addEmployee()
{
    const WizardPage *subdivisionPage = subdivisionOf(currentPage().id);
    if (!subdivisionPage)
        return;
    const int subdivisionId = subdivisionPage->id;
    const int target = m_current + 1;
    const int added = insertPage(target, WizardPageKind::Employee, QStringLiteral("Новый работник"), subdivisionId);
    mutablePage(subdivisionId).employees.push_back(added);
    changePage(m_current, target);
}

void WizardFlow::removeCurrentPage()
{
    const WizardPage &shown = currentPage();
    // Only position and employee pages are removed; other kinds are ignored.
    if (shown.kind == WizardPageKind::Position)
        removePage(shown.id, unlinkPosition);
    else if (shown.kind == WizardPageKind::Employee)
        removePage(shown.id, unlinkEmployee);
}

void WizardFlow::removePage(int pageId, void (*unlink)(WizardPage &subdivision, int pageId))
{
    const int index = indexOf(pageId);
    const WizardPage removed = m_pages[index];
    // The page is hidden without its hide handler running, and the page that stood before it is
    // shown through showAt, so leavePage is not called.
    m_host.hidePage(removed);
    unlink(mutablePage(removed.parentId), pageId);
    m_pages.erase(m_pages.begin() + index);
    m_host.pageRemoved(removed);
    showAt(index - 1);
}

std::vector<WizardFlow::TreeLine> WizardFlow::tree() const
{
    std::vector<TreeLine> lines;
    for (const WizardPage &p : m_pages) {
        // Only top-level pages start a walk; child pages are reached through their subdivision's
        // links, which gives each line its depth.
        if (p.parentId == -1)
            appendTree(lines, p, 0);
    }
    return lines;
}

void WizardFlow::appendTree(std::vector<TreeLine> &lines, const WizardPage &p, int depth) const
{
    lines.push_back(TreeLine{p.id, p.nodeText, depth, p.reached, p.id == m_selected, p.collapsed});
    std::vector<int> children;
    // The order of children comes from the links, not from page order: the activity page, then the
    // positions intro, then the name-list intro. The positions hang under the first intro and the
    // employees under the second.
    if (p.kind == WizardPageKind::Subdivision)
        children = {p.activityPage, p.positionsIntro, p.nameListIntro};
    else if (p.kind == WizardPageKind::PositionsIntro)
        children = page(p.parentId).positions;
    else if (p.kind == WizardPageKind::NameListIntro)
        children = page(p.parentId).employees;
    for (int child : children) {
        // -1 marks a child page that has not been created yet.
        if (child != -1)
            appendTree(lines, page(child), depth + 1);
    }
}
