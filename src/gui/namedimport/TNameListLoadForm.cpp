/*
 * Imports a named list from a file. LoadFromIS, LoadFromFile and LoadFromTable each run their
 * reader through load, then refill the subdivision combo and report the reader's messages. The
 * upper grid shows the import's found rows, and the lower grid the rows assigned to the
 * subdivision chosen in the combo. Add and remove pass the selected rows to NameListImport, and
 * refresh makes both grids read again. The search fields find rows in the upper grid. bLoadClick
 * asks for a year and stores through NameListStore, with every line going to the protocol window.
 */
#include "namedimport/TNameListLoadForm.h"
#include "ui_TNameListLoadForm.h"

#include "widgets/ColumnWidths.h"
#include "namedimport/EmplDataTableModel.h"
#include "progress/ProgressShown.h"
#include "progress/ProtocolWindow.h"
#include "progress/TProcessForm.h"
#include "app/ThemeIcon.h"

#include "model/Snils.h"
#include "named/NameListStore.h"

#include <QDate>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>

namespace {
// Minimum row height; a font taller than 14 pixels raises it to its height plus 4.
constexpr int kRowHeight = 18;

QString readingText(const QString &fileName)
{
    return QStringLiteral("Чтение файла ") + QFileInfo(fileName).fileName();
}

QString saveCaption()
{
    return QStringLiteral("Сохранить протокол загрузки...");
}
}

TNameListLoadForm::TNameListLoadForm(SqliteConnection &connection, ProtocolWindow &protocol, TProcessForm &progress,
                                     QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TNameListLoadForm>()),
      m_import(std::make_unique<NameListImport>(connection)), m_connection(connection), m_protocol(protocol),
      m_progress(progress), m_found(new EmplDataTableModel(this)), m_toLoad(new EmplDataTableModel(this))
{
    m_ui->setupUi(this);
    m_ui->sgFound->setModel(m_found);
    m_ui->sgToLoad->setModel(m_toLoad);
    // The upper grid keeps a pointer to the import's found vector. m_import lives as long as the
    // dialog, so the pointer stays valid, and changes to the rows reach the view through refresh.
    m_found->setRows(&m_import->found());
    setColumnWidths(m_ui->sgFound, false);
    setColumnWidths(m_ui->sgToLoad, true);
    m_ui->bbAdd->setIcon(ThemeIcon::get("go-down", QStyle::SP_ArrowDown));
    m_ui->bbDel->setIcon(ThemeIcon::get("go-up", QStyle::SP_ArrowUp));
    m_ui->bbSearchNext->setIcon(ThemeIcon::get("go-next", QStyle::SP_ArrowForward));
    m_ui->bLoad->setIcon(ThemeIcon::get("document-save", QStyle::SP_DialogSaveButton));
    m_ui->bCancel->setIcon(ThemeIcon::get("dialog-cancel", QStyle::SP_DialogCancelButton));
    connect(m_ui->cbSubs, &QComboBox::currentIndexChanged, this, &TNameListLoadForm::cbSubsChange);
    connect(m_ui->bbAdd, &QPushButton::clicked, this, &TNameListLoadForm::bbAddClick);
    connect(m_ui->bbDel, &QPushButton::clicked, this, &TNameListLoadForm::bbDelClick);
    connect(m_ui->bSelectAll, &QPushButton::clicked, this, &TNameListLoadForm::bSelectAllClick);
    connect(m_ui->bbSearchNext, &QPushButton::clicked, this, &TNameListLoadForm::bbSearchNextClick);
    connect(m_ui->bLoad, &QPushButton::clicked, this, &TNameListLoadForm::bLoadClick);
    connect(m_ui->bCancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit *field : {m_ui->edtSearchInsNum, m_ui->edtSearchSurname, m_ui->edtSearchName, m_ui->edtSearchPatronymic}) {
        connect(field, &QLineEdit::textEdited, this, [this, field](const QString &text) { searchFieldEdited(field, text); });
        // The filter turns Enter in a search field into "add".
        field->installEventFilter(this);
    }
}

TNameListLoadForm::~TNameListLoadForm() = default;

void TNameListLoadForm::setColumnWidths(QTableView *grid, bool lower)
{
    grid->verticalHeader()->setDefaultSectionSize(qMax(kRowHeight, grid->fontMetrics().height() + 4));
    // Column index to width; columns not named get 64. The lower grid also sets column 20.
    std::map<int, int> widths{{0, 80}, {1, 90}, {2, 85}, {3, 90}, {4, 35}, {7, 90}};
    if (lower)
        widths[20] = 90;
    ColumnWidths::apply(*grid, widths, 64);
    ColumnWidths::fitSample(*grid, 0, Snils::writtenSample());
}

void TNameListLoadForm::reset(const QString &title)
{
    setWindowTitle(title);
    // Signals are blocked so filling the combo does not run cbSubsChange once per item; the
    // refresh below runs once instead.
    m_ui->cbSubs->blockSignals(true);
    m_ui->cbSubs->clear();
    for (const TNameListOnSubdiv &subdiv : m_import->subdivs())
        m_ui->cbSubs->addItem(subdiv.caption());
    // The first subdivision is chosen, or -1 when there are none, which makes refresh show no rows
    // in the lower grid.
    m_ui->cbSubs->setCurrentIndex(m_import->subdivs().empty() ? -1 : 0);
    m_ui->cbSubs->blockSignals(false);
    for (QLineEdit *field : {m_ui->edtSearchInsNum, m_ui->edtSearchSurname, m_ui->edtSearchName, m_ui->edtSearchPatronymic}) {
        field->clear();
        field->setStyleSheet(QString());
    }
    // Cleared so that the first character typed counts as growth, not erasing.
    m_lastInsNum.clear();
    refresh();
}

bool TNameListLoadForm::LoadFromIS(int listId, const QString &fileName)
{
    load(listId, fileName, [&](NameListImport &import) { return import.loadFromIS(fileName); },
         QStringLiteral("Загрузка поименного списка из индивидуальных сведений"));
    // Only this reader reports back, true when any row was found.
    return !m_import->found().empty();
}

void TNameListLoadForm::LoadFromFile(int listId, const QString &fileName)
{
    load(listId, fileName, [&](NameListImport &import) { return import.loadFromFile(fileName); },
         QStringLiteral("Загрузка поименного списка из текстового файла"));
}

void TNameListLoadForm::LoadFromTable(int listId, const QString &fileName, const QString &sheet, const SheetColumnMap &map)
{
    load(listId, fileName, [&](NameListImport &import) { return import.loadFromTable(fileName, sheet, map); },
         QStringLiteral("Загрузка поименного списка из электронной таблицы"));
}

void TNameListLoadForm::load(int listId, const QString &fileName, Reader read, const QString &title)
{
    // The earlier import is dropped before reading, so rows and assignments from a previous file
    // do not remain.
    m_import->reset(listId);
    std::vector<NameListImport::Message> messages;
    {
        // Scoped so the progress window is gone before reset and the message boxes run.
        ProgressShown shown(m_progress, readingText(fileName), 0);
        messages = read(*m_import);
    }
    // The combo is refilled only after reading, because the subdivisions are known only then.
    reset(title);
    showMessages(messages);
}

void TNameListLoadForm::showMessages(const std::vector<NameListImport::Message> &messages)
{
    for (const NameListImport::Message &message : messages) {
        if (message.icon == NameListImport::Message::Icon::Error)
            QMessageBox::critical(parentWidget(), windowTitle(), message.text);
        else
            QMessageBox::information(parentWidget(), windowTitle(), message.text);
    }
}

void TNameListLoadForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QString placed = m_import->placedInformation();
    // Queued so the box opens after the dialog is on screen, not from inside its show event; the
    // text is captured by value.
    if (!placed.isEmpty())
        QMetaObject::invokeMethod(this, [this, placed] { QMessageBox::information(this, windowTitle(), placed); },
                                  Qt::QueuedConnection);
}

void TNameListLoadForm::refresh()
{
    const int subdiv = m_ui->cbSubs->currentIndex();
    m_found->refresh();
    // The lower grid points into the chosen subdivision's rows. The pointer is set again on every
    // refresh, so it follows any change the import made to its subdivisions.
    m_toLoad->setRows(subdiv >= 0 ? &m_import->subdivs()[static_cast<size_t>(subdiv)].EmplDatas : nullptr);
    m_ui->lbFoundCount->setText(QString::number(m_import->found().size()));
    m_ui->lbLoadCount->setText(QString::number(m_toLoad->rowCount()));
    // Loading is possible only when at least one row has been assigned to some subdivision.
    m_ui->bLoad->setEnabled(m_import->anyAssigned());
}

void TNameListLoadForm::cbSubsChange()
{
    refresh();
}

std::vector<int> TNameListLoadForm::selectedRows(QTableView *grid) const
{
    std::vector<int> rows;
    // QItemSelectionModel::selectedRows gives only rows whose columns are all selected, so a
    // selection of single cells gives no rows.
    for (const QModelIndex &index : grid->selectionModel()->selectedRows())
        rows.push_back(index.row());
    return rows;
}

void TNameListLoadForm::bbAddClick()
{
    const std::vector<int> rows = selectedRows(m_ui->sgFound);
    if (rows.empty())
        return;
    m_import->add(rows, m_ui->cbSubs->currentIndex());
    refresh();
}

void TNameListLoadForm::bbDelClick()
{
    const std::vector<int> rows = selectedRows(m_ui->sgToLoad);
    if (rows.empty())
        return;
    m_import->remove(rows, m_ui->cbSubs->currentIndex());
    refresh();
}

void TNameListLoadForm::bSelectAllClick()
{
    if (m_found->rowCount() > 0)
        m_ui->sgFound->selectAll();
}

void TNameListLoadForm::searchFieldEdited(QLineEdit *field, const QString &text)
{
    if (field == m_ui->edtSearchInsNum) {
        // Erasing is judged by length alone: text shorter than the last accepted value.
        // typedInsNum may reformat it. setText does not emit textEdited, so rewriting the field
        // does not come back here.
        const bool erasing = text.size() < m_lastInsNum.size();
        const QString typed = NameListImport::typedInsNum(text, erasing);
        if (typed != text)
            field->setText(typed);
        m_lastInsNum = typed;
        // While erasing, the current row goes back to the first row before the search starts
        // again.
        if (erasing && m_found->rowCount() > 0)
            m_ui->sgFound->setCurrentIndex(m_found->index(0, 0));
    }
    // An edit always searches from the first row; "next" searches from the row after the current
    // one.
    searchFrom(field, 0);
}

void TNameListLoadForm::bbSearchNextClick()
{
    // With no current row, row() is -1 and the search starts at 0.
    searchFrom(nullptr, m_ui->sgFound->currentIndex().row() + 1);
}

void TNameListLoadForm::searchFrom(QLineEdit *changed, int fromRow)
{
    const std::vector<QLineEdit *> fields{m_ui->edtSearchInsNum, m_ui->edtSearchSurname, m_ui->edtSearchName,
                                          m_ui->edtSearchPatronymic};
    const NameListImport::Search search{fields[0]->text(), fields[1]->text(), fields[2]->text(), fields[3]->text()};
    const std::optional<int> row = m_import->search(search, fromRow);
    // No match leaves the grid as it was. Only an edited field with any criteria typed turns red;
    // "next" with no match changes nothing.
    if (!row) {
        if (changed && !search.isEmpty())
            changed->setStyleSheet(QStringLiteral("color: red"));
        return;
    }
    // The current cell takes the column whose position matches the edited field among the four,
    // and column 0 for "next".
    const auto column = changed ? std::find(fields.begin(), fields.end(), changed) - fields.begin() : 0;
    m_ui->sgFound->setCurrentIndex(m_found->index(*row, static_cast<int>(column)));
    m_ui->sgFound->selectRow(*row);
    // A match clears the red from every field, not only the edited one.
    for (QLineEdit *field : fields)
        field->setStyleSheet(QString());
}

bool TNameListLoadForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Consumed so Enter adds the selected rows rather than reaching the dialog's default
        // button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            bbAddClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<QString> TNameListLoadForm::askYear()
{
    QString typed = m_import->offeredYear(QDate::currentDate());
    // Asks again until a valid year is given or the dialog is cancelled. The wrong text is offered
    // again so it can be corrected.
    for (;;) {
        bool ok = false;
        typed = QInputDialog::getText(this, QStringLiteral("Отчетный период"),
                                      QStringLiteral("Укажите за какой отчетный период\n\rнужно загрузить поименный список"),
                                      QLineEdit::Normal, typed, &ok);
        if (!ok)
            return std::nullopt;
        if (const std::optional<QString> year = NameListImport::typedYear(typed))
            return year;
        QMessageBox::warning(this, windowTitle(), NameListImport::wrongYearMessage());
    }
}

void TNameListLoadForm::bLoadClick()
{
    if (!m_import->anyAssigned()) {
        QMessageBox::warning(this, windowTitle(), NameListImport::nothingAssignedMessage());
        return;
    }
    const std::optional<QString> year = askYear();
    if (!year)
        return;
    m_protocol.prepare(QStringLiteral("Загрузка поименного списка"), Qt::black, saveCaption(),
                       QStringLiteral("Сохранить протокол загрузки поименного списка в текстовый файл"));
    // The protocol's buttons stay disabled while the rows are stored and are enabled again once
    // storing ends, whatever its result.
    m_protocol.setButtonsEnabled(false);
    m_protocol.show();
    bool stored = false;
    {
        ProgressShown shown(m_progress, QStringLiteral("Загрузка поименного списка"), 0);
        stored = NameListStore(m_connection).store(m_import->subdivs(), *year,
                                                   [this](const QString &line) { m_protocol.addLine(line); }, m_progress);
    }
    m_protocol.setButtonsEnabled(true);
    if (stored) {
        // On success the dialog closes.
        accept();
        return;
    }
    // Nothing of the load was kept: the window stays with its rows and assignments, so that the
    // user can mend the cause and load again. The protocol is read first; while this window is
    // modal it could not be used beside it.
    m_protocol.hide();
    m_protocol.exec();
}
