// The main window's menu and tool bar.
#include "mainwindow/TMainForm.h"
#include "ui_TMainForm.h"

#include "widgets/EnterKeyFilter.h"
#include "app/ThemeIcon.h"

#include "submissions/CorrectionCommands.h"
#include "submissions/SubmissionsDialog.h"

#include "workspace/ListYearMenu.h"
#include "workspace/MainWindowModel.h"
#include "workspace/ViewOnlyCommands.h"

#include <QAbstractSpinBox>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

namespace {
// Adds a captioned action to the menu and gives it an object name, which is how later code finds
// it: createToolBar looks up "miOpenFile", "miSave" and "miHelp" with findChild, and applyViewOnly
// decides by object name whether an action stays enabled. With the default empty shortcut the
// action gets no key.
QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}
}

// Builds the five top-level menus in order (Действия, Перечень, Печать, Поиск, Программа) and
// connects each action to its handler. It must run before createToolBar, because the tool bar
// reuses the miOpenFile, miSave and miHelp actions found here by name. It must also run before the
// F10 shortcut fires, because that shortcut opens whichever menu comes first.
void TMainForm::createMenus()
{
    QMenu *actions = menuBar()->addMenu(QStringLiteral("&Действия"));
    actions->setObjectName(QStringLiteral("miActions"));
    QAction *save = addItem(actions, "miSave", QStringLiteral("&Сохранить Перечень в файле xml"), QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction *open = addItem(actions, "miOpenFile", QStringLiteral("&Загрузить Перечень из файла xml"), QKeySequence(Qt::CTRL | Qt::Key_L));
    actions->addSeparator();
    QAction *fromIS = addItem(actions, "miLoadFromIS", QStringLiteral("Загрузить поименный список из &ИС"));
    QAction *fromFile = addItem(actions, "miLoadFromFile", QStringLiteral("Загрузить поименный список из &файла"));
    QAction *fromTable = addItem(actions, "miLoadFromTable", QStringLiteral("Загрузить поименный список из &электронной таблицы..."));
    QAction *fromList = addItem(actions, "miLoadFromOtherList", QStringLiteral("Загрузить поименный список из &другого Перечня..."));
    actions->addSeparator();
    QAction *repair = addItem(actions, "miRepairBasis", QStringLiteral("Исправить &коды оснований льгот..."));
    actions->addSeparator();
    QAction *exit = addItem(actions, "miExit", QStringLiteral("&Выход"));
    // Only save and open get tool tips and icons here, because these actions are also placed on
    // the tool bar. There, createToolBar copies each tool tip into the button's accessible name.
    save->setToolTip(QStringLiteral("Сохранить Перечень в файле xml"));
    open->setToolTip(QStringLiteral("Загрузить Перечень из файла xml"));
    save->setIcon(ThemeIcon::get("document-save", QStyle::SP_DialogSaveButton));
    open->setIcon(ThemeIcon::get("document-open", QStyle::SP_DialogOpenButton));
    connect(save, &QAction::triggered, this, &TMainForm::miSaveClick);
    connect(open, &QAction::triggered, this, &TMainForm::miOpenFileClick);
    connect(repair, &QAction::triggered, this, &TMainForm::miRepairBasisClick);
    connect(fromIS, &QAction::triggered, this, &TMainForm::miLoadFromISClick);
    connect(fromFile, &QAction::triggered, this, &TMainForm::miLoadFromFileClick);
    // Passing an empty file name makes loadNameListFromTable ask for the spreadsheet with a file
    // dialog. miOpenFileClick passes a name instead, so that path skips the dialog.
    connect(fromTable, &QAction::triggered, this, [this] { loadNameListFromTable(QString()); });
    connect(fromList, &QAction::triggered, this, &TMainForm::miLoadFromOtherListClick);
    // Exit goes through QWidget::close, so it takes the same close path as closing the window by
    // its frame.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu *list = menuBar()->addMenu(QStringLiteral("&Перечень"));
    list->setObjectName(QStringLiteral("miList"));
    m_saveGeneral = addItem(list, "miSaveGeneral", QStringLiteral("&Сохранить общие данные о Перечне"), QKeySequence(Qt::Key_F2));
    connect(m_saveGeneral, &QAction::triggered, this, &TMainForm::saveGeneralData);
    QMenu *newList = list->addMenu(QStringLiteral("&Начать заполнение нового Перечня"));
    newList->setObjectName(QStringLiteral("miNewList"));
    connect(addItem(newList, "miNewYear", QStringLiteral("Для &нового отчетного периода...")), &QAction::triggered, this,
            &TMainForm::miNewYearClick);
    connect(addItem(newList, "miAddOrg", QStringLiteral("Для &другой организации")), &QAction::triggered, this,
            &TMainForm::miAddOrgClick);
    // rebuildListMenu relies on both members kept here. It deletes every action of m_listMenu
    // except m_chooseFromList and inserts the per-list entries above it, so "Выбрать из списка..."
    // always stays last.
    m_listMenu = list->addMenu(QStringLiteral("&Выбрать Перечень для редактирования"));
    m_listMenu->setObjectName(QStringLiteral("miSelectList"));
    m_chooseFromList = addItem(m_listMenu, "miChangeOrg", QStringLiteral("Выбрать из списка..."), QKeySequence(Qt::Key_F4));
    connect(m_chooseFromList, &QAction::triggered, this, &TMainForm::miChangeOrgClick);
    connect(addItem(list, "miDelOrg", QStringLiteral("&Удалить Перечень")), &QAction::triggered, this,
            &TMainForm::miDelOrgClick);
    list->addSeparator();
    connect(addItem(list, "miMakeCorrecting", QStringLiteral("Создать &корректирующий Перечень...")), &QAction::triggered,
            this, &TMainForm::miMakeCorrectingClick);
    // The comparison and the submissions window are built on the stack each time the action fires,
    // so no state is kept between uses. The comparison works on the list that getOrg() returns for
    // what is shown at that moment.
    connect(addItem(list, "miCompareSubmitted", QStringLiteral("Сравнить со с&данным...")), &QAction::triggered, this,
            [this] { CorrectionCommands(this, db(), m_model->programFolder(), *m_protocol, *m_progress).compare(getOrg()); });
    connect(addItem(list, "miSubmissions", QStringLiteral("Сданные &Перечни...")), &QAction::triggered, this,
            [this] { SubmissionsDialog(m_model->programFolder(), this).exec(); });

    QMenu *print = menuBar()->addMenu(QStringLiteral("Пе&чать"));
    print->setObjectName(QStringLiteral("miPrint"));
    connect(addItem(print, "miPrintList", QStringLiteral("Печатать &Перечень"), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &TMainForm::miPrintListClick);
    connect(addItem(print, "miPrintNameList", QStringLiteral("Печатать по&именный список"), QKeySequence(Qt::CTRL | Qt::Key_R)),
            &QAction::triggered, this, &TMainForm::miPrintNameListClick);
    connect(addItem(print, "miReportList", QStringLiteral("Печатать &отчет по Перечню")), &QAction::triggered, this,
            &TMainForm::miPrintReportClick);
    connect(addItem(print, "miReportNameList", QStringLiteral("Печатать отчет по поименному &списку")),
            &QAction::triggered, this, &TMainForm::miPrintNameListReportClick);
    QMenu *search = menuBar()->addMenu(QStringLiteral("По&иск"));
    search->setObjectName(QStringLiteral("miSearch"));
    connect(addItem(search, "miFindEmpl", QStringLiteral("Поиск &работника..."), QKeySequence(Qt::CTRL | Qt::Key_F)),
            &QAction::triggered, this, &TMainForm::miFindEmplClick);
    connect(addItem(search, "miToPension", QStringLiteral("&Уходящие на пенсию...")), &QAction::triggered, this,
            &TMainForm::miToPensionClick);

    QMenu *program = menuBar()->addMenu(QStringLiteral("П&рограмма"));
    program->setObjectName(QStringLiteral("miProgram"));
    connect(addItem(program, "miParams", QStringLiteral("&Параметры...")), &QAction::triggered, this, &TMainForm::miParamsClick);
    connect(addItem(program, "miUpdateReference", QStringLiteral("&Обновить справочники...")), &QAction::triggered, this,
            &TMainForm::miUpdateReferenceClick);
    connect(addItem(program, "miAbout", QStringLiteral("О про&грамме...")), &QAction::triggered, this, &TMainForm::miAboutClick);
    // QKeySequence::HelpContents uses the platform's standard help key rather than a fixed key.
    QAction *help = addItem(program, "miHelp", QStringLiteral("Помо&щь"), QKeySequence::HelpContents);
    help->setToolTip(QStringLiteral("Помощь по программе"));
    help->setIcon(ThemeIcon::get("help-contents", QStyle::SP_DialogHelpButton));
    connect(help, &QAction::triggered, this, &TMainForm::miHelpClick);
    connect(addItem(program, "MnISaveCurrentLog", QStringLiteral("Сохранить текущий &лог")), &QAction::triggered, this,
            &TMainForm::MnISaveCurrentLogClick);

    // F10 opens the first menu, so that every command is reached from the keyboard.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // constFirst needs a non-empty list of menu bar actions, and the five menus added above
    // guarantee one. The shortcut is parented to the window, so it lives exactly as long as the
    // window does.
    connect(menuKey, &QShortcut::activated, this, [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
}

// Lays out the tool bar in separated groups: file, printing, reports, wizard, subdivision, search
// and help. The open, save and help buttons reuse the menu actions, so enabling or disabling one
// of those actions affects both the menu item and the button. The function also wires every route
// into subdivision editing to the same slots. It ends by hiding separators around groups that have
// no visible button.
void TMainForm::createToolBar()
{
    m_toolBar = addToolBar(QStringLiteral("Панель инструментов"));
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setMovable(false);
    // Creates an action that lives only on the tool bar. Its icon is looked up by theme name with
    // a QStyle pixmap as the fallback, and the hint serves as both text and tool tip. The object
    // name is the one applyViewOnly checks.
    auto tool = [this](const char *name, const QString &hint, const char *icon, QStyle::StandardPixmap fallback) {
        QAction *action = m_toolBar->addAction(ThemeIcon::get(icon, fallback), hint);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        return action;
    };
    // findChild searches the window's descendants recursively, which includes actions owned by the
    // menus. This only works after createMenus has named them.
    m_toolBar->addAction(findChild<QAction *>(QStringLiteral("miOpenFile")));
    m_toolBar->addAction(findChild<QAction *>(QStringLiteral("miSave")));
    m_toolBar->addSeparator();
    QAction *printList = tool("tbPrintList", QStringLiteral("Печатать Перечень"), "document-print", QStyle::SP_FileIcon);
    QAction *printNames = tool("tbPrintNameList", QStringLiteral("Печатать поименный список"), "document-print-preview",
                               QStyle::SP_FileDialogDetailedView);
    m_toolBar->addSeparator();
    QAction *report1 = tool("tbReportList", QStringLiteral("Печатать отчет по Перечню"), "x-office-spreadsheet",
                            QStyle::SP_FileDialogContentsView);
    QAction *report2 = tool("tbReportNameList", QStringLiteral("Печатать отчет по поименному списку"), "x-office-document",
                            QStyle::SP_FileDialogListView);
    m_toolBar->addSeparator();
    QAction *wizard = tool("tbWizard", QStringLiteral("Заполнение Перечня при помощи мастера"), "system-run",
                           QStyle::SP_CommandLink);
    connect(wizard, &QAction::triggered, this, &TMainForm::runWizard);
    m_toolBar->addSeparator();
    QAction *newSubdiv = tool("tbNewSubdiv", QStringLiteral("Добавить подразделение"), "list-add", QStyle::SP_FileDialogNewFolder);
    QAction *editSubdiv = tool("tbEditSubdiv", QStringLiteral("Редактировать информацию о подразделении"), "document-edit",
                               QStyle::SP_FileDialogInfoView);
    QAction *delSubdiv = tool("tbDelSubdiv", QStringLiteral("Удалить подразделение"), "list-remove", QStyle::SP_TrashIcon);
    connect(delSubdiv, &QAction::triggered, this, &TMainForm::bDelSubdivClick);
    connect(newSubdiv, &QAction::triggered, this, &TMainForm::bNewSubdivClick);
    connect(editSubdiv, &QAction::triggered, this, &TMainForm::bEditSubdivClick);
    // The tool buttons, the push buttons on the page, a double-click in the grid and Enter in the
    // grid all reach the same two slots. Because of that, every way of editing passes through the
    // view-only and confirmation checks in bEditSubdivClick.
    connect(ui->bNewSubdiv, &QPushButton::clicked, this, &TMainForm::bNewSubdivClick);
    connect(ui->bEditSubdiv, &QPushButton::clicked, this, &TMainForm::bEditSubdivClick);
    connect(ui->SubdivDBGrid, &QAbstractItemView::doubleClicked, this, &TMainForm::bEditSubdivClick);
    EnterKeyFilter::runOnEnter(ui->SubdivDBGrid, [this] { bEditSubdivClick(); });
    // The search forms emit employeeChosen through a queued connection, so the subdivision editor
    // opens on the chosen employee only after the search window has closed.
    connect(this, &TMainForm::employeeChosen, this, &TMainForm::openSubdivisionEditor);
    m_toolBar->addSeparator();
    QAction *find = tool("tbFindEmpl", QStringLiteral("Поиск работника по организации"), "edit-find",
                         QStyle::SP_FileDialogContentsView);
    connect(find, &QAction::triggered, this, &TMainForm::miFindEmplClick);
    m_toolBar->addSeparator();
    m_toolBar->addAction(findChild<QAction *>(QStringLiteral("miHelp")));
    m_subdivisionTools = {newSubdiv, editSubdiv, delSubdiv};
    connect(printList, &QAction::triggered, this, &TMainForm::miPrintListClick);
    connect(printNames, &QAction::triggered, this, &TMainForm::miPrintNameListClick);
    connect(report1, &QAction::triggered, this, &TMainForm::miPrintReportClick);
    connect(report2, &QAction::triggered, this, &TMainForm::miPrintNameListReportClick);
    // widgetForAction returns the button that shows each action. Separators are skipped even
    // though they have widgets too. Each button's accessible name comes from its tool tip. The
    // three shared actions keep their menu names, so only their buttons are renamed tbOpen, tbSave
    // and tbHelp, giving them names distinct from the menu items.
    for (QAction *action : m_toolBar->actions()) {
        if (QWidget *button = m_toolBar->widgetForAction(action); button && !action->isSeparator()) {
            button->setAccessibleName(action->toolTip());
            if (action->objectName() == QStringLiteral("miOpenFile"))
                button->setObjectName(QStringLiteral("tbOpen"));
            else if (action->objectName() == QStringLiteral("miSave"))
                button->setObjectName(QStringLiteral("tbSave"));
            else if (action->objectName() == QStringLiteral("miHelp"))
                button->setObjectName(QStringLiteral("tbHelp"));
        }
    }
    // The initial visibility of the actions is applied at once, so a group that starts fully
    // hidden leaves no stray separator.
    syncToolBarSeparators();
}

// A separator shows only between two visible groups of buttons, so hidden groups leave no gaps.
void TMainForm::syncToolBarSeparators()
{
    // The early return lets this be called before createToolBar has made the tool bar.
    if (!m_toolBar)
        return;
    const QList<QAction *> actions = m_toolBar->actions();
    // True once a visible button has been seen since the last separator that was shown.
    bool buttonBefore = false;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QAction *action = actions[i];
        if (!action->isSeparator()) {
            buttonBefore = buttonBefore || action->isVisible();
            continue;
        }
        bool buttonAfter = false;
        // Scans forward only up to the next separator, so each separator looks at the group that
        // follows it and nothing further.
        for (qsizetype j = i + 1; j < actions.size() && !actions[j]->isSeparator(); ++j)
            buttonAfter = buttonAfter || actions[j]->isVisible();
        // Example with three groups A, B and C, where B is hidden: the first separator sees a
        // button before it and none after, so it hides and buttonBefore stays true. The second
        // separator then sees C, so it shows and buttonBefore resets. The result is one separator,
        // between A and C. Each call sets every separator both ways, so calling this again after a
        // visibility change fixes the bar.
        action->setVisible(buttonBefore && buttonAfter);
        // Resetting buttonBefore makes the next separator need a visible button in its own group
        // before it can show.
        if (buttonBefore && buttonAfter)
            buttonBefore = false;
    }
}

// Replaces the per-list entries of the list menu with the lists that ListYearMenu::items returns
// for the registration number shown and currentListId. Deleting an action removes it from the
// menu, and the old separator goes the same way. If no items are returned, only "Выбрать из
// списка..." remains and no separator is added.
void TMainForm::rebuildListMenu()
{
    if (!m_listMenu)
        return;
    for (QAction *action : m_listMenu->actions()) {
        if (action != m_chooseFromList)
            delete action;
    }
    const auto items = ListYearMenu::items(db(), ui->fRegNum->displayText().trimmed(), currentListId);
    if (items.empty())
        return;
    // A QActionGroup is exclusive by default, so only the current list's entry stays checked.
    auto *group = new QActionGroup(m_listMenu);
    for (const ListYearMenu::Item &item : items) {
        auto *action = new QAction(item.caption, m_listMenu);
        action->setCheckable(true);
        action->setChecked(item.current);
        action->setActionGroup(group);
        // The current list's entry gets no object name and no handler, so choosing it only keeps
        // it checked. Every other entry is named "mi" followed by its id (list 42 becomes "mi42")
        // and opens that list through openYearItem.
        if (!item.current) {
            action->setObjectName(QStringLiteral("mi") + QString::number(item.listId));
            // The id is copied into a local so the lambda captures the number by value, not a
            // reference to the loop item.
            const int listId = item.listId;
            connect(action, &QAction::triggered, this, [this, listId] { openYearItem(listId); });
        }
        m_listMenu->insertAction(m_chooseFromList, action);
    }
    // The separator goes between the list entries and the fixed chooser item, and is added only
    // when there are entries.
    m_listMenu->insertSeparator(m_chooseFromList);
}

void TMainForm::miMakeCorrectingClick()
{
    const int listId = CorrectionCommands(this, db(), m_model->programFolder(), *m_protocol, *m_progress).makeCorrecting(getOrg());
    // -1 means no correcting list was made, so the window stays on the list it shows. Otherwise
    // the new list becomes current and is displayed.
    if (listId == -1)
        return;
    currentListId = listId;
    showCurrentList();
}

// While another copy works in the folder this one only looks: the commands that would change
// anything are disabled and the general data can be read and copied but not typed over.
void TMainForm::applyViewOnly()
{
    // Does nothing in normal mode. In view-only mode it marks the title and goes through every
    // QAction under the window, menus and tool bar alike. Any named action that
    // ViewOnlyCommands::allows rejects is disabled; actions with an empty object name are left as
    // they are.
    if (!m_model->viewOnly())
        return;
    setWindowTitle(windowTitle() + ViewOnlyCommands::titleMark());
    for (QAction *action : findChildren<QAction *>()) {
        if (!action->objectName().isEmpty() && !ViewOnlyCommands::allows(action->objectName()))
            action->setEnabled(false);
    }
    // Push buttons are set both ways, so the buttons the rule allows stay enabled. Only widgets
    // under the central widget are touched.
    for (QPushButton *button : ui->centralwidget->findChildren<QPushButton *>())
        button->setEnabled(ViewOnlyCommands::allows(button->objectName()));
    // Line edits and spin boxes become read-only rather than disabled, so their text can still be
    // selected and copied. Combo boxes and check boxes have no read-only mode, so they are
    // disabled instead.
    for (QLineEdit *edit : ui->centralwidget->findChildren<QLineEdit *>())
        edit->setReadOnly(true);
    for (QWidget *choice : ui->centralwidget->findChildren<QComboBox *>())
        choice->setEnabled(false);
    for (QWidget *box : ui->centralwidget->findChildren<QCheckBox *>())
        box->setEnabled(false);
    for (QAbstractSpinBox *field : ui->centralwidget->findChildren<QAbstractSpinBox *>())
        field->setReadOnly(true);
}

// The subdivision editor changes data, so a view-only run says why it does not open.
bool TMainForm::refusedAsViewOnly()
{
    if (!m_model->viewOnly())
        return false;
    // Returns true only after the user has been shown the refusal, so callers return at once
    // without a message of their own. In normal mode it returns false silently.
    QMessageBox::information(this, windowTitle(), ViewOnlyCommands::refusal());
    return true;
}
