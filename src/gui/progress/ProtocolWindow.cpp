/*
 * Runs the protocol dialog: a list view over a ProtocolListModel, a coloured title, a save button,
 * a close button and a toggle that hides or shows warnings. Callers call prepare first, feed lines
 * with addLine or setLines, and enable the buttons again when the run ends; while bClose is
 * disabled, reject ignores Esc and the window's close. Painting during a long run goes through a
 * PaintPump, so the list scrolls to its end at most once per pump interval. Saving writes every
 * line, hidden warnings included, and offers to open the file.
 */
#include "progress/ProtocolWindow.h"

#include "app/DesktopOpen.h"
#include "progress/ProtocolListModel.h"
#include "session/ProtocolFile.h"
#include "ui_ProtocolWindow.h"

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

ProtocolWindow::ProtocolWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::ProtocolWindow>()), m_model(new ProtocolListModel(this))
{
    m_ui->setupUi(this);
    m_ui->listTxt->setModel(m_model);
    m_ui->bSave->setIcon(QIcon::fromTheme(QStringLiteral("document-save"), style()->standardIcon(QStyle::SP_DialogSaveButton)));
    m_ui->bClose->setIcon(QIcon::fromTheme(QStringLiteral("window-close"), style()->standardIcon(QStyle::SP_DialogCloseButton)));
    // The form's caption is kept before any change, so setLines and the toggle can restore it.
    m_hideWarningsCaption = m_ui->Button1->text();
    // Stays hidden until a caller asks for it with setHideWarningsVisible.
    m_ui->Button1->hide();
    connect(m_ui->bSave, &QPushButton::clicked, this, &ProtocolWindow::bSaveClick);
    connect(m_ui->Button1, &QPushButton::clicked, this, &ProtocolWindow::Button1Click);
    connect(m_ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
}

ProtocolWindow::~ProtocolWindow() = default;

void ProtocolWindow::prepare(const QString &title, const QColor &titleColour, const QString &saveCaption,
                               const QString &saveHint)
{
    // Clearing the lines also puts the toggle's caption back to the hide caption, matching the
    // model's shown warnings.
    setLines({});
    setTitle(title, titleColour);
    setCaption(m_ui->bSave, saveCaption);
    m_ui->bSave->setToolTip(saveHint);
    setHideWarningsVisible(false);
}

void ProtocolWindow::addLine(const QString &line)
{
    m_model->append(line);
    // Only a visible window paints, and only when the pump is due: thousands of lines appended
    // within one interval cost one scroll and one event pass.
    if (isVisible() && m_pump.isDue())
        showProgress();
}

void ProtocolWindow::setLines(const QStringList &lines)
{
    m_model->setLines(lines);
    setCaption(m_ui->Button1, m_hideWarningsCaption);
}

QStringList ProtocolWindow::lines() const
{
    return m_model->protocol().all();
}

void ProtocolWindow::setTitle(const QString &title, const QColor &colour)
{
    m_ui->lTitle->setText(title);
    setColour(m_ui->lTitle, colour);
    m_ui->listTxt->setAccessibleName(title);
}

void ProtocolWindow::setButtonsEnabled(bool enabled)
{
    m_ui->bSave->setEnabled(enabled);
    m_ui->bClose->setEnabled(enabled);
    // A visible window paints the change at once, so the end of a run shows its last line.
    if (isVisible())
        showProgress();
}

void ProtocolWindow::setHideWarningsVisible(bool visible)
{
    m_ui->Button1->setVisible(visible);
}

void ProtocolWindow::reject()
{
    // While a run has bClose disabled, Esc and the window system's close are swallowed.
    if (m_ui->bClose->isEnabled())
        QDialog::reject();
}

void ProtocolWindow::showProgress()
{
    m_ui->listTxt->scrollToBottom();
    m_pump.pumpNow();
}

void ProtocolWindow::Button1Click()
{
    // The toggle reads the model's state rather than keeping its own flag, so it stays right after
    // setLines.
    const bool hide = !m_model->protocol().warningsHidden();
    m_model->setWarningsHidden(hide);
    setCaption(m_ui->Button1, hide ? showWarningsCaption : m_hideWarningsCaption);
}

void ProtocolWindow::bSaveClick()
{
    const QString fileName = askProtocolFileName();
    if (fileName.isEmpty())
        return;
    // lines() includes the hidden warnings, so the file holds the whole protocol whatever is on
    // screen; an empty result means the write succeeded.
    const QString failure = ProtocolFile::write(fileName, lines());
    if (!failure.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), failure);
        return;
    }
    if (QMessageBox::question(this, windowTitle(), savedQuestion(fileName), QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok)
        DesktopOpen::open(this, OpenFailure::Kind::File, fileName);
}

QString ProtocolWindow::askProtocolFileName()
{
    QFileDialog dialog(this, QStringLiteral("Сохранение протокола загрузки поименного списка"),
                       QDir::home().filePath(QStringLiteral("протокол.txt")),
                       QStringLiteral("Текстовые файлы (*.txt);;Все файлы (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // A cancelled dialog yields an empty name, which bSaveClick treats as nothing to do.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string when no file was selected.
    return dialog.selectedFiles().value(0);
}

void ProtocolWindow::setCaption(QAbstractButton *button, const QString &caption)
{
    button->setText(caption);
    // The accessible name follows the caption, so screen readers announce the current text.
    button->setAccessibleName(caption);
}
