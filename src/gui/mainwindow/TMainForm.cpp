/*
 * Runs the main window. The first tab edits one list's general data and its three officials, and
 * the second tab shows that list's subdivisions through SubdivisionTableModel. MainWindowModel
 * owns the database side and the current list id, from which currentListId is initialised. A
 * stored list reaches the widgets through showCurrentList. The widgets are read back through
 * getOrg, which saveGeneralData checks with testMain before the model stores it. A failed check is
 * turned into focus, a drop-down or a dialog by followUpProblem.
 */
#include "mainwindow/TMainForm.h"
#include "ui_TMainForm.h"

#include "widgets/AbbreviationHints.h"
#include "widgets/ColumnWidths.h"
#include "widgets/EnterKeyFilter.h"
#include "mainwindow/TActivitySelectForm.h"
#include "progress/ProtocolWindow.h"
#include "mainwindow/TOfficialForm.h"
#include "mainwindow/TOrgSelect.h"
#include "mainwindow/TPeriodSelectForm.h"
#include "progress/TProcessForm.h"

#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "model/CodeCaption.h"
#include "model/ReportingPeriods.h"
#include "session/ActivityChoice.h"
#include "reference/ReferenceDataLoader.h"
#include "workspace/MainWindowModel.h"
#include "workspace/SubdivisionTableModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>

// An official's name edit on the first tab and the rest of the official, which the official dialog
// edits: nothing is stored before saveGeneralData.
struct TMainForm::OfficialFields
{
    // Officials' posts and phones live only here until saveGeneralData. offId stays -1 for an
    // official not yet stored, and saving copies back the id the model assigned.
    QLineEdit *edit = nullptr;
    int offId = -1;
    QString post;
    QString phone;

    TOfficial official() const { return TOfficial{offId, edit->text(), post, phone}; }
};

TMainForm::TMainForm(TListDBModule &database, TReferenceData &reference, const StatusCallback &status,
                     QWidget *parent)
    : QMainWindow(parent), m_model(std::make_unique<MainWindowModel>(database, reference)),
      currentListId(m_model->currentListId), ui(std::make_unique<Ui::TMainForm>()), m_reference(reference),
      m_director(std::make_unique<OfficialFields>()), m_bossOK(std::make_unique<OfficialFields>()),
      m_bossPK(std::make_unique<OfficialFields>())
{
    ui->setupUi(this);
    // Each official is given its name edit right after setupUi creates the edits. showOfficial and
    // official() dereference it.
    m_director->edit = ui->fBoss;
    m_bossOK->edit = ui->fBossOK;
    m_bossPK->edit = ui->eBossPK;
    // The logger instance is only touched here, and the result is unused.
    TLogger::instance();
    // The temp folder is emptied only when the window is not view-only.
    if (!m_model->viewOnly())
        ProgramDir::emptyTempFolder(m_model->programFolder());
    ReferenceDataLoader::loadMain(m_model->programFolder(), m_reference, status);
    // The count is taken once at start. Exactly one stored list opens directly, and any other
    // count leaves a cleared form.
    m_storedListsAtStart = m_model->storedListCount();

    m_subdivisions = new SubdivisionTableModel(db(), this);
    ui->SubdivDBGrid->setModel(m_subdivisions);
    // Column widths in pixels for the five subdivision columns.
    ColumnWidths::apply(*ui->SubdivDBGrid, {{0, 40}, {1, 270}, {2, 210}, {3, 80}, {4, 80}});
    // Like a cursor over the subdivisions: a shown list always has a current row, so Enter opens it.
    connect(m_subdivisions, &QAbstractItemModel::modelReset, this, [this] {
        if (!ui->SubdivDBGrid->currentIndex().isValid() && m_subdivisions->rowCount() > 0)
            ui->SubdivDBGrid->setCurrentIndex(m_subdivisions->index(0, 0));
    });

    createDialogs();
    createMenus();
    createToolBar();
    fillChoiceLists();
    connectFirstTab();
    AbbreviationHints::install(this);
    applyViewOnly();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    if (m_storedListsAtStart == 1) {
        currentListId = m_model->firstStoredList();
        showCurrentList();
    } else {
        clearListFields();
    }
}

TMainForm::~TMainForm() = default;

SqliteConnection &TMainForm::db() const
{
    return m_model->connection();
}

void TMainForm::setDialogs(TParamForm *paramForm, TAboutBox *aboutBox)
{
    m_paramForm = paramForm;
    m_aboutBox = aboutBox;
}

void TMainForm::createDialogs()
{
    // The dialogs are children of the window, so Qt deletes them together with it.
    m_orgSelect = new TOrgSelect(db(), this);
    m_officialForm = new TOfficialForm(this);
    m_activityForm = new TActivitySelectForm(this);
    m_activityForm->setNames(m_reference.activityNames);
    m_activityHint = ui->fActivityType->toolTip();
    m_periodSelect = new TPeriodSelectForm(this);
    m_progress = new TProcessForm(this);
    m_protocol = new ProtocolWindow(this);
}

// The classifier choices; the chosen texts stay when the classifiers are read anew.
void TMainForm::fillChoiceLists()
{
    const std::pair<QComboBox *, const QStringList *> lists[] = {{ui->cbListType, &m_reference.listTypes},
                                                                 {ui->cbOrgType, &m_reference.orgTypes}};
    for (const auto &[combo, items] : lists) {
        // The chosen text is looked up again in the new items. If it has gone, findText gives -1
        // and nothing is selected.
        const QString chosen = combo->currentText();
        combo->clear();
        combo->addItems(*items);
        combo->setCurrentIndex(combo->findText(chosen));
    }
}

void TMainForm::connectFirstTab()
{
    connect(ui->fYear, &QLineEdit::textChanged, this, &TMainForm::fYearChange);
    connect(ui->cbPeriod, &QComboBox::currentIndexChanged, this, &TMainForm::refreshPeriodCaption);
    connect(ui->chbProgrTotal, &QCheckBox::toggled, this, &TMainForm::refreshPeriodCaption);
    connect(ui->bActivity, &QPushButton::clicked, this, &TMainForm::bActivityClick);
    connect(ui->bBossSettings, &QPushButton::clicked, this, &TMainForm::bBossSettingsClick);
    connect(ui->bBossOKSettings, &QPushButton::clicked, this, &TMainForm::bBossOKSettingsClick);
    connect(ui->bBossPKSettings, &QPushButton::clicked, this, &TMainForm::bBossPKSettingsClick);
    connect(ui->fNavClear, &QPushButton::clicked, this, &TMainForm::fNavClearClick);
    connect(ui->fOtClear, &QPushButton::clicked, this, &TMainForm::fOtClearClick);
    connect(ui->bSave, &QPushButton::clicked, this, &TMainForm::saveGeneralData);
    connect(ui->bClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TMainForm::adaptToShownTab);
    for (QRadioButton *sort : {ui->rbSort1, ui->rbSort2, ui->rbSort3, ui->rbSort4, ui->rbSort5})
        connect(sort, &QRadioButton::clicked, this, &TMainForm::rbSortClick);
    connect(ui->bDelSubdiv, &QPushButton::clicked, this, &TMainForm::bDelSubdivClick);

    // Enter moves on through the first tab, buttons included, as through a paper form.
    for (QWidget *control : ui->TabSheet1->findChildren<QWidget *>()) {
        // Every focusable child of the first tab gets the Enter filter, including buttons.
        if (control->focusPolicy() != Qt::NoFocus)
            EnterKeyFilter::moveOnEnter(control);
    }
}

void TMainForm::setStatus(const QString &text)
{
    ui->lStatusBar->setText(text);
}

QString TMainForm::statusText() const
{
    return ui->lStatusBar->text();
}

int TMainForm::periodCode() const
{
    // The combo index is mapped to the stored period code by MainWindowModel. periodChoice does
    // the reverse in showCurrentList.
    return MainWindowModel::periodCode(ui->cbPeriod->currentIndex());
}

void TMainForm::clearListFields()
{
    // The form goes back to the first tab before the fields are emptied. currentListId -1 marks
    // that no list is shown.
    ui->PageControl1->setCurrentIndex(0);
    adaptToShownTab();
    currentListId = -1;
    // The first list type is chosen when any exist.
    ui->cbListType->setCurrentIndex(ui->cbListType->count() > 0 ? 0 : -1);
    ui->cbCoord->setCurrentIndex(0);
    for (QLineEdit *edit : {ui->eName, ui->fRegNum, ui->fActivityType, ui->fAddress, ui->fNav1Beg, ui->fNav1End,
                            ui->fNav2Beg, ui->fNav2End, ui->fOt1Beg, ui->fOt1End, ui->fOt2Beg, ui->fOt2End})
        edit->clear();
    ui->lName->clear();
    showActivities({});
    ui->cbOrgType->setCurrentIndex(-1);
    ui->cbPeriod->setCurrentIndex(-1);
    ui->chbProgrTotal->setChecked(false);
    for (OfficialFields *official : {m_director.get(), m_bossOK.get(), m_bossPK.get()})
        showOfficial(*official, std::nullopt);
    // The year is proposed from today's date rather than left empty.
    ui->fYear->setText(QString::number(ReportingPeriods::proposedYear(QDate::currentDate())));
    m_subdivisions->showList(-1);
    rebuildListMenu();
}

void TMainForm::showCurrentList()
{
    TLogger &log = TLogger::instance();
    log.AddEntry(QStringLiteral("Попытка загрузки данных перечня на форму"));
    if (currentListId == -1) {
        log.AddEntry(QStringLiteral("Нет id перечня, прекращаем загрузку"));
        return;
    }
    log.AddEntry(QStringLiteral("id загружаемого перечня: ") + QString::number(currentListId));
    m_subdivisions->showList(currentListId);
    log.AddEntry(QStringLiteral("Запрос на подразделения: "));
    // The subdivision query is logged line by line, each line indented by four spaces.
    for (const QString &line : m_subdivisions->statement().split(QLatin1Char('\n')))
        log.AddEntry(QStringLiteral("    ") + line);
    log.AddEntry(QStringLiteral("Найдено подразделений: ") + QString::number(m_subdivisions->rowCount()));
    log.AddEntry(QStringLiteral("Дальнейшая загрузка данных перечня на форму"));

    const TTheList list = m_model->currentList();
    ui->fYear->setText(list.year);
    ui->cbPeriod->setCurrentIndex(MainWindowModel::periodChoice(list.period));
    ui->chbProgrTotal->setChecked(list.isProgrTotal);
    ui->cbListType->setCurrentIndex(ui->cbListType->findText(list.listType));
    // Only accPK 1 selects the second item. getOrg stores the index back, so the values 0 and 1
    // round-trip.
    ui->cbCoord->setCurrentIndex(list.accPK == 1 ? 1 : 0);
    ui->eName->setText(list.name);
    ui->fRegNum->setText(list.num);
    ui->lName->setText(list.num + QLatin1Char(' ') + list.name);
    ui->cbOrgType->setCurrentIndex(ui->cbOrgType->findText(list.orgType));
    ui->fAddress->setText(list.address);
    const std::pair<QLineEdit *, const QString *> dates[] = {
        {ui->fNav1Beg, &list.nav1beg}, {ui->fNav1End, &list.nav1end}, {ui->fNav2Beg, &list.nav2beg},
        {ui->fNav2End, &list.nav2end}, {ui->fOt1Beg, &list.ot1beg},   {ui->fOt1End, &list.ot1end},
        {ui->fOt2Beg, &list.ot2beg},   {ui->fOt2End, &list.ot2end}};
    for (const auto &[edit, value] : dates)
        edit->setText(*value);
    showActivities(list.actTypes);
    showOfficial(*m_director, list.dir);
    showOfficial(*m_bossOK, list.bossOK);
    showOfficial(*m_bossPK, list.bossPK);

    // A loaded list opens on the subdivisions tab, where the general-data save action is hidden.
    ui->PageControl1->setCurrentIndex(1);
    adaptToShownTab();
    m_saveGeneral->setVisible(false);
    rebuildListMenu();
    setStatus(QStringLiteral("Просмотр и редактирование записи о ") + list.name);
    refreshPeriodCaption();
    log.AddEntry(QStringLiteral("Загрузка данных перечня на форму завершена"));
}

void TMainForm::showOfficial(OfficialFields &official, const std::optional<TOfficial> &stored)
{
    // An absent official clears all of its fields and sets offId to -1.
    official.offId = stored ? stored->off_id : -1;
    official.edit->setText(stored ? stored->fio : QString());
    official.post = stored ? stored->post : QString();
    official.phone = stored ? stored->phone : QString();
}

TGeneralData TMainForm::shownGeneralData() const
{
    return TGeneralData::fromList(getOrg());
}

TTheList TMainForm::getOrg() const
{
    TTheList list;
    list.list_id = currentListId;
    list.name = ui->eName->text();
    // The number and the year are taken from displayText and trimmed, while the name and address
    // are taken as typed.
    list.num = ui->fRegNum->displayText().trimmed();
    list.year = ui->fYear->displayText().trimmed();
    list.listType = ui->cbListType->currentText();
    list.accPK = ui->cbCoord->currentIndex();
    list.period = periodCode();
    list.isProgrTotal = ui->chbProgrTotal->isChecked();
    list.orgType = ui->cbOrgType->currentText();
    list.address = ui->fAddress->text();
    // Activity kinds come from selActivityType, which showActivities keeps, not from the field's
    // text.
    list.actTypes = selActivityType;
    // The list's date is always today, in dd.MM.yyyy.
    list.date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    list.setNav1(ui->fNav1Beg->displayText(), ui->fNav1End->displayText());
    list.setNav2(ui->fNav2Beg->displayText(), ui->fNav2End->displayText());
    list.setOt1(ui->fOt1Beg->displayText(), ui->fOt1End->displayText());
    list.setOt2(ui->fOt2Beg->displayText(), ui->fOt2End->displayText());
    list.dir = m_director->official();
    list.bossOK = m_bossOK->official();
    list.bossPK = m_bossPK->official();
    return list;
}

bool TMainForm::isInitialList() const
{
    // Both the first index and that exact text are required.
    return ui->cbListType->currentIndex() == 0 && ui->cbListType->currentText() == QStringLiteral("ИСХОДНЫЙ");
}

bool TMainForm::testMain()
{
    const int page = ui->PageControl1->currentIndex();
    // The check runs with the first tab shown, so the control it focuses is visible. On failure
    // the tab stays on the first page, and on success the previous page returns.
    ui->PageControl1->setCurrentIndex(0);
    const TFieldCheckResult result =
        TGeneralDataCheck(m_reference.listTypes, m_reference.orgTypes).checkFields(shownGeneralData());
    if (!result.ok()) {
        // result.focus is a control's object name, and an empty name focuses nothing.
        if (auto *control = findChild<QWidget *>(result.focus); control && !result.focus.isEmpty())
            control->setFocus();
        QMessageBox::critical(this, windowTitle(), result.message);
        followUpProblem(result.followUp, result.message);
        return false;
    }
    ui->PageControl1->setCurrentIndex(page);
    adaptToShownTab();
    return true;
}

void TMainForm::followUpProblem(GeneralDataFollowUp followUp, const QString &message)
{
    setStatus(QStringLiteral("Сохранить невозможно: ") + message);
    switch (followUp) {
    case GeneralDataFollowUp::DropDownListTypes:
        ui->cbListType->setFocus();
        ui->cbListType->showPopup();
        break;
    case GeneralDataFollowUp::DropDownTradeUnionAgreement:
        ui->cbCoord->setFocus();
        ui->cbCoord->showPopup();
        break;
    case GeneralDataFollowUp::OpenActivityDialog:
        bActivityClick();
        break;
    case GeneralDataFollowUp::DropDownOrgTypes:
        ui->cbOrgType->setFocus();
        ui->cbOrgType->showPopup();
        break;
    case GeneralDataFollowUp::OpenPersonnelHeadDialog:
        bBossOKSettingsClick();
        break;
    case GeneralDataFollowUp::OpenDirectorDialog:
        bBossSettingsClick();
        break;
    case GeneralDataFollowUp::None:
        break;
    }
}

bool TMainForm::saveGeneralData()
{
    if (!testMain())
        return false;
    TTheList list = getOrg();
    // The model returns an empty string on success, or the reason it refused.
    const QString refusal = m_model->saveGeneralData(list, QDate::currentDate());
    if (!refusal.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), refusal);
        setStatus(QStringLiteral("Сохранить невозможно: ") + refusal);
        return false;
    }
    // getOrg always fills all three officials, so their ids from the save can be copied back.
    // Later saves then reuse these ids.
    m_director->offId = list.dir->off_id;
    m_bossOK->offId = list.bossOK->off_id;
    m_bossPK->offId = list.bossPK->off_id;
    m_subdivisions->showList(currentListId);
    rebuildListMenu();
    setStatus(QStringLiteral("Данные сохранены"));
    return true;
}

void TMainForm::fYearChange()
{
    bool whole = false;
    // The caption is refreshed only when the trimmed year parses as a whole number. For example,
    // "19x" is ignored.
    ui->fYear->displayText().trimmed().toInt(&whole);
    if (!whole)
        return;
    refreshPeriodCaption();
}

void TMainForm::refreshPeriodCaption()
{
    const QString caption = ReportingPeriods::getPeriodCaption(ui->fYear->displayText().trimmed(), periodCode(),
                                                               ui->chbProgrTotal->isChecked());
    ui->lPeriod->setText(caption);
    ui->lPeriod2->setText(caption);
}

void TMainForm::bActivityClick()
{
    // The offered kinds are refilled and the current choice re-selected on every opening. Cancel
    // leaves selActivityType unchanged.
    m_activityForm->filllstAll(m_reference.activityTypes);
    for (const QString &kind : selActivityType)
        m_activityForm->selectActivity(kind);
    if (m_activityForm->exec() != QDialog::Accepted)
        return;
    showActivities(m_activityForm->getlstSelected());
}

// The field holds the codes; its hint names them.
void TMainForm::showActivities(const QStringList &kinds)
{
    selActivityType = kinds;
    ui->fActivityType->setText(ActivityChoice::asText(kinds));
    const QString names = CodeCaption::lines(kinds, m_reference.activityNames);
    // The tooltip is the field's original hint, followed by a colon and the kinds' names when any
    // are known.
    ui->fActivityType->setToolTip(m_activityHint + (names.isEmpty() ? QString() : QStringLiteral(":\n") + names));
}

void TMainForm::editOfficial(const QString &caption, OfficialFields &official)
{
    // Only OK writes the dialog's values back. offId is kept, so an edited official stays the same
    // stored record.
    m_officialForm->setOfficial(caption, official.edit->text(), official.post, official.phone);
    if (m_officialForm->exec() != QDialog::Accepted)
        return;
    official.edit->setText(m_officialForm->fio());
    official.post = m_officialForm->post();
    official.phone = m_officialForm->phone();
}

void TMainForm::bBossSettingsClick()
{
    editOfficial(QStringLiteral("Руководитель"), *m_director);
}

void TMainForm::bBossOKSettingsClick()
{
    editOfficial(QStringLiteral("Начальник ОК"), *m_bossOK);
}

void TMainForm::bBossPKSettingsClick()
{
    editOfficial(QStringLiteral("Начальник ПК"), *m_bossPK);
}

void TMainForm::fNavClearClick()
{
    for (QLineEdit *edit : {ui->fNav1Beg, ui->fNav1End, ui->fNav2Beg, ui->fNav2End})
        edit->clear();
}

void TMainForm::fOtClearClick()
{
    for (QLineEdit *edit : {ui->fOt1Beg, ui->fOt1End, ui->fOt2Beg, ui->fOt2End})
        edit->clear();
}

void TMainForm::adaptToShownTab()
{
    // Tab 1 is the subdivisions tab. Its header labels are refreshed from the first tab's current,
    // possibly unsaved, fields.
    const bool subdivisionsTab = ui->PageControl1->currentIndex() == 1;
    if (subdivisionsTab) {
        ui->lName->setText(ui->fRegNum->displayText().trimmed() + QLatin1Char(' ') + ui->eName->text());
        ui->lYear->setText(ui->fYear->displayText().trimmed());
        ui->SubdivDBGrid->setFocus();
    }
    // m_saveGeneral is checked because the action may not exist yet when this runs.
    if (m_saveGeneral)
        m_saveGeneral->setVisible(!subdivisionsTab);
    for (QAction *tool : m_subdivisionTools)
        tool->setVisible(subdivisionsTab);
    syncToolBarSeparators();
}

void TMainForm::rbSortClick()
{
    using Order = SubdivisionOrder;
    const std::pair<QRadioButton *, Order> orders[] = {{ui->rbSort1, Order::ByNumber},
                                                       {ui->rbSort2, Order::ByName},
                                                       {ui->rbSort3, Order::BySection},
                                                       {ui->rbSort4, Order::ByPositions},
                                                       {ui->rbSort5, Order::ByEmployees}};
    // Every checked button among the five sets its order on the subdivision model.
    for (const auto &[button, order] : orders) {
        if (button->isChecked())
            m_subdivisions->setOrder(order);
    }
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // firstShown is emitted on the first show only, and later shows emit nothing.
    if (!m_shown) {
        m_shown = true;
        emit firstShown();
    }
}
