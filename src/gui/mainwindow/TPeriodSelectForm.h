#pragma once

#include "session/NewPeriodChoice.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TPeriodSelectForm;
}

// "Выбор нового отчетного периода": the year, period and progressive total a list is carried into,
// with the interval they give shown as the user chooses.
class TPeriodSelectForm : public QDialog
{
    Q_OBJECT
public:
    explicit TPeriodSelectForm(QWidget *parent = nullptr);
    ~TPeriodSelectForm() override;

    // Empty until a four-digit year is typed.
    QString year() const { return m_choice.year(); }
    // 3, 6, 9 or 12; -1 when no period is selected.
    int period() const { return m_choice.period(); }
    bool isProgrTotal() const { return m_choice.isProgrTotal(); }

    Ui::TPeriodSelectForm *ui() const { return m_ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choiceChanged();

    std::unique_ptr<Ui::TPeriodSelectForm> m_ui;
    NewPeriodChoice m_choice;
};
