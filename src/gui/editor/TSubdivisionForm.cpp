/*
 * Hosts one subdivision's editing session in a dialog. The constructor wires two table views to
 * their models and cell delegates, and also wires the message list, the general-data fields and
 * the buttons. Each handler calls the session and then publishChanges, so models, messages and
 * counts show the result. Opening is prepareSubdivToOpen, then openModal, which loads with the
 * progress form before exec. Saving repeats while the session asks for confirmation. Every way of
 * closing goes through bCancelClick, and finishClosing closes the session before done.
 */
#include "editor/TSubdivisionForm.h"
#include "ui_TSubdivisionForm.h"

#include "widgets/AbbreviationHints.h"
#include "editor/EditorCellDelegate.h"
#include "widgets/EnterKeyFilter.h"
#include "widgets/FlowLayout.h"
#include "editor/MessageItemDelegate.h"
#include "progress/ProgressShown.h"
#include "mainwindow/TActivitySelectForm.h"
#include "progress/TProcessForm.h"

#include "editor/TEditFields.h"
#include "session/TSaveResult.h"
#include "session/TSubdivisionSession.h"
#include "workspace/EditorTableModel.h"
#include "workspace/MessageListModel.h"

#include <QAction>
#include <QCloseEvent>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

TSubdivisionForm::TSubdivisionForm(SqliteConnection &connection, SqliteConnection &classifier, RowClipboard &clipBoard,
                                   const TReferenceData &reference, TProcessForm &progress, ProgramSettings settings,
                                   QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TSubdivisionForm>()),
      m_session(std::make_unique<TSubdivisionSession>(connection, clipBoard, reference)), m_progress(progress),
      m_settings(std::move(settings)),
      m_activityForm(new TActivitySelectForm(this)), m_captionTimer(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_activityForm->setNames(reference.activityNames);
    // The named list's six buttons need about 1,100 pixels in one line: on a narrower screen they
    // wrap instead of pushing the window past the screen's edge.
    FlowLayout::replace(ui->namButtons, ui->pNameListLayout);
    // The member is set to null once FlowLayout::replace has run, so nothing later reaches the
    // replaced layout through ui.
    ui->namButtons = nullptr;
    setUpTables(classifier);
    setUpMessageList();
    connectGeneralData();
    connectButtons();
    // The timer ticks once a second, and captionTimerTick counts the ticks.
    m_captionTimer->setInterval(1000);
    connect(m_captionTimer, &QTimer::timeout, this, &TSubdivisionForm::captionTimerTick);
    ui->splitErrors->setStretchFactor(0, 5);
    ui->splitErrors->setStretchFactor(1, 1);
    AbbreviationHints::install(this);
}

TSubdivisionForm::~TSubdivisionForm()
{
    // The models read the session's tables: they go first.
    delete m_positions;
    delete m_nameList;
    delete m_messages;
}

void TSubdivisionForm::setUpTables(SqliteConnection &classifier)
{
    m_positions = new EditorTableModel(*m_session, m_session->positions());
    m_nameList = new EditorTableModel(*m_session, m_session->nameList());
    EditorTableModel::pair(*m_positions, *m_nameList);
    ui->tPosition->setEditorModel(m_positions, 2);
    ui->tNameList->setEditorModel(m_nameList, 3);
    // Each view gets its own delegate, parented to the view. The lambda captures the view, so one
    // handler serves both tables' context menus.
    for (EditorTableView *view : {ui->tPosition, ui->tNameList}) {
        view->setItemDelegate(new EditorCellDelegate(*m_session, classifier, view));
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &position) { tableMenuRequested(view, position); });
        // Every edit changes the counts, the messages and the other table's derived cells.
        connect(view->model(), &QAbstractItemModel::dataChanged, this, &TSubdivisionForm::showMessagesAndStatistics);
    }
    connect(ui->tNameList, &EditorTableView::addPeriodRequested, this, &TSubdivisionForm::bNamAddPeriodClick);
    // Ctrl+Z anywhere on the tables' tab; an open cell editor takes its own Ctrl+Z first.
    m_undoAction = new QAction(QStringLiteral("Отменить"), this);
    m_undoAction->setObjectName(QStringLiteral("aUndo"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_undoAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ui->TabSheet2->addAction(m_undoAction);
    connect(m_undoAction, &QAction::triggered, this, &TSubdivisionForm::undoClick);
}

void TSubdivisionForm::setUpMessageList()
{
    m_messages = new MessageListModel(m_session->messages());
    ui->lErrors->setModel(m_messages);
    ui->lErrors->setItemDelegate(new MessageItemDelegate(ui->lErrors));
    ui->lErrors->setUniformItemSizes(true);
    ui->lErrors->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(ui->lErrors, &QListView::clicked, this, &TSubdivisionForm::errorListClick);
    connect(ui->lErrors, &QListView::activated, this, &TSubdivisionForm::errorListClick);
    // Each newly inserted message is scrolled into view.
    connect(m_messages, &QAbstractItemModel::rowsInserted, ui->lErrors, [this] { ui->lErrors->scrollToBottom(); });
}

QList<QLineEdit *> TSubdivisionForm::dateEdits() const
{
    return {ui->fNav1Beg, ui->fNav1End, ui->fNav2Beg, ui->fNav2End, ui->fOt1Beg, ui->fOt1End,
            ui->fOt2Beg,  ui->fOt2End,  ui->fAttest,  ui->fSpec};
}

QList<QLineEdit *> TSubdivisionForm::fieldEdits() const
{
    // Each edit's objectName is its key in the session's fields, both in showFields and in
    // fieldEdited, so renaming a widget in the form changes the key.
    return QList<QLineEdit *>{ui->fNum,         ui->fName,          ui->fDiscription,       ui->fAddress,
                              ui->fMName,       ui->fMDiscription,  ui->fSectionName,       ui->fSectionDiscription}
           + dateEdits();
}

void TSubdivisionForm::connectGeneralData()
{
    for (QLineEdit *edit : fieldEdits()) {
        connect(edit, &QLineEdit::textEdited, this, &TSubdivisionForm::fieldEdited);
        // fNum and fName are left out of EnterKeyFilter::moveOnEnter.
        if (edit != ui->fNum && edit != ui->fName)
            EnterKeyFilter::moveOnEnter(edit);
    }
    EnterKeyFilter::moveOnEnter(ui->bActivitySettings);
    connect(ui->bActivitySettings, &QPushButton::clicked, this, &TSubdivisionForm::bActivitySettingsClick);
    connect(ui->fNavClear, &QPushButton::clicked, this, &TSubdivisionForm::fNavClearClick);
    connect(ui->fOtClear, &QPushButton::clicked, this, &TSubdivisionForm::fOtClearClick);
    connect(ui->bAttestClear, &QPushButton::clicked, this, [this] {
        ui->fAttest->clear();
        // clear() does not emit textEdited, so the signal is emitted by hand to send the empty
        // value through fieldEdited to the session. The clear handlers below do the same.
        emit ui->fAttest->textEdited(ui->fAttest->displayText());
    });
    connect(ui->bSpecClear, &QPushButton::clicked, this, [this] {
        ui->fSpec->clear();
        emit ui->fSpec->textEdited(ui->fSpec->displayText());
    });
    connect(ui->cbCheck, &QCheckBox::clicked, this, &TSubdivisionForm::cbCheckClick);
    ui->lWarning->installEventFilter(this);
    connect(ui->lCalcAutoFact, &QLabel::linkActivated, this, &TSubdivisionForm::lCalcAutoFactClick);
}

void TSubdivisionForm::connectButtons()
{
    connect(ui->bSave, &QPushButton::clicked, this, &TSubdivisionForm::bSaveClick);
    connect(ui->bSaveOnly, &QPushButton::clicked, this, &TSubdivisionForm::bSaveOnlyClick);
    connect(ui->bCancel, &QPushButton::clicked, this, &TSubdivisionForm::bCancelClick);
    connect(ui->bPosAddString, &QPushButton::clicked, this, &TSubdivisionForm::bPosAddStringClick);
    connect(ui->bPosDelString, &QPushButton::clicked, this, &TSubdivisionForm::bPosDelStringClick);
    connect(ui->bNamAddEmpl, &QPushButton::clicked, this, &TSubdivisionForm::bNamAddEmplClick);
    connect(ui->bNamAddPeriod, &QPushButton::clicked, this, &TSubdivisionForm::bNamAddPeriodClick);
    connect(ui->bNamDelEmpl, &QPushButton::clicked, this, &TSubdivisionForm::bNamDelEmplClick);
    connect(ui->bNamClear, &QPushButton::clicked, this, &TSubdivisionForm::bNamClearClick);
    connect(ui->bPeriodUpdate, &QPushButton::clicked, this, &TSubdivisionForm::bPeriodUpdateClick);
    connect(ui->bEmplFind, &QPushButton::clicked, this, &TSubdivisionForm::bEmplFindClick);
    connect(ui->bFindNext, &QPushButton::clicked, this, &TSubdivisionForm::bFindNextClick);
    for (QLineEdit *edit : {ui->eFindSnils, ui->eFindFam, ui->eFindNam})
        connect(edit, &QLineEdit::textEdited, this, &TSubdivisionForm::searchFieldEdited);
    connect(ui->cbFindProf, &QComboBox::textActivated, this, &TSubdivisionForm::searchFieldEdited);
}

// --- opening ---------------------------------------------------------------------------------

void TSubdivisionForm::prepareSubdivToOpen(const TTheList &list, const QString &caption, int subdivId,
                                           int selectedEmpl, int selectedPeriod)
{
    // The session's switches are read from the program settings at each opening.
    m_session->prepareSubdivToOpen(list, subdivId, selectedEmpl, selectedPeriod, TSubdivisionSession::Switches::of(m_settings));
    setWindowTitle(caption);
}

TFieldCheckResult TSubdivisionForm::loadSubdivision()
{
    // While m_showing is set, fieldEdited ignores any textEdited raised as the session is shown.
    m_showing = true;
    const TFieldCheckResult loaded = m_session->show(m_progress);
    showSession();
    m_progress.finish();
    m_showing = false;
    return loaded;
}

// As large as its rows of buttons want, centred on the desktop and never larger than it, so that
// on a small laptop screen the buttons at the foot stay reachable. Done when the layout has settled on the tab being opened, before the
// window appears.
void TSubdivisionForm::showEvent(QShowEvent *event)
{
    // Only a show the program requested fits the window. A show coming from the window system,
    // such as a restore, keeps the user's size and position.
    if (!event->spontaneous())
        fitOnScreen();
    QDialog::showEvent(event);
}

// The title bar and borders count: the whole frame, not only the window's inside, has to fit.
// Before the window was first shown its frame is unknown; the style's title bar and frame width
// stand in for it.
void TSubdivisionForm::fitOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // frameGeometry minus size is the border and title bar. Before the first show the two sizes
    // are equal and frame is empty.
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty()) {
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        frame = QSize(2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 2 * border);
    }
    // Example: sizeHint 1200×800, available 1366×728, frame 16×38. The size is bounded to 1350×690
    // and becomes 1200×690.
    resize(size().expandedTo(sizeHint()).boundedTo(available.size() - frame));
    const QSize outer = size() + frame;
    // Continuing the example, the outer size is 1216×728, so the window moves to (75, 0) from the
    // available area's corner.
    move(available.topLeft() + QPoint((available.width() - outer.width()) / 2, (available.height() - outer.height()) / 2));
}

int TSubdivisionForm::openModal()
{
    const TFieldCheckResult loaded = loadSubdivision();
    if (!loaded.ok())
        QTimer::singleShot(0, this, [this, loaded] {
            QMessageBox::critical(this, windowTitle(), loaded.message);
            ui->pcSubdiv->setCurrentIndex(0);
            if (auto *field = findChild<QWidget *>(loaded.focus))
                field->setFocus();
        });
    return exec();
}

void TSubdivisionForm::showSession()
{
    m_timerSec = 0;
    m_captionTimer->stop();
    ui->bSaveOnly->setText(QStringLiteral("Сохранить"));
    publishChanges();
    showFields();
    showSwitches();
    showSearchPanel(false);
    // A currSubdivId of -1 means a new subdivision, which gets the first tab and the number field
    // focused. An existing one gets the second tab and the positions table.
    const bool isNew = m_session->currSubdivId() == -1;
    ui->pcSubdiv->setCurrentIndex(isNew ? 0 : 1);
    // Table rows count from 1, so (1, 1) is the first data row.
    ui->tPosition->setCurrentTableCell(1, 1);
    ui->tNameList->setCurrentTableCell(m_session->selectedNameListRow(), 1);
    (isNew ? static_cast<QWidget *>(ui->fNum) : ui->tPosition)->setFocus();
}

void TSubdivisionForm::showFields()
{
    const TEditFields &fields = m_session->fields();
    for (QLineEdit *edit : fieldEdits())
        edit->setText(fields.value(edit->objectName()));
    ui->lSection->setText(ui->fSectionName->text());
    ui->fActivityType->setText(m_session->selActivityType().join(QLatin1Char(' ')));
}

void TSubdivisionForm::showSwitches()
{
    ui->cbCheck->setChecked(m_session->checkBeforeSave());
    // The warning label is visible exactly when checking before save is off.
    ui->lWarning->setVisible(!m_session->checkBeforeSave());
    ui->lInfo->setVisible(m_session->autoFactShown());
    ui->lCalcAutoFact->setVisible(m_session->autoFactShown());
}

// After any call on the session: both tables, the messages and the counts show what it changed.
void TSubdivisionForm::publishChanges()
{
    m_positions->publishChanges();
    m_nameList->publishChanges();
    m_messages->publishChanges();
    showStatistics();
}

void TSubdivisionForm::showMessagesAndStatistics()
{
    m_messages->publishChanges();
    showStatistics();
}

void TSubdivisionForm::showStatistics()
{
    const TSubdivisionSession::Summary summary = m_session->summary();
    ui->lStatPositionCount->setText(QString::number(summary.positions));
    ui->lStatStaffCount->setText(summary.staff);
    ui->lStatEmplCount->setText(QString::number(summary.employees));
    ui->lStatErrorsCount->setText(QString::number(summary.errors));
}

// --- general data ----------------------------------------------------------------------------

void TSubdivisionForm::fieldEdited()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    // A missing sender, or a change made while showing, is not sent to the session.
    if (!edit || m_showing)
        return;
    m_session->setField(edit->objectName(), edit->displayText());
    if (edit == ui->fSectionName)
        ui->lSection->setText(edit->text());
    publishChanges();
}

void TSubdivisionForm::bActivitySettingsClick()
{
    // The dialog is refilled from the session each time it opens. Cancel leaves the session's
    // selection as it was.
    m_activityForm->filllstAll(m_session->activityTypes());
    for (const QString &kind : m_session->selActivityType())
        m_activityForm->selectActivity(kind);
    if (m_activityForm->exec() != QDialog::Accepted)
        return;
    m_session->setSelActivityType(m_activityForm->getlstSelected());
    ui->fActivityType->setText(m_activityForm->getSelectedAsString());
}

void TSubdivisionForm::fNavClearClick()
{
    for (QLineEdit *edit : {ui->fNav1Beg, ui->fNav1End, ui->fNav2Beg, ui->fNav2End}) {
        edit->clear();
        emit edit->textEdited(edit->displayText());
    }
}

void TSubdivisionForm::fOtClearClick()
{
    for (QLineEdit *edit : {ui->fOt1Beg, ui->fOt1End, ui->fOt2Beg, ui->fOt2End}) {
        edit->clear();
        emit edit->textEdited(edit->displayText());
    }
}

bool TSubdivisionForm::ask(const QString &question)
{
    return QMessageBox::question(this, windowTitle(), question, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel)
           == QMessageBox::Ok;
}

void TSubdivisionForm::cbCheckClick(bool checked)
{
    // Unticking is confirmed first, and an answer other than Ok re-ticks the box without calling
    // the session. Ticking needs no question.
    if (!checked
        && QMessageBox::warning(this, windowTitle(), TSubdivisionSession::switchOffQuestion(),
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
               != QMessageBox::Ok) {
        ui->cbCheck->setChecked(true);
        return;
    }
    const TFieldCheckResult result = m_session->setCheckBeforeSave(checked);
    showSwitches();
    publishChanges();
    // The switches and tables are refreshed even when the session reports a failure.
    if (!result.ok())
        QMessageBox::critical(this, windowTitle(), result.message);
}

void TSubdivisionForm::lWarningClick()
{
    if (!ask(TSubdivisionSession::switchOnQuestion()))
        return;
    // Turning checks back on from the warning label is also stored in the form's m_settings.
    m_settings.setCheckBeforeSaveSub(true);
    cbCheckClick(true);
}

void TSubdivisionForm::lCalcAutoFactClick()
{
    if (!ask(TSubdivisionSession::recalcFactQuestion()))
        return;
    m_session->recalcFact();
    publishChanges();
}

bool TSubdivisionForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lWarning && event->type() == QEvent::MouseButtonRelease) {
        lWarningClick();
        // The release is consumed, so the label does nothing else with it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// --- saving and closing ----------------------------------------------------------------------

// "Сохранить и закрыть" and "Сохранить": refusals are shown and keep the window open with all
// that was typed; warnings alone are saved after the user agrees.
bool TSubdivisionForm::save(bool keepOpen)
{
    ui->pcSubdiv->setCurrentIndex(1);
    bool confirmed = false;
    while (true) {
        TSaveResult result;
        {
            ProgressShown shown(m_progress, QStringLiteral("Проверка корректности заполнения данных..."), 4);
            // ProgressShown lives only for the session's save call, so the progress ends before
            // publishChanges and any question or message.
            result = keepOpen ? m_session->saveOnly(confirmed, m_progress) : m_session->save(confirmed, m_progress);
        }
        publishChanges();
        // Confirmation is asked at most once. The second pass runs with confirmed set, and a
        // Cancel answer hands the Confirm result on to answerSaveResult.
        if (result.status == TSaveResult::Confirm && !confirmed && ask(result.message)) {
            confirmed = true;
            continue;
        }
        return answerSaveResult(result, keepOpen);
    }
}

bool TSubdivisionForm::answerSaveResult(TSaveResult &result, bool keepOpen)
{
    if (result.status == TSaveResult::Refused) {
        QMessageBox::critical(this, windowTitle(), result.message);
        // result.focus names a child widget. When such a widget is found, the first tab is shown
        // and the widget gets the focus.
        if (auto *field = result.focus.isEmpty() ? nullptr : findChild<QWidget *>(result.focus)) {
            ui->pcSubdiv->setCurrentIndex(0);
            field->setFocus();
        }
    }
    if (!result.saved())
        return false;
    if (keepOpen) {
        ui->bSaveOnly->setText(QStringLiteral("Успешно сохранено"));
        m_timerSec = 0;
        m_captionTimer->start();
    }
    return true;
}

void TSubdivisionForm::captionTimerTick()
{
    // m_timerSec counts ticks: the sixth tick, about six seconds after start, restores the
    // caption. Every successful save resets the count to 0.
    if (++m_timerSec < 6)
        return;
    m_captionTimer->stop();
    m_timerSec = 0;
    ui->bSaveOnly->setText(QStringLiteral("Сохранить"));
}

void TSubdivisionForm::bSaveClick()
{
    if (save(false))
        finishClosing(QDialog::Accepted);
}

void TSubdivisionForm::bSaveOnlyClick()
{
    save(true);
}

void TSubdivisionForm::bCancelClick()
{
    if (askUnsavedChanges())
        finishClosing(m_session->needUpdate() ? QDialog::Accepted : QDialog::Rejected);
}

// Escape and the window's close button close as "Закрыть" does.
void TSubdivisionForm::reject()
{
    bCancelClick();
}

void TSubdivisionForm::closeEvent(QCloseEvent *event)
{
    // The close is ignored here. The window closes only through finishClosing, which calls done.
    event->ignore();
    bCancelClick();
}

// Typed data is never dropped without the user's answer: saved (and closed when the save
// succeeds), dropped, or kept in the open window.
bool TSubdivisionForm::askUnsavedChanges()
{
    // Open cell editors are committed first, so their text counts as an unsaved change.
    ui->tPosition->closeOpenEditor();
    ui->tNameList->closeOpenEditor();
    if (!m_session->hasUnsavedChanges())
        return true;
    switch (QMessageBox::question(this, windowTitle(), TSubdivisionSession::unsavedChangesQuestion(),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        if (save(false))
            finishClosing(QDialog::Accepted);
        // Returns false in both cases. After a successful save finishClosing has already closed
        // the window, and a failed save keeps it open, so the caller must not close it again.
        return false;
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void TSubdivisionForm::finishClosing(int result)
{
    m_captionTimer->stop();
    // The session is closed and the views are refreshed before done ends exec.
    m_session->close();
    publishChanges();
    QDialog::done(result);
}
