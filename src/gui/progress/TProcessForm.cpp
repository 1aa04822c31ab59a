/*
 * Drives the frameless, always-on-top progress window: start sets the bar, centres the window and
 * shows it; setText and setPosition update it and let the event loop paint through a PaintPump;
 * finish hides it. A position paints at once only when the whole percentage changes, otherwise at
 * most once per pump interval.
 */
#include "progress/TProcessForm.h"

#include "ui_TProcessForm.h"

#include <QGuiApplication>
#include <QScreen>

TProcessForm::TProcessForm(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_ui(std::make_unique<Ui::TProcessForm>())
{
    m_ui->setupUi(this);
}

TProcessForm::~TProcessForm() = default;

void TProcessForm::setText(const QString &text)
{
    m_ui->lInfo->setText(text);
    m_ui->progressBar->setAccessibleName(text);
    if (isVisible())
        m_pump.pumpNow();
}

void TProcessForm::setMaximum(int maximum)
{
    // Nothing to do still shows an empty bar rather than the endless "busy" one.
    m_ui->progressBar->setMaximum(qMax(1, maximum));
}

void TProcessForm::setPosition(int position)
{
    m_ui->progressBar->setValue(position);
    if (!isVisible())
        return;
    // Example: with maximum 400, positions 4 to 7 are all 1 percent, so only position 4 paints at
    // once and the rest wait for the interval.
    if (percentage() != m_paintedPercentage) {
        m_paintedPercentage = percentage();
        m_pump.pumpNow();
    } else {
        m_pump.pumpSoon();
    }
}

void TProcessForm::start(const QString &text, int maximum)
{
    setMaximum(maximum);
    setPosition(0);
    // Reset here because setPosition does not touch it while the window is hidden, so a new run
    // compares against 0, not the last run's percentage.
    m_paintedPercentage = 0;
    centreOnOwner();
    show();
    raise();
    // The text is set after show, so setText pumps and the first paint already carries it.
    setText(text);
}

void TProcessForm::finish()
{
    hide();
}

void TProcessForm::centreOnOwner()
{
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    // A hidden or missing owner falls back to the primary screen's free area; with neither, the
    // area stays empty.
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    move(area.center() - rect().center());
}

int TProcessForm::percentage() const
{
    const QProgressBar *bar = m_ui->progressBar;
    // qint64 keeps value times 100 from overflowing int; setMaximum keeps the maximum at least 1.
    return int(qint64(bar->value()) * 100 / bar->maximum());
}
