#pragma once

#include "named/NameListImport.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class EmplDataTableModel;
class QLineEdit;
class QTableView;
class SqliteConnection;
class ProtocolWindow;
class TProcessForm;

namespace Ui {
class TNameListLoadForm;
}

// "Загрузка поименного списка": the rows read from an individual-records file or a text file in the
// upper grid, the rows assigned to the chosen subdivision in the lower one; the user moves rows
// between them and stores them with "Загрузить", watching the protocol window. What is read,
// moved, found and stored is decided by NameListImport and NameListStore.
class TNameListLoadForm : public QDialog
{
    Q_OBJECT
public:
    TNameListLoadForm(SqliteConnection &connection, ProtocolWindow &protocol, TProcessForm &progress, QWidget *parent = nullptr);
    ~TNameListLoadForm() override;

    // Fill the window for the list; each shows the reader's messages. LoadFromIS returns whether
    // rows were read (the window is then worth showing).
    bool LoadFromIS(int listId, const QString &fileName);
    void LoadFromFile(int listId, const QString &fileName);
    void LoadFromTable(int listId, const QString &fileName, const QString &sheet, const SheetColumnMap &map);

    const NameListImport &import() const { return *m_import; }
    Ui::TNameListLoadForm *ui() const { return m_ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void cbSubsChange();
    void bbAddClick();
    void bbDelClick();
    void bSelectAllClick();
    void bbSearchNextClick();
    void bLoadClick();

private:
    using Reader = std::function<std::vector<NameListImport::Message>(NameListImport &import)>;
    // Reads the file with the progress window shown, then fills the window under the title.
    void load(int listId, const QString &fileName, Reader read, const QString &title);
    void reset(const QString &title);
    void showMessages(const std::vector<NameListImport::Message> &messages);
    void refresh();
    void searchFrom(QLineEdit *changed, int fromRow);
    void searchFieldEdited(QLineEdit *field, const QString &text);
    std::vector<int> selectedRows(QTableView *grid) const;
    std::optional<QString> askYear();
    static void setColumnWidths(QTableView *grid, bool lower);

    std::unique_ptr<Ui::TNameListLoadForm> m_ui;
    std::unique_ptr<NameListImport> m_import;
    SqliteConnection &m_connection;
    ProtocolWindow &m_protocol;
    TProcessForm &m_progress;
    EmplDataTableModel *m_found;
    EmplDataTableModel *m_toLoad;
    QString m_lastInsNum;
};
