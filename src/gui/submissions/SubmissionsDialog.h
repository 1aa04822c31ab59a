#pragma once

#include <QDialog>

#include <memory>

class SubmissionsTableModel;

namespace Ui {
class SubmissionsDialog;
}

// "Сданные Перечни": every Перечень file the program saved, as kept in the program folder, the
// newest first; opens the folder of the copies and saves a copy of the chosen file elsewhere.
class SubmissionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SubmissionsDialog(const QString &programFolder, QWidget *parent = nullptr);
    ~SubmissionsDialog() override;

    Ui::SubmissionsDialog *ui() const { return m_ui.get(); }

private:
    // Reads the kept files, the newest chosen.
    void reload();
    void openFolder();
    void copyChosen();
    void updateButtons();

    std::unique_ptr<Ui::SubmissionsDialog> m_ui;
    QString m_programFolder;
    SubmissionsTableModel *m_model;
};
