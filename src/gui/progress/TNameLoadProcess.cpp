/*
 * Runs a dialog that lists a protocol's lines over a ProtocolListModel, with a coloured title, a
 * save button, a close button and a toggle that hides or shows the warnings. A caller calls
 * prepare, then adds lines one by one or sets them all, and re-enables the buttons to end the run;
 * as long as bClose is disabled, reject does nothing. Repaints during a long run go through a
 * PaintPump, so scrolling to the last line happens at most once per pump interval. Saving writes
 * all lines, hidden warnings included, and then offers to open the saved file.
 */
#include "progress/TNameLoadProcess.h"

#include "app/DesktopOpen.h"
#include "progress/ProtocolListModel.h"
#include "session/ProtocolFile.h"
#include "ui_TNameLoadProcess.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {
const QString showWarningsCaption = QStringLiteral("Показать предупреждения");

QString savedQuestion(const QString &fileName)
{
    return QStringLiteral("Сохранено успешно в файл \n\r") + QDir::toNativeSeparators(fileName) + QStringLiteral("\n\r")
           + QStringLiteral("Хотите просмотреть этот файл?");
}

void setColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
}

TNameLoadProcess::TNameLoadProcess(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::TNameLoadProcess>()), m_model(new ProtocolListModel(this))
{
    m_ui->setupUi(this);
    m_ui->listTxt->setModel(m_model);
    m_ui->bSave->setIcon(QIcon::fromTheme(QStringLiteral("document-save"), style()->standardIcon(QStyle::SP_DialogSaveButton)));
    m_ui->bClose->setIcon(QIcon::fromTheme(QStringLiteral("window-close"), style()->standardIcon(QStyle::SP_DialogCloseButton)));
    // The caption from the form is kept first, so that setLines and the toggle can put it back.
    m_hideWarningsCaption = m_ui->Button1->text();
    // Shown only when a caller asks for it with setHideWarningsVisible.
    m_ui->Button1->hide();
    connect(m_ui->bSave, &QPushButton::clicked, this, &TNameLoadProcess::bSaveClick);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TNameLoadProcess::Button1Click);
    connect(m_ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
}

TNameLoadProcess::~TNameLoadProcess() = default;

void TNameLoadProcess::prepare(const QString &title, const QColor &titleColour, const QString &saveCaption,
                               const QString &saveHint)
{
    // Emptying the lines also restores the toggle's hide caption, in step with the model's shown
    // warnings.
    setLines({});
    setTitle(title, titleColour);
    setCaption(m_ui->bSave, saveCaption);
    m_ui->bSave->setToolTip(saveHint);
    setHideWarningsVisible(false);
}

void TNameLoadProcess::addLine(const QString &line)
{
    m_model->append(line);
    // Painting needs a visible window and a due pump: a burst of appends within one interval costs
    // a single scroll and event pass.
    if (isVisible() && m_pump.isDue())
        showProgress();
}

void TNameLoadProcess::setLines(const QStringList &lines)
{
    m_model->setLines(lines);
    setCaption(m_ui->Button1, m_hideWarningsCaption);
}

QStringList TNameLoadProcess::lines() const
{
    return m_model->protocol().all();
}

void TNameLoadProcess::setTitle(const QString &title, const QColor &colour)
{
    m_ui->lTitle->setText(title);
    setColour(m_ui->lTitle, colour);
    m_ui->listTxt->setAccessibleName(title);
}

void TNameLoadProcess::setButtonsEnabled(bool enabled)
{
    m_ui->bSave->setEnabled(enabled);
    m_ui->bClose->setEnabled(enabled);
    // When visible the new button state is painted at once, and the list ends on its last line.
    if (isVisible())
        showProgress();
}

void TNameLoadProcess::setHideWarningsVisible(bool visible)
{
    m_ui->Button1->setVisible(visible);
}

void TNameLoadProcess::reject()
{
    // Esc and the window system's close are ignored while the run keeps bClose disabled.
    if (m_ui->bClose->isEnabled())
        QDialog::reject();
}

void TNameLoadProcess::showProgress()
{
    m_ui->listTxt->scrollToBottom();
    m_pump.pumpNow();
}

void TNameLoadProcess::Button1Click()
{
    // The toggle reads whether warnings are hidden from the model itself, so it cannot drift after
    // setLines.
    const bool hide = !m_model->protocol().warningsHidden();
    m_model->setWarningsHidden(hide);
    setCaption(m_ui->Button1, hide ? showWarningsCaption : m_hideWarningsCaption);
}

void TNameLoadProcess::bSaveClick()
{
    const QString fileName = askProtocolFileName();
    if (fileName.isEmpty())
        return;
    // lines() returns hidden warnings too, so the file gets the whole protocol; an empty failure
    // text means the write succeeded.
    const QString failure = ProtocolFile::write(fileName, lines());
    if (!failure.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), failure);
        return;
    }
    // Ok opens the saved file through the desktop.
    if (QMessageBox::question(this, windowTitle(), savedQuestion(fileName), QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok)
        DesktopOpen::open(this, OpenFailure::Kind::File, fileName);
}

QString TNameLoadProcess::askProtocolFileName()
{
    QFileDialog dialog(this, QStringLiteral("Сохранение протокола загрузки поименного списка"),
                       QDir::home().filePath(QStringLiteral("протокол.txt")),
                       QStringLiteral("Текстовые файлы (*.txt);;Все файлы (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // Cancelling gives an empty name, and bSaveClick then does nothing.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) returns an empty string if no file was selected.
    return dialog.selectedFiles().value(0);
}

void TNameLoadProcess::setCaption(QAbstractButton *button, const QString &caption)
{
    button->setText(caption);
    // The accessible name is kept equal to the caption, so assistive tools read the current text.
    button->setAccessibleName(caption);
}
