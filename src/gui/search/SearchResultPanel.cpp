/*
 * Binds a table, a result label and a go-to button to a SearchResultModel it owns. show and clear
 * replace the rows, drop any sort and call refreshState, so that the label's text and colour and
 * the button agree with the model. A double click, Enter and the button all lead to chooseCurrent,
 * which hands the current row to the callback; print turns the model's cell rows into a report and
 * previews it.
 */
#include "search/SearchResultPanel.h"

#include "widgets/ColumnWidths.h"
#include "widgets/EnterKeyFilter.h"
#include "preview/ReportPreview.h"

#include "app/AppError.h"

#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTableView>

SearchResultPanel::SearchResultPanel(QTableView *table, QLabel *result, QPushButton *goTo, std::vector<SearchColumn> columns,
                                     std::function<void(const SearchResultRow &)> chosen, QObject *parent)
    : QObject(parent), m_table(table), m_result(result), m_goTo(goTo), m_model(new SearchResultModel(std::move(columns), this)),
      m_chosen(std::move(chosen))
{
    m_table->setModel(m_model);
    // The rows come in the search's own order; a click on a title sorts from then on.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Each column first gets its described width; a non-empty sample then fits it to that text,
    // date columns using the common date sample.
    std::map<int, int> widths;
    for (int column = 0; column < m_model->columnCount(); ++column)
        widths[column] = m_model->columns()[static_cast<size_t>(column)].width;
    ColumnWidths::apply(*m_table, widths);
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const SearchColumn &described = m_model->columns()[static_cast<size_t>(column)];
        const QString sample = described.kind == SearchColumn::Kind::Date ? ColumnWidths::dateSample() : described.sample;
        if (!sample.isEmpty())
            ColumnWidths::fitSample(*m_table, column, sample);
    }
    connect(m_table, &QTableView::doubleClicked, this, &SearchResultPanel::chooseCurrent);
    EnterKeyFilter::runOnEnter(m_table, [this] { chooseCurrent(); });
    connect(m_goTo, &QPushButton::clicked, this, &SearchResultPanel::chooseCurrent);
    refreshState();
}

void SearchResultPanel::show(std::vector<SearchResultRow> rows)
{
    // New rows drop a sort the user chose on the old ones.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_model->setRows(std::move(rows));
    // The first row becomes current, so Enter or the button works at once.
    if (!m_model->isEmpty())
        m_table->setCurrentIndex(m_model->index(0, 0));
    refreshState();
}

void SearchResultPanel::clear()
{
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_model->clear();
    refreshState();
}

void SearchResultPanel::refreshState()
{
    m_result->setText(m_model->summary());
    // Starting from the parent's palette undoes an earlier red, so the label is red only while
    // nothing was found.
    QPalette palette = m_result->parentWidget()->palette();
    if (m_model->nothingFound())
        palette.setColor(QPalette::WindowText, Qt::red);
    m_result->setPalette(palette);
    m_goTo->setEnabled(!m_model->isEmpty());
}

void SearchResultPanel::chooseCurrent()
{
    const QModelIndex current = m_table->currentIndex();
    // Without a current row or with no rows, nothing is chosen.
    if (!current.isValid() || m_model->isEmpty())
        return;
    m_chosen(m_model->rowAt(current.row()));
}

void SearchResultPanel::print(QWidget *window,
                              const std::function<RenderedReport(const std::vector<QStringList> &rows)> &makeReport,
                              const QString &settingsFormat)
{
    // Without rows there is no report and no preview.
    if (m_model->isEmpty())
        return;
    try {
        ReportPreview::show(window, makeReport(m_model->cellRows()), settingsFormat);
    } catch (const AppError &e) {
        // A search print is no protocol: the error is told in its own words.
        QMessageBox::critical(window, window->windowTitle(), e.message());
    }
}
