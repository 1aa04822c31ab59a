/*
 * Saves the entered list as a file in a chosen folder. The folder field starts at the documents
 * folder, or at home if that does not exist, and can be picked with a directory dialog. Saving
 * first runs the whole-list check under a progress caption. ExportProtocol then shows the verdict
 * and asks about replacing an existing file, XmlSaveStage writes the file, and the user is offered
 * to open it. An AppError from the check or the save stops the save with a critical message.
 */
#include "wizard/WizardSavePage.h"
#include "ui_WizardSavePage.h"

#include "app/DesktopOpen.h"
#include "progress/ExportProtocol.h"
#include "progress/ProgressShown.h"
#include "progress/TProcessForm.h"

#include "app/AppError.h"
#include "app/ProgramSettings.h"
#include "wizard/WizardSession.h"
#include "wizard/XmlSaveStage.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

WizardSavePage::WizardSavePage(QPushButton *next, WizardSession &session, TProcessForm &progress, ProtocolWindow &protocol,
                           QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::WizardSavePage>()), m_session(session), m_progress(progress),
      m_protocol(protocol)
{
    m_ui->setupUi(this);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    m_ui->fFolder->setText(QDir::toNativeSeparators(QDir(documents).exists() ? documents : QDir::homePath()));
    connect(m_ui->bBrowse, &QPushButton::clicked, this, &WizardSavePage::bBrowseClick);
    connect(m_ui->bSave, &QPushButton::clicked, this, &WizardSavePage::bSaveClick);
    moveOnEnter(m_ui->fFolder);
}

WizardSavePage::~WizardSavePage() = default;

void WizardSavePage::bBrowseClick()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Выберите папку для сохранения перечня"),
                                                             m_ui->fFolder->text(), QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string, and the field is then left as it was.
    if (!folder.isEmpty())
        m_ui->fFolder->setText(QDir::toNativeSeparators(folder));
}

void WizardSavePage::bSaveClick()
{
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(m_ui->fFolder->text().trimmed()));
    XmlSaveStage::Saved saved;
    const ProgramSettings settings = ProgramSettings::inFolder(m_session.programFolder());
    try {
        // The lambda ends the first ProgressShown's lifetime as soon as the check returns, before
        // any confirmation dialog appears.
        const ExportVerdict verdict = [this, &settings] {
            ProgressShown shown(m_progress, QStringLiteral("Проверка данных организации"), 0);
            return XmlSaveStage::check(m_session, m_progress, TSubdivisionSession::Switches::of(settings));
        }();
        // Refusing the verdict or the replacement ends the save silently, with nothing written.
        if (!ExportProtocol::confirm(this, m_protocol, verdict)
            || !ExportProtocol::mayReplace(this, folder, m_session.list()))
            return;
        ProgressShown shown(m_progress, QStringLiteral("Сохранение в файл..."), 0);
        // The settings' check-before-save flag for subdivisions is passed on to the save.
        saved = XmlSaveStage::save(m_session, folder, m_progress, settings.getCheckBeforeSaveSub());
    } catch (const AppError &e) {
        QMessageBox::critical(this, window()->windowTitle(), e.message());
        return;
    }
    // Ok is the default button. Cancel skips opening the file, whose path is the folder joined
    // with the saved file name.
    if (QMessageBox::information(this, window()->windowTitle(), XmlSaveStage::savedMessage(saved),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok)
        DesktopOpen::open(this, OpenFailure::Kind::File, QDir(folder).filePath(saved.fileName));
}
