#pragma once

#include "progress/PaintPump.h"

#include <QDialog>
#include <memory>

class ProtocolListModel;
class QAbstractButton;

namespace Ui {
class ProtocolWindow;
}

// "Протокол": the lines a named-list import, a basis-code repair or the check before a Перечень is
// saved report, errors in red and warnings in blue. The window can narrow the list to the errors,
// save the whole protocol as a text file, and stays open until the user closes it; while its work
// runs, its buttons are disabled and nothing closes it.
class ProtocolWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ProtocolWindow(QWidget *parent = nullptr);
    ~ProtocolWindow() override;

    // Readies the window for a new run: no lines, warnings shown, the title in its colour, the save
    // button's caption and hint. "Скрыть предупреждения" is hidden: only a protocol of problems
    // has use for it, and its caller shows it with setHideWarningsVisible.
    void prepare(const QString &title, const QColor &titleColour, const QString &saveCaption, const QString &saveHint);
    // Appends a line and lets the program paint, so that the user watches a long run.
    void addLine(const QString &line);
    // Replaces every line; the warnings are shown.
    void setLines(const QStringList &lines);
    // Every line, including the warnings the user has hidden.
    QStringList lines() const;
    void setTitle(const QString &title, const QColor &colour);
    // bSave and bClose; enabling them ends a run, so the window scrolls to the last line.
    void setButtonsEnabled(bool enabled);
    void setHideWarningsVisible(bool visible);

    Ui::ProtocolWindow *ui() const { return m_ui.get(); }

public slots:
    // Esc and the window system's close do nothing while bClose is disabled.
    void reject() override;

private slots:
    void bSaveClick();
    void Button1Click();

private:
    void showProgress();
    QString askProtocolFileName();
    static void setCaption(QAbstractButton *button, const QString &caption);

    std::unique_ptr<Ui::ProtocolWindow> m_ui;
    ProtocolListModel *m_model;
    PaintPump m_pump;
    QString m_hideWarningsCaption;
};
