#pragma once

#include <QFrame>
#include <functional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

// The editor of a position's UT classes: the ticked classes joined by "; " over the cell and, below
// it, the classes the position may have, each with its tick. A click or Space on a class toggles
// it; Enter takes the ticked classes.
class UtClassEditor : public QFrame
{
    Q_OBJECT
public:
    // toggle ticks or unticks a class and returns the ticked classes' text.
    UtClassEditor(const QStringList &choices, std::function<QString(const QString &)> toggle, QWidget *parent = nullptr);

    void setTicked(const QString &text, const QStringList &ticked);
    QString text() const;
    // Whether a class was ticked or unticked since the editor opened.
    bool touched() const { return m_touched; }
    int listHeight() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void itemClicked(QListWidgetItem *item);

    QLineEdit *m_text;
    QListWidget *m_list;
    std::function<QString(const QString &)> m_toggle;
    bool m_touched = false;
};
