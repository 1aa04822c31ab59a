#pragma once

#include "model/TReferenceData.h"
#include "model/TTheList.h"
#include "reference/ClassifierReader.h"
#include "search/SearchedList.h"
#include "session/RowClipboard.h"
#include "session/TGeneralDataCheck.h"

#include <QMainWindow>
#include <memory>

namespace Ui {
class TMainForm;
}
class QAction;
class QMenu;
class QToolBar;
class MainWindowModel;
class SqliteConnection;
class SubdivisionTableModel;
class TAboutBox;
class TActivitySelectForm;
class TFindEmplForm;
class TListDBModule;
class ProtocolWindow;
class TOfficialForm;
class TOrgSelect;
class TParamForm;
class TPeriodSelectForm;
class TProcessForm;
class TSubdivisionForm;
class PensionAgeSearchForm;

// The main window "Перечень": the general data of one list on the first tab, its subdivisions on
// the second, and the commands on whole lists, over the headless MainWindowModel: the first tab is
// filled from the stored list currentListId and stored back by saveGeneralData. Closing it ends
// the program.
class TMainForm : public QMainWindow
{
    Q_OBJECT
    // First: currentListId refers into it.
    std::unique_ptr<MainWindowModel> m_model;

public:
    // Reads the main window's classifiers and the rule file into reference, which the window keeps
    // using for the whole run; a missing or malformed file throws AppError. The progress goes to
    // status (the splash window).
    TMainForm(TListDBModule &database, TReferenceData &reference, const StatusCallback &status = {},
              QWidget *parent = nullptr);
    ~TMainForm() override;

    // The windows the main window opens from its menu that the start-up creates.
    void setDialogs(TParamForm *paramForm, TAboutBox *aboutBox);

    // -1 while a new list is being entered: the model's current list.
    int &currentListId;

    // The number of stored lists when the window was created: none leads to a new list, one is
    // shown at once, several are chosen from at the first show (chooseAndShowList).
    int storedListsAtStart() const { return m_storedListsAtStart; }
    // The list selection; the chosen list is shown. False when the user cancelled it.
    bool chooseAndShowList();
    // "Заполнение Перечня при помощи мастера": a new list entered in the wizard; a finished one is
    // shown.
    void runWizard();

    // The subdivision editor on a stored subdivision (-1: a new one), with the named-list row of the
    // employee and work period selected; the subdivision table is read again after a save.
    void openSubdivisionEditor(int subdivId, int employeeId = -1, int periodId = -1);

    void clearListFields();
    void showCurrentList();
    // Checks the first tab and stores it; false when a check or the duplicate refusal stopped it.
    bool saveGeneralData();
    // The general data as the first tab shows them: the check's input.
    TGeneralData shownGeneralData() const;
    // Checks the first tab; on a problem focuses its control, shows the message and performs the
    // follow-up action. The page shown before stays when all is well.
    bool testMain();
    // Shows the problem in the status bar and takes the user to where the missing value goes.
    void followUpProblem(GeneralDataFollowUp followUp, const QString &message);
    // The list as the first tab shows it, without subdivisions; date is today.
    TTheList getOrg() const;
    // The list type is the first item and reads exactly "ИСХОДНЫЙ".
    bool isInitialList() const;
    void rebuildListMenu();

    // The form's controls, for the window tests.
    Ui::TMainForm *controls() const { return ui.get(); }

    // What the status line says.
    QString statusText() const;

signals:
    // Emitted once, at the first showing (the start-up decides then what to open).
    void firstShown();
    // A search window closed on a found employee: open the subdivision editor on that employee
    // (periodId -1 when the search tells no work period). Emitted after the search window closed.
    void employeeChosen(int subdivisionId, int employeeId, int periodId);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    // First tab.
    void fYearChange();
    void refreshPeriodCaption();
    void bActivityClick();
    void showActivities(const QStringList &kinds);
    void bBossSettingsClick();
    void bBossOKSettingsClick();
    void bBossPKSettingsClick();
    void fNavClearClick();
    void fOtClearClick();
    // The subdivisions tab shows the list's name and year, takes the focus to its table and brings
    // its own tools; the first tab brings its save.
    void adaptToShownTab();
    void rbSortClick();
    // Commands on lists.
    void miChangeOrgClick();
    void miAddOrgClick();
    void miNewYearClick();
    void miDelOrgClick();
    void miMakeCorrectingClick();
    void bDelSubdivClick();
    void bNewSubdivClick();
    void bEditSubdivClick();
    void miRepairBasisClick();
    void miSaveClick();
    void miOpenFileClick();
    void miLoadFromISClick();
    void miLoadFromFileClick();
    void miLoadFromOtherListClick();
    // Program commands.
    void miParamsClick();
    void miAboutClick();
    void miHelpClick();
    void miUpdateReferenceClick();
    // Prints of the current list, shown in the report preview.
    void miPrintListClick();
    void miPrintNameListClick();
    void miPrintReportClick();
    void miPrintNameListReportClick();
    // Search.
    void miFindEmplClick();
    void miToPensionClick();
    void MnISaveCurrentLogClick();

private:
    struct OfficialFields;
    void createDialogs();
    void createMenus();
    void createToolBar();
    void connectFirstTab();
    void fillChoiceLists();
    void setStatus(const QString &text);
    void showOfficial(OfficialFields &official, const std::optional<TOfficial> &stored);
    void editOfficial(const QString &caption, OfficialFields &official);
    void openYearItem(int listId);
    bool showStoredList(int listId);
    void showListChosenAfterDeletion(const QString &deletedText);
    // The period code of cbPeriod: 3, 6, 9, 12; -1 when none is chosen.
    int periodCode() const;
    QString askExportFolder();
    void importPerechFile(const QString &fileName);
    // The named-list import from an individual-records file, asked for when the name is empty.
    void loadNameListFromIS(QString fileName);
    // Asks for a spreadsheet when none is given, then for its column mapping.
    void loadNameListFromTable(QString fileName);
    // False, offering the subdivision editor, when the current list has no subdivision.
    bool hasSubdivisionOrOffersOne();
    void syncToolBarSeparators();
    void applyViewOnly();
    bool refusedAsViewOnly();
    SqliteConnection &db() const;
    // Prepares a print of the current list ("list", "nameList", "include", "nameListReport") under
    // the progress window and shows it; an error is told, nothing is shown then.
    void printCurrentList(const QString &reportName);
    // The prints read the stored list: when the first tab differs from it (or the list is new), asks
    // whether to save first. False when nothing is to be printed (cancelled, the save refused, or a
    // new list not saved).
    bool storedAsShownForPrint();
    // Made at the first opening and kept for the run, with the copy buffer it shares between
    // subdivisions.
    TSubdivisionForm &subdivisionForm();
    // The current list with its name, number, year and period as the first tab shows them.
    SearchedList searchedList() const;

    std::unique_ptr<Ui::TMainForm> ui;
    TReferenceData &m_reference;
    SubdivisionTableModel *m_subdivisions = nullptr;
    std::unique_ptr<OfficialFields> m_director;
    std::unique_ptr<OfficialFields> m_bossOK;
    std::unique_ptr<OfficialFields> m_bossPK;
    QStringList selActivityType;
    QString m_activityHint; // the activity field's own hint, before the names of the kinds
    int m_storedListsAtStart = 0;

    TParamForm *m_paramForm = nullptr;
    TAboutBox *m_aboutBox = nullptr;
    TOrgSelect *m_orgSelect = nullptr;
    TOfficialForm *m_officialForm = nullptr;
    TActivitySelectForm *m_activityForm = nullptr;
    TPeriodSelectForm *m_periodSelect = nullptr;
    TProcessForm *m_progress = nullptr;
    ProtocolWindow *m_protocol = nullptr;
    std::unique_ptr<RowClipboard> m_clipBoard;
    TSubdivisionForm *m_subdivisionForm = nullptr;
    TFindEmplForm *m_findEmplForm = nullptr;
    PensionAgeSearchForm *m_pensionAgeSearch = nullptr;

    QToolBar *m_toolBar = nullptr;
    QMenu *m_listMenu = nullptr;
    QAction *m_chooseFromList = nullptr;
    QAction *m_saveGeneral = nullptr;
    QList<QAction *> m_subdivisionTools;
    bool m_shown = false;
};
