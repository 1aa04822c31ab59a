#pragma once

#include "reference/ClassifierReader.h"

#include <QMainWindow>

class QAction;
class TAboutBox;
class TParamForm;

// The main window "Перечень": closing it ends the program.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    // Reads the rule file and the main window's classifiers into the shared reference data, showing
    // the progress through status; a missing or malformed file throws AppError.
    // Reads the main window's classifiers and the rule file into reference, which the window keeps
    // using for the whole run.
    explicit TMainForm(TReferenceData &reference, const StatusCallback &status = {}, QWidget *parent = nullptr);

    // The windows the main window opens from its menu; they live as long as the program.
    void setDialogs(TParamForm *paramForm, TAboutBox *aboutBox);

    // -1 when no list is shown.
    int currentListId = -1;

signals:
    // Emitted once, at the first showing (the start-up decides then what to open).
    void firstShown();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void miParamsClick();
    void miAboutClick();
    void MnISaveCurrentLogClick();

private:
    void createMenus();

    TReferenceData &m_reference;
    TParamForm *m_paramForm = nullptr;
    TAboutBox *m_aboutBox = nullptr;
    bool m_shown = false;
};
