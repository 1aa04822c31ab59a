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

// Answers the modal windows that the code under test opens: each time a modal window not seen
// before becomes the active one, the next step runs on it. What every message box said is kept. A
// step may itself open modal windows; the script answers them with the following steps, and the
// window of the first step becoming active again runs nothing.
class ModalScript
{
public:
    using Step = std::function<void(QWidget *)>;

    explicit ModalScript(QList<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    QStringList messages;
    bool finished() const { return m_steps.isEmpty(); }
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

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || m_steps.isEmpty() || m_seen.contains(modal))
            return;
        m_seen << modal;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            messages << box->text();
        // Run outside the polling timer's handler: Qt fires no timer again while its handler runs,
        // so a step that opens a modal window would otherwise never see that window answered.
        QTimer::singleShot(0, modal, [this, step = m_steps.takeFirst(), modal] {
            step(modal);
            ++m_stepsRun;
        });
    }

    QList<Step> m_steps;
    int m_stepsRun = 0;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_seen;
};

// Types the text key by key, Cyrillic included (QTest::keyClicks takes Latin-1 only).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
