#pragma once

#include "app/ProgramSettings.h"
#include "model/TTheList.h"
#include "session/TGeneralDataCheck.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TSubdivisionForm;
}
class EditorTableModel;
class EditorTableView;
class MessageListModel;
class QLineEdit;
class SqliteConnection;
class TActivitySelectForm;
class RowClipboard;
class TProcessForm;
class TSubdivisionSession;
struct TReferenceData;
struct TSaveResult;

// "Подразделение": the window in which one subdivision of a list is entered and corrected, its
// general data on the first tab, its positions and named list on the second, the messages of the
// checks below. Everything it decides is the editor session's; the window shows the session and
// forwards what the user does. One window serves the whole run, opened again for each subdivision.
class TSubdivisionForm : public QDialog
{
    Q_OBJECT
public:
    // settings: the program folder's, which set the checks' switches and the employees' order.
    TSubdivisionForm(SqliteConnection &connection, SqliteConnection &classifier, RowClipboard &clipBoard,
                     const TReferenceData &reference, TProcessForm &progress, ProgramSettings settings,
                     QWidget *parent = nullptr);
    ~TSubdivisionForm() override;

    // The list as the main window shows it, its caption, the subdivision (-1: a new one) and the
    // named-list row to select after loading.
    void prepareSubdivToOpen(const TTheList &list, const QString &caption, int subdivId, int selectedEmpl = -1,
                             int selectedPeriod = -1);
    // Loads the subdivision (or clears the window for a new one) and shows the window modally.
    // Accepted when the subdivision was saved during this opening.
    int openModal();
    // The loading part of the opening: the session shown in the window, not yet shown itself.
    TFieldCheckResult loadSubdivision();

    TSubdivisionSession &session() { return *m_session; }
    Ui::TSubdivisionForm *controls() const { return ui.get(); }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    // General data.
    void fieldEdited();
    void bActivitySettingsClick();
    void fNavClearClick();
    void fOtClearClick();
    void cbCheckClick(bool checked);
    void lWarningClick();
    void lCalcAutoFactClick();
    // Saving and closing.
    void bSaveClick();
    void bSaveOnlyClick();
    void bCancelClick();
    void captionTimerTick();
    // Tables.
    void bPosAddStringClick();
    void bPosDelStringClick();
    void bNamAddEmplClick();
    void bNamAddPeriodClick();
    void bNamDelEmplClick();
    void bNamClearClick();
    void bPeriodUpdateClick();
    void undoClick();
    void tableMenuRequested(EditorTableView *view, const QPoint &position);
    // The search panel.
    void bEmplFindClick();
    void searchFieldEdited();
    void bFindNextClick();
    // The message list.
    void errorListClick(const QModelIndex &index);

private:
    void fitOnScreen();
    void setUpTables(SqliteConnection &classifier);
    void setUpMessageList();
    void connectGeneralData();
    void connectButtons();
    QList<QLineEdit *> fieldEdits() const;
    QList<QLineEdit *> dateEdits() const;
    void showSession();
    void showFields();
    void showSwitches();
    void publishChanges();
    void showMessagesAndStatistics();
    void showStatistics();
    bool save(bool keepOpen);
    bool answerSaveResult(TSaveResult &result, bool keepOpen);
    bool askUnsavedChanges();
    void finishClosing(int result);
    void deleteRows(EditorTableView *view);
    void pasteRows(EditorTableView *view, int modelRow);
    void showSearchPanel(bool shown);
    void showSearchHit(int row, QLineEdit *typedIn, int column);
    void copyCellText(EditorTableView *view, const QModelIndex &index);
    void pasteCellText(EditorTableView *view, const QModelIndex &index);
    bool ask(const QString &question);

    std::unique_ptr<Ui::TSubdivisionForm> ui;
    std::unique_ptr<TSubdivisionSession> m_session;
    TProcessForm &m_progress;
    ProgramSettings m_settings;
    EditorTableModel *m_positions = nullptr;
    EditorTableModel *m_nameList = nullptr;
    MessageListModel *m_messages = nullptr;
    TActivitySelectForm *m_activityForm = nullptr;
    class QTimer *m_captionTimer = nullptr;
    class QAction *m_undoAction = nullptr;
    int m_timerSec = 0;
    bool m_showing = false;
    QLineEdit *m_lastSearchField = nullptr;
};
