#pragma once

#include "TEditorChoices.h"
#include "TEmployeeSearch.h"
#include "TGeneralDataCheck.h"
#include "TPopupMenuState.h"
#include "TRowMarker.h"
#include "TSaveResult.h"
#include "TTableSnapshot.h"
#include "TUndoStack.h"
#include "check/TEditorChecks.h"
#include "check/CheckMessages.h"
#include "model/EmployeeOrder.h"
#include "editor/TEditFields.h"
#include "editor/TEditorTable.h"
#include "editor/TMessageList.h"
#include "editor/TPostList.h"
#include "model/TReferenceData.h"
#include "model/TTheList.h"

#include <memory>
#include <vector>

class IProgress;
class ProgramSettings;
class SqliteConnection;
class RowClipboard;
struct TCheckContext;
class TCollectedLines;

// One opened subdivision without any widget: its edit fields, both tables, the message list with
// its check messages, and every decision of the subdivision editor that is not drawing. The editor
// window shows this state and turns user actions into the calls below; the whole-list check loads
// each subdivision into a session in collecting mode.
//
// Life of an opening: prepareSubdivToOpen, show (a new subdivision comes empty, a stored one is
// loaded and checked), edits, zero or more saves.
class TSubdivisionSession
{
public:
    // The editor's switches; the caller takes them from the program settings when the editor opens.
    struct Switches
    {
        bool checkBeforeSave = true;
        bool isAutoFact = false;
        EmployeeOrder employeeOrder = EmployeeOrder::ByName;
        static Switches of(const ProgramSettings &settings);
    };

    TSubdivisionSession(SqliteConnection &connection, RowClipboard &clipBoard,
                        const TReferenceData &reference);
    ~TSubdivisionSession();
    TSubdivisionSession(const TSubdivisionSession &) = delete;
    TSubdivisionSession &operator=(const TSubdivisionSession &) = delete;

    // --- opening ---------------------------------------------------------------------------
    // The list as the main window shows it (general data, no subdivisions needed), the
    // subdivision (-1 for a new one) and the named-list row to select after loading.
    void prepareSubdivToOpen(const TTheList &list, int subdivId, int selectedEmpl, int selectedPeriod,
                             Switches switches);
    // Empties the state, then loads a stored subdivision from the database and checks it. The
    // result is the full check's (a bad attestation or special-evaluation date). leadingText
    // prefixes the progress texts, as the whole-list check shows which subdivision it reads.
    TFieldCheckResult show(IProgress &progress, const QString &leadingText = QString());
    // Puts the list's subdivision currSubdivId() (or its first one) onto the fields and tables,
    // takes the snapshots and runs the full check.
    TFieldCheckResult loadSubOnFormFromDB(const TTheList &list);
    // Every check of the subdivision, its positions and its named list. Not ok: the attestation
    // or special-evaluation date is no date of the years 1950 to 2080.
    TFieldCheckResult CheckFields();
    // In collecting mode every message becomes a line of the collector; nullptr ends it.
    void setCollecting(TCollectedLines *collector);

    // --- state -----------------------------------------------------------------------------
    TEditFields &fields() { return m_fields; }
    const TEditFields &fields() const { return m_fields; }
    TEditorTable &positions() { return m_positions; }
    const TEditorTable &positions() const { return m_positions; }
    TEditorTable &nameList() { return m_nameList; }
    const TEditorTable &nameList() const { return m_nameList; }
    const TMessageList &messages() const { return m_messages; }
    TMessageList &messages() { return m_messages; }
    const TTheList &org() const { return m_org; }
    int currSubdivId() const { return m_currSubdivId; }
    bool isOriginal() const { return m_isOriginal; }
    bool checkBeforeSave() const { return m_switches.checkBeforeSave; }
    bool isAutoFact() const { return m_switches.isAutoFact; }
    // "Проверка данных отключена" is shown exactly when checking is off; the automatic-count
    // note and "Пересчитать сейчас" exactly when automatic counting applies.
    bool autoFactShown() const { return m_switches.isAutoFact && m_isOriginal; }
    const TPeriod &boundPeriod() const { return m_boundPeriod; }
    bool needUpdate() const { return m_needUpdate; }
    const std::vector<TDBData> &posDeleted() const { return m_posDeleted; }
    const std::vector<TDBData> &namDeleted() const { return m_namDeleted; }
    const std::vector<TDBData> &namPeriodDeleted() const { return m_namPeriodDeleted; }
    const QStringList &activityTypes() const { return m_activityTypes; }
    const QStringList &selActivityType() const { return m_selActivityType; }
    void setSelActivityType(const QStringList &activities) { m_selActivityType = activities; }
    const TEditorChoices &choices() const { return m_choices; }
    // The rule file's incomplete-rate lines, which decide whether a rate may be typed.
    const QStringList &partRateWarnings() const { return m_reference.partRateWarnings; }
    // List-position code -> its names in the professions table, shown beside the codes offered.
    const QHash<QString, QString> &list12Names() const { return m_reference.list12Names; }
    // Columns 20 and 21 of the named list are shown.
    bool workedTimeColumnsVisible() const { return m_workedTimeVisible; }
    // The named-list row selected after loading (row 1 when none was asked for).
    int selectedNameListRow() const { return m_selectedRow; }
    int employeeCount() const;
    // "Сводка по подразделению": positions with a profession or any other entry, the staffing
    // head counts added up, the employees and the errors of the message list.
    struct Summary
    {
        int positions = 0;
        QString staff;
        int employees = 0;
        int errors = 0;
    };
    Summary summary() const;

    // Switching checking on or off (the check box, the warning label). Switching it on runs the
    // full check; the caller writes the setting when the label was clicked.
    TFieldCheckResult setCheckBeforeSave(bool on);
    // The question asked before checking is switched off or, from the warning label, on.
    static QString switchOffQuestion();
    static QString switchOnQuestion();

    // --- edits -----------------------------------------------------------------------------
    // A typed edit field; a navigation or heating-season date runs that period's checks.
    void setField(const QString &field, const QString &text);
    // Text typed into a cell was accepted.
    void finishCellEdit(TEditorTable &table, int row, int column, const QString &text);
    // An in-cell combo was left with its text (for the positions' UT classes: the ticked ones).
    void chooseFromCombo(TEditorTable &table, int row, int column, const QString &text);
    // The choices a cell's combo offers.
    QStringList comboChoices(const TEditorTable &table, int row, int column);
    // The ОКПДТР profession names the classifier database gives for the position's list code; none
    // (the cell is typed) while the list code is empty.
    QStringList okpdtrChoices(SqliteConnection &classifier, int row);
    // Ticks or unticks a UT class of a positions row; returns the ticked classes joined by "; ".
    QString toggleUtClass(int row, const QString &utClass);
    // The UT classes of a positions row, as its ticks show them.
    QStringList tickedUtClasses(int row) const;

    // A click on a check-box column (positions 0, named list 0 and 26).
    void clickBox(TEditorTable &table, int row, int column, bool shift);
    // Delete on a cell: empties it as typing or choosing an empty value would, with the same
    // checks; a cell that cannot be typed into (nor its text deleted) stays as it is.
    void clearCell(TEditorTable &table, int row, int column);

    // "Добавить строчку ниже": an empty position row below the row; returns it.
    int addPositionRowBelow(int row);
    // "Добавить сотрудника": an empty employee row below the current employee; returns it.
    int addEmployee(int row);
    // "Добавить сотруднику еще один период работы" (F7): on a row with text, a period row below
    // it; returns it, or -1.
    int addPeriod(int row);

    // The question before deleting (marked rows, else the current row); empty: delete unasked.
    // It counts every row that goes and names the employees that go with all their periods.
    QString deleteQuestion(const TEditorTable &table, int currentRow) const;
    // Deletes the marked rows, or the current row when none is marked; an employee's first row
    // takes the employee's further periods along.
    void deleteRows(TEditorTable &table, int currentRow);
    static QString clearNameListQuestion();
    void clearNameList();
    // "Обновить периоды": clips every named-list period to the reporting period.
    QString updatePeriodsQuestion() const;
    void updatePeriods();
    // "Пересчитать сейчас": the actual head counts from the named list.
    static QString recalcFactQuestion();
    void recalcFact();

    // The search panel; the row found or -1.
    int searchChanged(const TEmployeeSearchCriteria &criteria);
    int searchNext(const TEmployeeSearchCriteria &criteria);

    // --- copy and paste --------------------------------------------------------------------
    TPopupMenuState popupMenu(const TEditorTable &table, int row, int column) const;
    void copyRows(const TEditorTable &table, int row);
    // Pastes the buffered positions or employees; returns the row to make current.
    int pasteRows(TEditorTable &table, int row);
    void copyCellText(const TEditorTable &table, int row, int column);
    const QString &strClipBoard() const { return m_strClipBoard; }
    // Into the cell (the caller puts the text into an open in-cell combo itself).
    void pasteCellText(TEditorTable &table, int row, int column);

    // --- undo ------------------------------------------------------------------------------
    // Every change of the tables (typed or chosen cells, ticks, added, deleted and pasted rows,
    // clipped periods, recounted heads) is one step that can be taken back, back to the opening
    // or the last save; the messages are then checked afresh.
    bool canUndo() const { return m_undo.canUndo(); }
    void undo();

    // --- saving ----------------------------------------------------------------------------
    // "Сохранить и закрыть": the full check, the error and warning decision, the uniqueness of
    // number and section, then every write in one transaction. warningsConfirmed answers the
    // question a previous call returned.
    TSaveResult save(bool warningsConfirmed, IProgress &progress);
    // "Сохранить": as save, then new snapshots, the list reloaded and needUpdate set.
    TSaveResult saveOnly(bool warningsConfirmed, IProgress &progress);

    // Whether anything was typed, chosen, added or deleted since the subdivision was opened or last
    // saved: closing then asks before the changes are dropped.
    bool hasUnsavedChanges() const;
    static QString unsavedChangesQuestion();

    // "Закрыть" and closing after "Сохранить и закрыть": the tables are emptied; true (OK) when
    // something was saved during this opening.
    bool close();

private:
    void rebuildChecks();
    void resetForOpening();
    void clearFields();
    void loadFields(const TSubdivision &subdivision);
    void loadPositions(const TSubdivision &subdivision);
    void loadNameList(const TSubdivision &subdivision);
    void selectRequestedRow();
    void takeSnapshots();
    void takeShownImages();
    bool tableChanged(const TEditorTable &table, const TTableSnapshot &snapshot) const;
    void renumber(TEditorTable &table);
    void updateWorkedTimeVisibility();
    void appendIfLast(TEditorTable &table, int row);
    void afterPositionEdit(int row, int column);
    void afterNameListEdit(int row, int column);
    void copyEmployeeCellsDown(int row, int column);
    void choosePosition(int row, int column, const QString &text);
    void chooseNameList(int row, int column, const QString &text);
    void fillFromStaffProfession(int row, int column, const QString &choice);
    void removeRowAt(TEditorTable &table, int row);
    void editCell(TEditorTable &table, int row, int column, const QString &text);
    void chooseCell(TEditorTable &table, int row, int column, const QString &text);
    void clipPeriods();
    // The messages as a full check of the tables as they are now gives them (after rows were
    // deleted, pasted or put back, a message of another row may no longer hold, or hold anew).
    void recheckMessages();
    TEditorTablesState tablesState() const;
    bool tablesAre(const TEditorTablesState &state) const;
    // Runs a change of the tables as one undo step; a change that changed nothing leaves none.
    template <typename Change>
    decltype(auto) asUndoStep(Change &&change);
    TSaveResult checkBeforeWriting(bool warningsConfirmed, IProgress &progress);
    // What the progress window says while the full check runs: a check of its own, or in the
    // whole-list check (leadingText not empty) that text followed by "(Проверка)".
    static void showCheckText(IProgress &progress, const QString &leadingText);
    void write(IProgress &progress);
    TTheList reloadedList(IProgress &progress);

    SqliteConnection &m_connection;
    RowClipboard &m_clipBoard;
    const TReferenceData &m_reference;

    TTheList m_org;
    int m_currSubdivId = -1;
    int m_selectedEmpl = -1;
    int m_selectedPeriod = -1;
    int m_selectedRow = 1;
    bool m_isOriginal = true;
    Switches m_switches;
    TPeriod m_boundPeriod;
    bool m_needUpdate = false;
    bool m_workedTimeVisible = false;
    QStringList m_activityTypes;
    QStringList m_selActivityType;
    QString m_strClipBoard;

    TEditFields m_fields;
    TEditorTable m_positions = TEditorTable::positions();
    TEditorTable m_nameList = TEditorTable::nameList();
    TMessageList m_messages;
    CheckMessages m_checkMessages{m_messages};
    TPostList m_postList;
    std::unique_ptr<TCheckContext> m_context;
    std::unique_ptr<TEditorChecks> m_checks;

    std::vector<TDBData> m_posDeleted;
    std::vector<TDBData> m_namDeleted;
    std::vector<TDBData> m_namPeriodDeleted;
    TTableSnapshot m_posTableImage;
    TTableSnapshot m_nameTableImage;
    // The tables as the user was given them: after the opening's check filled in the cells the
    // program derives (the additional tariff), or as last saved. Closing asks only about what
    // differs from these; the derived cells still differ from the snapshots above, so the next
    // save stores them.
    TTableSnapshot m_posShownImage;
    TTableSnapshot m_nameShownImage;
    TEditFields m_fieldsImage;
    QStringList m_activityImage;
    TRowMarker m_marker;
    TUndoStack m_undo;
    TEmployeeSearch m_search;
    TEditorChoices m_choices;
};
