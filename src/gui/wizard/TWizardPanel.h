#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// One page panel of the data-entry wizard. The window shows one panel at a time; when the user
// leaves it, the panel stores what it collected (leave), and each time it is shown it sets the
// window's "Дальше" from its own completeness test (arrive).
class TWizardPanel : public QWidget
{
    Q_OBJECT
public:
    struct LeaveResult
    {
        QString refusal;  // non-empty: the page cannot be left, and why
        QString nodeText; // non-empty: the page's node in the stage tree is renamed
    };

    explicit TWizardPanel(QPushButton *next, QWidget *parent = nullptr);

    virtual LeaveResult leave() { return {}; }
    virtual void arrive() {}

signals:
    // Why "Дальше" is not allowed on the shown page; empty when it is.
    void nextRefusalChanged(const QString &refusal);

protected:
    QPushButton *nextButton() const { return m_next; }
    // Enter in the control moves the focus to the next control of this panel (after the last comes
    // the first), or, with enterToNext, to "Дальше".
    void moveOnEnter(QWidget *control);
    void moveOnEnter(std::initializer_list<QWidget *> controls);
    void enterToNext(QWidget *control);
    // A required field's caption is red while the field is missing or wrong.
    static void markMissing(QLabel *caption, bool missing);

private:
    void focusNextOf(QWidget *control);

    QPushButton *m_next;
};
