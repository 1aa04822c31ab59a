#include "TAboutBox.h"

#include "app/TEXEVersionData.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    resize(473, 204);

    auto *layout = new QGridLayout(this);
    auto *icon = new QLabel(QStringLiteral("§"), this);
    icon->setStyleSheet(QStringLiteral("color:#800000;font-size:36pt;"));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The mark spans rows 0–2 of column 0, so the title, version and description rows line up
    // beside it.
    layout->addWidget(icon, 0, 0, 3, 1);

    auto *title = new QLabel(QStringLiteral("Перечень льготных профессий"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    layout->addWidget(title, 0, 1);

    lVersion = new QLabel(QStringLiteral("Тальвен версия ") + TEXEVersionData::fromBuild().FileVersion, this);
    lVersion->setObjectName(QStringLiteral("lVersion"));
    layout->addWidget(lVersion, 1, 1);

    lDiscription = new QLabel(this);
    lDiscription->setObjectName(QStringLiteral("lDiscription"));
    lDiscription->setWordWrap(true);
    // The leading spaces indent each paragraph's first line, and the line break starts the second
    // paragraph.
    lDiscription->setText(QStringLiteral(
        "     Предназначено для подготовки страхователями Перечня рабочих мест, профессий, должностей, "
        "занятость на которых дает право застрахованным лицам на досрочное пенсионное обеспечение в "
        "соответствии со статьями статьями 30-33 Федерального закона от 28.12.2013 № 400–ФЗ «О страховых "
        "пенсиях»\n\r     Предполагается к использованию на рабочих местах специалистов кадровых служб, "
        "ответственных за ведение персонального учета на предприятии"));
    layout->addWidget(lDiscription, 2, 1);
    // Only the description row stretches, so extra height on resize goes to the text while the
    // title and version rows keep their size.
    layout->setRowStretch(2, 1);

    auto *notice = new QLabel(QStringLiteral("© Тальвен. Все права защищены."), this);
    layout->addWidget(notice, 3, 0, 1, 2);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // Accepting closes the dialog with QDialog::Accepted as exec()'s result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 4, 0, 1, 2);
}
