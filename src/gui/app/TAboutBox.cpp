#include "app/TAboutBox.h"

#include "app/TEXEVersionData.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    setAccessibleName(windowTitle());
    resize(473, 204);

    auto *layout = new QGridLayout(this);
    auto *icon = new QLabel(QStringLiteral("§"), this);
    icon->setStyleSheet(QStringLiteral("color:#800000;font-size:36pt;"));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->addWidget(icon, 0, 0, 3, 1);

    auto *title = new QLabel(QStringLiteral("Перечень льготных профессий"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    layout->addWidget(title, 0, 1);

    // Read once into a local so that the label text and its tooltip describe the same version
    // string.
    const QString fileVersion = TEXEVersionData::fromBuild().FileVersion;
    lVersion = new QLabel(QStringLiteral("Тальвен версия ") + fileVersion, this);
    lVersion->setObjectName(QStringLiteral("lVersion"));
    lVersion->setToolTip(TEXEVersionData::explanation(fileVersion));
    layout->addWidget(lVersion, 1, 1);

    lDiscription = new QLabel(this);
    lDiscription->setObjectName(QStringLiteral("lDiscription"));
    lDiscription->setWordWrap(true);
    lDiscription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text can be selected and copied, by mouse or keyboard, but not edited.
    lDiscription->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lDiscription->setText(QStringLiteral(
        "     Предназначено для подготовки страхователями Перечня рабочих мест, профессий, должностей, "
        "занятость на которых дает право застрахованным лицам на досрочное пенсионное обеспечение в "
        "соответствии со статьями статьями 30-33 Федерального закона от 28.12.2013 № 400–ФЗ «О страховых "
        "пенсиях»\n\r     Предполагается к использованию на рабочих местах специалистов кадровых служб, "
        "ответственных за ведение персонального учета на предприятии"));
    // With a large desktop font the text is longer than the window: it scrolls instead of being cut.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("descriptionArea"));
    scroll->setAccessibleName(QStringLiteral("Назначение программы"));
    // Resizable: the label takes the area's width, so word wrap folds lines to it. With the
    // horizontal bar turned off, the text only ever scrolls up and down.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(lDiscription);
    layout->addWidget(scroll, 2, 1);
    // Only row 2 stretches, so extra height on resize goes to the scroll area.
    layout->setRowStretch(2, 1);

    auto *notice = new QLabel(QStringLiteral("© Тальвен. Все права защищены."), this);
    layout->addWidget(notice, 3, 0, 1, 2);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // The accessible name says which window the button closes, since its visible text is only the
    // standard OK label.
    buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("Закрыть окно «О программе»"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Accepting ends exec() with QDialog::Accepted.
    layout->addWidget(buttons, 4, 0, 1, 2);
}
