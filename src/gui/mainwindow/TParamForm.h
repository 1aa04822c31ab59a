#pragma once

#include "app/ProgramSettings.h"

#include <QDialog>
#include <QHash>
#include <memory>

namespace Ui {
class TParamForm;
}

// "Параметры работы программы": shows list.ini's user preferences, writes them on "Применить".
class TParamForm : public QDialog
{
    Q_OBJECT
public:
    // settings: the program folder's, shown when the window opens and written by "Применить".
    explicit TParamForm(ProgramSettings settings, QWidget *parent = nullptr);
    ~TParamForm() override;

    // "Путь к базе: <path>", set once at start-up.
    void setDatabasePath(const QString &path);
    // Loads every control from list.ini (what FormShow does); public for the tests.
    void loadFromSettings();
    Ui::TParamForm *ui() const { return m_ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void bApplayClick();
    void Button1Click();

private:
    void installExplanations();

    std::unique_ptr<Ui::TParamForm> m_ui;
    ProgramSettings m_settings;
    QHash<QObject *, QString> m_explanations;
};
