/*
 * Builds the main window. Before the menus exist, the constructor creates the logger, empties the
 * temporary folder and loads the main reference data into the shared object it holds by reference,
 * so a loading error stops construction before any window exists. The parameters and About dialogs
 * are not made here but handed in later through setDialogs; until then their menu items do
 * nothing. showEvent emits firstShown only on the first showing, tracked by m_shown.
 */
#include "TMainForm.h"

#include "LogFileDialog.h"
#include "TAboutBox.h"
#include "TParamForm.h"

#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "reference/ReferenceDataLoader.h"

#include <QMenuBar>

TMainForm::TMainForm(TReferenceData &reference, const StatusCallback &status, QWidget *parent)
    : QMainWindow(parent), m_reference(reference)
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QStringLiteral("Перечень"));
    resize(900, 600);
    // Called only for its side effect: the logger instance exists before the folder is emptied and
    // the data is loaded.
    TLogger::instance();
    ProgramDir::emptyTempFolder();
    // Fills the reference object this window keeps for its whole life; status receives progress
    // texts and may be empty, which is its default.
    ReferenceDataLoader::loadMain(m_reference, status);
    createMenus();
}

void TMainForm::setDialogs(TParamForm *paramForm, TAboutBox *aboutBox)
{
    m_paramForm = paramForm;
    m_aboutBox = aboutBox;
}

void TMainForm::createMenus()
{
    QMenu *program = menuBar()->addMenu(QStringLiteral("Программа"));
    program->setObjectName(QStringLiteral("miProgram"));
    QAction *params = program->addAction(QStringLiteral("Параметры..."), this, &TMainForm::miParamsClick);
    params->setObjectName(QStringLiteral("miParams"));
    QAction *about = program->addAction(QStringLiteral("О программе..."), this, &TMainForm::miAboutClick);
    about->setObjectName(QStringLiteral("miAbout"));
    QAction *saveLog = program->addAction(QStringLiteral("Сохранить текущий лог"), this, &TMainForm::MnISaveCurrentLogClick);
    saveLog->setObjectName(QStringLiteral("MnISaveCurrentLog"));

    QMenu *actions = menuBar()->addMenu(QStringLiteral("Действия"));
    actions->setObjectName(QStringLiteral("miActions"));
    QAction *exit = actions->addAction(QStringLiteral("Выход"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("miExit"));
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // m_shown makes firstShown fire once; a later show after a hide passes through without
    // emitting it.
    if (!m_shown) {
        m_shown = true;
        emit firstShown();
    }
}

void TMainForm::miParamsClick()
{
    // Does nothing until setDialogs has supplied the form; exec() blocks until the form is closed.
    if (m_paramForm)
        m_paramForm->exec();
}

void TMainForm::miAboutClick()
{
    if (m_aboutBox)
        m_aboutBox->exec();
}

void TMainForm::MnISaveCurrentLogClick()
{
    const QString fileName = LogFileDialog::askFileName(this);
    // An empty name means no file was chosen, so nothing is saved.
    if (!fileName.isEmpty())
        TLogger::instance().Save(fileName);
}
