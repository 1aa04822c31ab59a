#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Gives the Enter key of one control a meaning of its own instead of letting it fall through to the
// dialog's default button: a list or grid runs its action on the entry, a line edit moves on to the
// next control as Tab does, which is what clerks used to typing form after form expect.
class EnterKeyFilter : public QObject
{
public:
    static void runOnEnter(QWidget *control, std::function<void()> action);
    static void moveOnEnter(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EnterKeyFilter(QWidget *control, std::function<void()> action);

    std::function<void()> m_action;
};
