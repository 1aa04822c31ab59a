// The flow layout that keeps a row of buttons whole on a narrow screen: one line when there is
// room, further lines when not, and never narrower than its widest widget.
#include "widgets/FlowLayout.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTest>

class FlowLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void itemsWrapToANewLineOnlyWhenTheyDoNotFit();
    void replacingARowKeepsItsWidgetsInOrderAndItsPlace();
};

namespace {
// A fixed size keeps the layout arithmetic independent of the style and font; each button is 24
// pixels high.
QPushButton *fixedButton(const QString &caption, int width, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setFixedSize(width, 24);
    return button;
}
}

void FlowLayoutTest::itemsWrapToANewLineOnlyWhenTheyDoNotFit()
{
    QWidget window;
    auto *flow = new FlowLayout(&window);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(10);
    QPushButton *first = fixedButton(QStringLiteral("Добавить сотрудника"), 100, &window);
    QPushButton *second = fixedButton(QStringLiteral("Удалить"), 150, &window);
    QPushButton *third = fixedButton(QStringLiteral("Очистить"), 200, &window);
    for (QPushButton *button : {first, second, third})
        flow->addWidget(button);

    // On one line: 100 + 10 + 150 + 10 + 200 = 470 wide, one button high.
    QCOMPARE(flow->sizeHint(), QSize(100 + 10 + 150 + 10 + 200, 24));
    // The minimum width is that of the widest button, 200.
    QCOMPARE(flow->minimumSize(), QSize(200, 24));
    QCOMPARE(flow->heightForWidth(470), 24);
    // At 469 the third button no longer fits and wraps: 24 + 10 + 24 = 58.
    QCOMPARE(flow->heightForWidth(469), 24 + 10 + 24);
    // At 200 each button takes its own line: 3 × 24 + 2 × 10 = 92.
    QCOMPARE(flow->heightForWidth(200), 3 * 24 + 2 * 10);

    flow->setGeometry(QRect(0, 0, 470, 24));
    // At width 470 the third button starts at 100 + 10 + 150 + 10 = 270.
    QCOMPARE(third->geometry(), QRect(270, 0, 200, 24));
    // At width 300 the first two need 260 and fit; the third wraps to y = 24 + 10 = 34.
    flow->setGeometry(QRect(0, 0, 300, 58));
    QCOMPARE(first->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(second->geometry().topLeft(), QPoint(110, 0));
    QCOMPARE(third->geometry().topLeft(), QPoint(0, 34));
}

void FlowLayoutTest::replacingARowKeepsItsWidgetsInOrderAndItsPlace()
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *above = new QPushButton(QStringLiteral("Выше"), &window);
    column->addWidget(above);
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    auto *below = new QPushButton(QStringLiteral("Ниже"), &window);
    column->addWidget(below);
    auto *caption = new QPushButton(QStringLiteral("Поименный список"), &window);
    auto *button = new QPushButton(QStringLiteral("Найти работника"), &window);
    row->addWidget(caption);
    row->addItem(new QSpacerItem(10, 0, QSizePolicy::Expanding));
    row->addWidget(button);

    // The flow takes the row's place at index 1 of the column; the two buttons move into it in
    // their order, and the spacer does not.
    FlowLayout *flow = FlowLayout::replace(row, column);
    QCOMPARE(column->count(), 3);
    QCOMPARE(column->itemAt(1)->layout(), flow);
    QCOMPARE(flow->count(), 2);
    QCOMPARE(flow->itemAt(0)->widget(), caption);
    QCOMPARE(flow->itemAt(1)->widget(), button);
    QCOMPARE(column->itemAt(2)->widget(), below);
}

int main(int argc, char *argv[])
{
    // The application object must exist before any widget is made.
    QApplication app(argc, argv);
    FlowLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "gui_flow_layout_test.moc"
