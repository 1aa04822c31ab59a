#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// Answers the modal windows that the code under test opens: each time a modal window opens as the
// active one, the next step runs on it. A window counts each time it opens: one that was answered,
// closed and opened again (a question asked anew, a window whose exec() returned and is called
// again) gets the next step again, while one that is only active again because a window over it
// closed gets none, so a step may itself open modal windows that the following steps answer. The
// modal window active when the script starts, the one a test inside a window's own loop runs in,
// gets no step until it opens anew. What every message box said is kept.
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    explicit ModalScript(QList<Step> steps) : m_steps(std::move(steps))
    {
        if (QWidget *active = QApplication::activeModalWidget())
            markOpen(active);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    QStringList messages;
    // Every step has run to its end.
    bool finished() const { return m_steps.isEmpty() && m_stepsRun == m_stepsStarted; }
    // How many steps have run to their end: a test waits on it for a window the script answers
    // before the test goes on.
    int stepsRun() const { return m_stepsRun; }

    static Step press(QMessageBox::StandardButton button)
    {
        return [button](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY2(box, qPrintable(modal->metaObject()->className()));
            box->button(button)->click();
        };
    }

    // Types a path into the file dialog and accepts it.
    static Step choosePath(const QString &path)
    {
        return [path](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY2(dialog, qPrintable(modal->metaObject()->className()));
            acceptFileDialog(dialog, path);
        };
    }

    // The full path typed as a user would: it does not depend on the dialog's folder view, which
    // fills in the background and may not have caught up yet.
    static void acceptFileDialog(QFileDialog *dialog, const QString &path)
    {
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(dialog, "accept"); // QFileDialog's own accept() is protected
    }

    // For a window the test does not expect (a question, an error): notes its text (a message
    // box's) or class, and answers it, No where it can, so that the test ends instead of waiting.
    static Step noteUnexpected(QString &noted)
    {
        return [&noted](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            noted = box ? box->text() : QString::fromLatin1(modal->metaObject()->className());
            if (!box)
                QMetaObject::invokeMethod(modal, "reject");
            else if (QAbstractButton *no = box->button(QMessageBox::No))
                no->click();
            else
                box->buttons().first()->click();
        };
    }

protected:
    // A window that closes may open again as a new question.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            m_open.removeAll(watched);
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    void markOpen(QWidget *window)
    {
        m_open << window;
        window->installEventFilter(this);
    }

    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || m_steps.isEmpty() || m_open.contains(modal))
            return;
        markOpen(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            messages << box->text();
        ++m_stepsStarted;
        // Run outside the polling timer's handler: Qt fires no timer again while its handler runs,
        // so a step that opens a modal window would otherwise never see that window answered.
        QTimer::singleShot(0, modal, [this, step = m_steps.takeFirst(), modal] {
            step(modal);
            ++m_stepsRun;
        });
    }

    QList<Step> m_steps;
    int m_stepsStarted = 0;
    int m_stepsRun = 0;
    QTimer m_timer;
    // The modal windows open now that have had their step (or were open before the script).
    QList<QPointer<QObject>> m_open;
};

// Types the text key by key, Cyrillic included (QTest::keyClicks takes Latin-1 only).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
