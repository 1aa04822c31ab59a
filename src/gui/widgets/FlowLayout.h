#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out left to right and starts a new line when the next one does not fit, so that
// a row of buttons with long captions stays whole on a narrow screen instead of widening its
// window past the screen's edge. Qt has no such layout of its own.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    // Moves every widget of the row into a new flow layout that takes the row's place in its
    // parent layout; the row's spacers are dropped (a flow keeps its widgets together anyway).
    static FlowLayout *replace(QBoxLayout *row, QBoxLayout *parent);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    int gap(Qt::Orientation orientation) const;
    // Places the items within rect (only measures when apply is false); returns the height used.
    int arrange(const QRect &rect, bool apply) const;
    void placeLine(const QList<QLayoutItem *> &line, int left, int top, int lineHeight) const;

    QList<QLayoutItem *> m_items;
};
