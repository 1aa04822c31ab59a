#pragma once

#include "report/RenderedReport.h"
#include "search/SearchResultModel.h"

#include <QObject>
#include <functional>

class QLabel;
class QPushButton;
class QTableView;

// The lower half both search windows share: the result table over its model (sorted by a click on a
// column title), the result label, red when nothing was found, and the button that opens the
// subdivision of the chosen row, usable only while there are rows. A double click or Enter on a row
// chooses it as the button does.
class SearchResultPanel : public QObject
{
public:
    SearchResultPanel(QTableView *table, QLabel *result, QPushButton *goTo, std::vector<SearchColumn> columns,
                      std::function<void(const SearchResultRow &)> chosen, QObject *parent);

    void show(std::vector<SearchResultRow> rows);
    void clear();
    const SearchResultModel &model() const { return *m_model; }
    // Makes the printed result of the rows as shown and previews it over window; nothing without
    // rows. A report that cannot be made is told in a message.
    // settingsFormat: the print format of the settings, which the preview's save offers first.
    void print(QWidget *window, const std::function<RenderedReport(const std::vector<QStringList> &rows)> &makeReport,
               const QString &settingsFormat);

private:
    void refreshState();
    void chooseCurrent();

    QTableView *m_table;
    QLabel *m_result;
    QPushButton *m_goTo;
    SearchResultModel *m_model;
    std::function<void(const SearchResultRow &)> m_chosen;
};
