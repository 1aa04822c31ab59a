/*
 * Builds the start-up splash window: a frameless, always-on-top raised panel of fixed size. It
 * holds bold centred headings, the version text, a status line at the bottom and a drawn § picture
 * on the right. After construction, setStatus changes the status line and repaints at once, so
 * each new text shows while start-up work is still running.
 */
#include "app/TGateForm.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Bold, centred and wrapped, so a long heading folds within its column of the fixed-size window.
QLabel *centredLabel(const QString &text, int pointSize, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(pointSize);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// A drawn picture stands in for a bitmap: the program's mark, a stylised document.
QLabel *picture(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(228, 141);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background:#f3efe6;border:1px solid #b8ad95;color:#800000;font-size:40pt;"));
    label->setText(QStringLiteral("§"));
    return label;
}
}

// Has no parent: the splash is its own top-level window, and whoever creates it owns it.
TGateForm::TGateForm(const QString &versionText)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TGateForm"));
    // Fixed at 431 by 162 pixels; the centring below uses this size, so it has to come first.
    setFixedSize(431, 162);
    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);

    auto *row = new QHBoxLayout(panel);
    auto *texts = new QVBoxLayout;
    texts->addWidget(centredLabel(QStringLiteral("Программа для заполнения"), 10, panel));
    auto *title = centredLabel(QStringLiteral("Перечня льготных профессий организации"), 14, panel);
    title->setStyleSheet(QStringLiteral("color:#800000;"));
    texts->addWidget(title);
    lVersion = centredLabel(versionText, 10, panel);
    lVersion->setObjectName(QStringLiteral("lVersion"));
    texts->addWidget(lVersion);
    texts->addStretch();
    lStatus = new QLabel(QStringLiteral("Идет загрузка..."), panel);
    lStatus->setObjectName(QStringLiteral("lStatus"));
    texts->addWidget(lStatus);
    row->addLayout(texts, 1);
    row->addWidget(picture(panel));

    // Moves the window so its centre lands on the primary screen's centre; with no screen, the
    // window stays where the system puts it. On a 1920×1080 screen at the origin, (959,539) minus
    // (215,80) gives (744,459).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TGateForm::setStatus(const QString &text)
{
    lStatus->setText(text);
    // repaint() draws synchronously, whereas update() would wait for the event loop, which may not
    // run between start-up steps.
    repaint();
}
