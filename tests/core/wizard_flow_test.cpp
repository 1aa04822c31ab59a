/*
 * Tests WizardFlow, the ordered list of wizard pages, by driving it with next, back, node clicks
 * and page additions and removals against a RecordingHost that stands in for the window. The host
 * logs each create, remove, leave, hide and show call as "verb nodeText". It answers the flow's
 * questions from fields the test sets beforehand: the organisation's activity count, whether a
 * named list is wanted, a queue of answers to the next-subdivision question, and refusals per page
 * id. Each test then checks the page kinds, the tree text, the current index, the reached flags
 * and the logged order of calls. Tests that need other answers before the flow exists build their
 * own host and flow instead of the fixture's.
 */
#include "wizard/WizardFlow.h"
#include "wizard/WizardPageHost.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Kind = WizardPageKind;

// Plays the window: records what the flow asks of it and answers as the test sets up.
class RecordingHost : public WizardPageHost
{
public:
    // Returned by organisationActivityCount; with 0 or 1 the subdivision goes straight to the
    // positions introduction, with 2 or more it first gets its own activity page.
    int activityCount = 1;
    // Returned by nameListWanted for every page; false makes the named-list introduction ask about
    // the next subdivision instead of creating an employee page.
    bool wantNameList = true;
    // Answers are consumed front to back, one per confirmNextSubdivision call; once the queue is
    // empty every further question is answered false.
    QList<bool> nextSubdivisionAnswers;
    // Page id -> the refusal its hide handler gives.
    QHash<int, QString> refusals;

    // Every page callback appends one entry, so tests can compare the exact order of calls, e.g.
    // hide, remove, show after a page is deleted.
    QStringList events;
    // Messages the flow passed to refuse, in order.
    QStringList refusalsShown;
    // Counts every confirmNextSubdivision call, whether or not an answer was queued.
    int questionsAsked = 0;

    void pageCreated(const WizardPage &page) override { events << QStringLiteral("create ") + page.nodeText; }
    void pageRemoved(const WizardPage &page) override { events << QStringLiteral("remove ") + page.nodeText; }
    // Logs the leave, then returns the page's refusal; QHash::value gives an empty QString for ids
    // without one, and with an empty result the flow moves on.
    QString leavePage(const WizardPage &page) override
    {
        events << QStringLiteral("leave ") + page.nodeText;
        return refusals.value(page.id);
    }
    void hidePage(const WizardPage &page) override { events << QStringLiteral("hide ") + page.nodeText; }
    void showPage(const WizardPage &page) override { events << QStringLiteral("show ") + page.nodeText; }
    void refuse(const QString &message) override { refusalsShown << message; }
    int organisationActivityCount() override { return activityCount; }
    bool nameListWanted(const WizardPage &) override { return wantNameList; }
    bool confirmNextSubdivision() override
    {
        ++questionsAsked;
        // takeFirst removes the answer so that the next question gets the following one.
        return nextSubdivisionAnswers.isEmpty() ? false : nextSubdivisionAnswers.takeFirst();
    }
};

// Each test gets a fresh host and a flow built on it.
class WizardFlowTest : public ::testing::Test
{
protected:
    // The page kinds in the flow's order, for whole-list comparisons.
    std::vector<Kind> kinds() const
    {
        std::vector<Kind> result;
        for (const WizardPage &page : flow.pages())
            result.push_back(page.kind);
        return result;
    }
    Kind currentKind() const { return flow.currentPage().kind; }
    // Calls next at most 20 times and stops as soon as the current page has the kind; the guard
    // ends the loop when the flow never gets there, e.g. because a page refuses, and the assertion
    // then fails the test.
    void nextUntil(Kind kind)
    {
        for (int guard = 0; guard < 20 && currentKind() != kind; ++guard)
            flow.next();
        ASSERT_EQ(currentKind(), kind);
    }
    // Returns -1 when no page has the kind, which tests use to prove a page was never created.
    int idOfFirst(Kind kind) const
    {
        for (const WizardPage &page : flow.pages()) {
            if (page.kind == kind)
                return page.id;
        }
        return -1;
    }
    // Indents each node text by two spaces per depth level, so "  Позиции штатного расписания" is
    // at depth 1 and "    Новая профессия" at depth 2.
    QStringList treeTexts() const
    {
        QStringList texts;
        for (const auto &line : flow.tree())
            texts << QString(line.depth * 2, QLatin1Char(' ')) + line.text;
        return texts;
    }

    RecordingHost host;
    // Members are initialised in declaration order, so host exists before the flow is constructed
    // with it.
    WizardFlow flow{host};
};

// The first page is shown and the first two pages are reached; every later page is unreached until
// the flow moves on.
TEST_F(WizardFlowTest, startsWithTheSevenFixedPagesOnTheListDataPage)
{
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::ListData, Kind::Organisation, Kind::OrgActivity, Kind::Subdivision,
                                          Kind::PrintHint, Kind::XmlSave, Kind::Ready}));
    EXPECT_EQ(treeTexts(), (QStringList{"1. Тальвен", "2. Предприятие", "3. Деятельность", "4. Подразделения",
                                        "5. Печать перечня", "6. Сохранение в xml", "Готово!"}));
    EXPECT_EQ(flow.currentIndex(), 0);
    EXPECT_FALSE(flow.backEnabled());
    EXPECT_FALSE(flow.onLastPage());
    const auto &pages = flow.pages();
    EXPECT_TRUE(pages[0].reached);
    EXPECT_TRUE(pages[1].reached);
    for (std::size_t i = 2; i < pages.size(); ++i)
        EXPECT_FALSE(pages[i].reached) << i;
    EXPECT_EQ(host.events.last(), "show 1. Тальвен");
}

// Rule a: a subdivision gets an activity page only when the organisation chose two kinds or more.
TEST_F(WizardFlowTest, aSubdivisionGetsAnActivityPageOnlyWithTwoOrMoreOrganisationKinds)
{
    // Each count gets its own host and flow because activityCount must be set before the walk;
    // four next calls go from the list data through organisation, activities and subdivision to
    // the page after it, whose parent is the subdivision page at index 3.
    for (const auto &[count, expected] : {std::pair{0, Kind::PositionsIntro}, std::pair{1, Kind::PositionsIntro},
                                          std::pair{2, Kind::SubdivActivity}, std::pair{3, Kind::SubdivActivity}}) {
        RecordingHost counting;
        counting.activityCount = count;
        WizardFlow walk(counting);
        for (int i = 0; i < 4; ++i)
            walk.next();
        EXPECT_EQ(walk.currentPage().kind, expected) << count;
        EXPECT_EQ(walk.currentPage().parentId, walk.pages()[3].id) << count;
        // Leaving the activity page leads to the positions introduction.
        if (expected == Kind::SubdivActivity) {
            walk.next();
            EXPECT_EQ(walk.currentPage().kind, Kind::PositionsIntro);
        }
    }
}

// New pages are inserted after the subdivision and before the printing hint, in the order they are
// created; with the named list wanted, no question is asked on the way.
TEST_F(WizardFlowTest, theSubdivisionsPagesFollowOneAnotherAsTheyAreCreated)
{
    nextUntil(Kind::PositionsIntro); // rule b: the introduction
    flow.next();                      // rule b: the first position
    EXPECT_EQ(currentKind(), Kind::Position);
    flow.next(); // rule c: the named-list introduction
    EXPECT_EQ(currentKind(), Kind::NameListIntro);
    flow.next(); // rule d: the first employee
    EXPECT_EQ(currentKind(), Kind::Employee);
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::ListData, Kind::Organisation, Kind::OrgActivity, Kind::Subdivision,
                                          Kind::PositionsIntro, Kind::Position, Kind::NameListIntro, Kind::Employee,
                                          Kind::PrintHint, Kind::XmlSave, Kind::Ready}));
    EXPECT_EQ(treeTexts(), (QStringList{"1. Тальвен", "2. Предприятие", "3. Деятельность", "4. Подразделения",
                                        "  Позиции штатного расписания", "    Новая профессия",
                                        "  Поименный список работников", "    Новый работник", "5. Печать перечня",
                                        "6. Сохранение в xml", "Готово!"}));
    for (const WizardPage &page : flow.pages()) {
        if (page.kind >= Kind::PositionsIntro && page.kind <= Kind::Employee) {
            EXPECT_TRUE(page.reached);
            EXPECT_EQ(page.parentId, flow.pages()[3].id);
        }
    }
    EXPECT_EQ(host.questionsAsked, 0);
}

// Goes back to the subdivision page (index 3) and forward again; the queued false answers the
// question at the last employee, and the page list must be unchanged, with no page created a
// second time.
TEST_F(WizardFlowTest, goingForwardAgainCreatesNothingTwice)
{
    nextUntil(Kind::Employee);
    const auto before = kinds();
    while (flow.currentIndex() > 3)
        flow.back();
    host.nextSubdivisionAnswers = {false};
    nextUntil(Kind::PrintHint);
    EXPECT_EQ(kinds(), before);
}

// Rule e after the last employee: OK adds the next subdivision right after this one's pages.
TEST_F(WizardFlowTest, theLastEmployeeOffersTheNextSubdivision)
{
    // addEmployee creates a second employee page and shows it; stepping back makes the first
    // employee current again, and leaving it forward must reach the second without asking.
    nextUntil(Kind::Employee);
    flow.addEmployee();
    const int lastEmployee = flow.currentPage().id;
    flow.back(); // the first employee is not the last one: no question
    host.nextSubdivisionAnswers = {true};
    flow.next();
    EXPECT_EQ(host.questionsAsked, 0);
    EXPECT_EQ(flow.currentPage().id, lastEmployee);
    flow.next();
    EXPECT_EQ(host.questionsAsked, 1);
    EXPECT_EQ(currentKind(), Kind::Subdivision);
    // The new subdivision is numbered 4.2 and sits directly before the printing hint.
    EXPECT_EQ(flow.currentPage().nodeText, "4.2 Новое подразделение");
    EXPECT_EQ(flow.currentPage().subdivisionNumber, 2);
    EXPECT_TRUE(flow.currentPage().reached);
    EXPECT_EQ(flow.pages()[flow.currentIndex() + 1].kind, Kind::PrintHint);
    // The finished subdivision's introductions are folded away.
    for (const auto &line : flow.tree()) {
        if (line.text == "Позиции штатного расписания" || line.text == "Поименный список работников") {
            EXPECT_TRUE(line.collapsed);
        }
    }
}

// With the named list not wanted, leaving the introduction asks the question; the queued false
// goes to printing, and no employee page is ever created.
TEST_F(WizardFlowTest, withoutANamedListTheIntroductionOffersTheNextSubdivisionAndCancelGoesToPrinting)
{
    host.wantNameList = false;
    nextUntil(Kind::NameListIntro);
    host.nextSubdivisionAnswers = {false};
    flow.next();
    EXPECT_EQ(host.questionsAsked, 1);
    EXPECT_EQ(currentKind(), Kind::PrintHint);
    EXPECT_EQ(idOfFirst(Kind::Employee), -1);
}

// Going through a subdivision that already has a next one asks nothing.
TEST_F(WizardFlowTest, noQuestionWhenTheNextSubdivisionExistsAlready)
{
    // The first pass answers true and creates subdivision 4.2; going back and forward again must
    // reuse it, so the question count stays at one.
    host.wantNameList = false;
    nextUntil(Kind::NameListIntro);
    host.nextSubdivisionAnswers = {true};
    flow.next();
    ASSERT_EQ(flow.currentPage().nodeText, "4.2 Новое подразделение");
    flow.back();
    ASSERT_EQ(currentKind(), Kind::NameListIntro);
    flow.next();
    EXPECT_EQ(host.questionsAsked, 1);
    EXPECT_EQ(flow.currentPage().nodeText, "4.2 Новое подразделение");
}

// Removing the only position page hides it, removes it and shows the introduction, and leaves the
// subdivision with no positions; next then creates a new position page with a new id.
TEST_F(WizardFlowTest, deletingTheOnlyPositionPageReturnsToTheIntroductionAndNextCreatesAnother)
{
    nextUntil(Kind::Position);
    const int removed = flow.currentPage().id;
    host.events.clear();
    flow.removeCurrentPage();
    EXPECT_EQ(currentKind(), Kind::PositionsIntro);
    EXPECT_EQ(host.events, (QStringList{"hide Новая профессия", "remove Новая профессия", "show Позиции штатного расписания"}));
    EXPECT_TRUE(flow.subdivisionOf(flow.currentPage().id)->positions.empty());
    flow.next();
    EXPECT_EQ(currentKind(), Kind::Position);
    EXPECT_NE(flow.currentPage().id, removed);
}

// With two employees, deleting the current one shows the earlier employee; deleting that one too
// shows the named-list introduction.
TEST_F(WizardFlowTest, deletingAnEmployeePageShowsThePageBeforeIt)
{
    nextUntil(Kind::Employee);
    flow.addEmployee();
    ASSERT_EQ(flow.subdivisionOf(flow.currentPage().id)->employees.size(), 2u);
    flow.removeCurrentPage();
    EXPECT_EQ(currentKind(), Kind::Employee);
    EXPECT_EQ(flow.subdivisionOf(flow.currentPage().id)->employees.size(), 1u);
    flow.removeCurrentPage();
    EXPECT_EQ(currentKind(), Kind::NameListIntro);
}

// "Добавить еще профессию" leaves the page shown through its hide handler and shows the new page.
TEST_F(WizardFlowTest, addingAPositionLeavesThePageShownAndShowsTheNewOneAfterIt)
{
    // The new position page is created first, then the old page is left through its handler and
    // hidden, and the new page is shown at the index after it; both pages carry the same node
    // text.
    nextUntil(Kind::Position);
    const int first = flow.currentIndex();
    host.events.clear();
    flow.addPosition();
    EXPECT_EQ(flow.currentIndex(), first + 1);
    EXPECT_EQ(currentKind(), Kind::Position);
    EXPECT_EQ(host.events, (QStringList{"create Новая профессия", "leave Новая профессия", "hide Новая профессия",
                                        "show Новая профессия"}));
    EXPECT_EQ(flow.subdivisionOf(flow.currentPage().id)->positions.size(), 2u);
    flow.next(); // rule c once the positions are done
    EXPECT_EQ(currentKind(), Kind::NameListIntro);
}

// After two next calls the first three pages are reached; clicking them moves the current index,
// while clicking the unreached closing page logs no call, keeps index 0 and moves only the
// selection, to the page at index 2.
TEST_F(WizardFlowTest, aReachedPageIsOpenedByAClickAndAnUnreachedOneOnlyMovesTheSelection)
{
    flow.next();
    flow.next(); // activities reached
    flow.clickNode(flow.pages()[0].id);
    EXPECT_EQ(flow.currentIndex(), 0);
    flow.clickNode(flow.pages()[2].id);
    EXPECT_EQ(flow.currentIndex(), 2);
    flow.back();
    flow.back();
    const int ready = idOfFirst(Kind::Ready);
    host.events.clear();
    flow.clickNode(ready);
    EXPECT_EQ(flow.currentIndex(), 0);
    EXPECT_TRUE(host.events.isEmpty());
    EXPECT_EQ(flow.selectedPageId(), flow.pages()[2].id); // the furthest reached page
}

// A click several pages ahead applies the forward rules too.
TEST_F(WizardFlowTest, aClickAheadFromASubdivisionCreatesItsNextPage)
{
    // The positions introduction exists from the earlier pass, so the click from the activities
    // page opens it through the forward rules; the closing page is still unreached, so clicking it
    // changes nothing.
    nextUntil(Kind::Subdivision);
    flow.next();
    ASSERT_EQ(currentKind(), Kind::PositionsIntro);
    flow.back();
    flow.back();
    ASSERT_EQ(currentKind(), Kind::OrgActivity);
    flow.clickNode(idOfFirst(Kind::PositionsIntro));
    EXPECT_EQ(currentKind(), Kind::PositionsIntro);
    flow.clickNode(idOfFirst(Kind::Ready)); // not reached yet
    EXPECT_EQ(currentKind(), Kind::PositionsIntro);
}

// A refusal from the hide handler keeps the subdivision current and selected, reports the message
// once and creates no page; once the refusal is removed the same next proceeds.
TEST_F(WizardFlowTest, aRefusedPageStaysShownAndSelectedAndCreatesNothing)
{
    nextUntil(Kind::Subdivision);
    const int subdivision = flow.currentPage().id;
    host.refusals[subdivision] = "занято";
    const auto before = kinds();
    flow.next();
    EXPECT_EQ(flow.currentPage().id, subdivision);
    EXPECT_EQ(host.refusalsShown, QStringList{"занято"});
    EXPECT_EQ(kinds(), before);
    EXPECT_EQ(flow.selectedPageId(), subdivision);
    host.refusals.remove(subdivision);
    flow.next();
    EXPECT_EQ(currentKind(), Kind::PositionsIntro);
}

// Going back from the printing hint does not call its leave handler; going forward from it does.
TEST_F(WizardFlowTest, thePrintingHintIsLeftBackwardsWithoutItsHandler)
{
    host.wantNameList = false;
    nextUntil(Kind::PrintHint);
    host.events.clear();
    flow.back();
    EXPECT_FALSE(host.events.contains("leave 5. Печать перечня"));
    flow.next();
    host.events.clear();
    flow.next();
    EXPECT_TRUE(host.events.contains("leave 5. Печать перечня"));
}

// Next on the closing page keeps the index; two back steps pass the xml page and land on the
// printing hint.
TEST_F(WizardFlowTest, onlyTheClosingPageIsTheLast)
{
    host.wantNameList = false;
    nextUntil(Kind::XmlSave);
    EXPECT_FALSE(flow.onLastPage());
    EXPECT_TRUE(flow.backEnabled());
    flow.next();
    EXPECT_EQ(currentKind(), Kind::Ready);
    EXPECT_TRUE(flow.onLastPage());
    const int last = flow.currentIndex();
    flow.next();
    EXPECT_EQ(flow.currentIndex(), last);
    flow.back();
    flow.back();
    EXPECT_EQ(currentKind(), Kind::PrintHint);
    EXPECT_FALSE(flow.onLastPage());
}

// Leaving the positions introduction forward calls no leave handler, while going back from the
// position page does.
TEST_F(WizardFlowTest, pagesWithoutAHandlerAreLeftWithoutAsking)
{
    nextUntil(Kind::PositionsIntro);
    host.events.clear();
    flow.next();
    EXPECT_FALSE(host.events.contains("leave Позиции штатного расписания"));
    host.events.clear();
    flow.back();
    EXPECT_TRUE(host.events.contains("leave Новая профессия"));
}

} // namespace
