/*
 * Drives the protocol window and the progress form as a user would, through clicks, keys and real
 * modal dialogs, and checks what they hold, paint and write. Dialogs opened by an action are
 * answered by ModalScript steps set up before that action; each step receives the modal widget,
 * checks its class itself and answers it. initTestCase points HOME at a temporary folder and turns
 * native dialogs off, so the file dialogs are Qt widgets whose children, such as fileNameEdit, can
 * be found. EventLoopTurns counts timer events to measure how often long work on the GUI thread
 * lets the event loop run.
 */
#include "progress/ProgressShown.h"
#include "progress/ProtocolWindow.h"
#include "progress/TProcessForm.h"
#include "ui_ProtocolWindow.h"
#include "ui_TProcessForm.h"

#include "ModalScript.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace {
// Sample protocol lines shared by the tests: two subdivision headings, an error line and a warning
// line, the last two starting with a dash.
const QString heading1 = QStringLiteral("Подразделение № 1 \"Цех\", Участок \"\":");
const QString heading2 = QStringLiteral("Подразделение № 2 \"Склад\", Участок \"\":");
const QString error = QStringLiteral("- Позиции шт. расписания, строка 1: Не указано наименование профессии");
// The warning also carries the bracketed marker; linesAreColouredByKind shows that the marker
// alone, without the leading dash, does not colour a line.
const QString warning = QStringLiteral("- Поименный список, строка 1: [Предупреждение] Не выбран класс условий труда");
// The save button's default tooltip, checked in prepareStartsAFreshRun and passed back to prepare
// in linesAddedDuringARunKeepTheProgramPainting.
const QString hint = QStringLiteral("Сохранить протокол загрузки поименного списка в текстовый файл");

// Types the name of a file in the dialog's folder as a user would and presses the dialog's Save.
// (A typed path would make the dialog select the folders it passes on the way.)
void saveAs(QFileDialog *dialog, const QString &fileName)
{
    // fileNameEdit is the name field of Qt's non-native file dialog; it can only be found because
    // initTestCase turns native dialogs off.
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    // Cleared first because the dialog may already offer a name, as
    // savingWritesEveryLineIncludingHiddenWarnings shows with its suggested file name.
    edit->clear();
    // keyClicks knows ASCII only; the names here are Russian.
    for (const QChar character : fileName)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    // Checks that every character arrived before accepting, so a lost key fails here and not later
    // as a wrong file name.
    QCOMPARE(edit->text(), fileName);
    // accept() runs the dialog's own checks on the chosen name, which is where the overwrite
    // question of savingOverAFileAsksFirst comes from.
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog keeps its override protected
}

// The step of a script that answers the file dialog with saveAs.
ModalScript::Step savingAs(const QString &fileName)
{
    // The name is captured by value because the step runs later, once the dialog opens, after
    // savingAs has returned.
    return [fileName](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // On a wrong modal window the failure message gives its class name.
        QVERIFY2(dialog, qPrintable(modal->metaObject()->className()));
        saveAs(dialog, fileName);
    };
}

QByteArray fileContent(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened yields an empty array, so a missing file fails the content
    // comparison instead of the test stopping elsewhere.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList shownLines(const ProtocolWindow &window)
{
    QStringList lines;
    // Reads the rows from the view's model, so it sees only the lines the filter lets through;
    // window.lines() keeps every line, hidden ones included.
    const QAbstractItemModel *model = window.ui()->listTxt->model();
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(model->index(row, 0).data().toString());
    return lines;
}

// Whether the row is drawn with some pixel close to the colour (the text is smoothed).
bool rowDrawnIn(QListView *view, int row, const QColor &colour)
{
    // Works on what the viewport actually painted; the row's rectangle is clipped to the image, so
    // a row scrolled out of view scans no pixels and gives false.
    const QImage image = view->viewport()->grab().toImage();
    const QRect rect = view->visualRect(view->model()->index(row, 0)) & image.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // A tolerance below 40 on each channel accepts the smoothed edge pixels of text; for
            // pure red (255, 0, 0) a pixel (230, 30, 20) matches, black (0, 0, 0) does not.
            if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                && qAbs(pixel.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

// Counts how often the event loop got to run timers while the work held the GUI thread.
class EventLoopTurns : public QObject
{
public:
    // A zero-interval timer fires each time the event loop gets round to timers, so every count is
    // one turn of the loop; while the GUI thread is held without processing events, it never
    // fires.
    EventLoopTurns() { startTimer(0); }
    int count() const { return m_count; }

protected:
    void timerEvent(QTimerEvent *) override { ++m_count; }

private:
    int m_count = 0;
};
}

// Each private slot is a test case run by QTest in declaration order, initTestCase first; the
// tests build their own windows and owners.
class ProtocolWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void linesAreColouredByKind_data();
    void linesAreColouredByKind();
    void hidingWarningsNarrowsTheListAndShowingRestoresIt();
    void prepareStartsAFreshRun();
    void linesAddedDuringARunKeepTheProgramPainting();
    void aDisabledCloseButtonKeepsTheWindowOpen();
    void savingWritesEveryLineIncludingHiddenWarnings();
    void savingOverAFileAsksFirst();
    void progressWindowShowsTextAndBarCentredOnItsOwner();
    void progressLetsTheProgramPaintWithoutPaintingEveryStep();
    void progressGuardHidesTheWindowWhenTheWorkFails();

private:
    // Temporary folder used as HOME for the whole run; QTemporaryDir removes it with everything
    // saved into it when the test object is destroyed.
    QTemporaryDir m_home;
};

void ProtocolWindowTest::initTestCase()
{
    // Set before any dialog is created: non-native dialogs are QWidgets, so scripts can
    // qobject_cast them to QFileDialog and find their fields.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(m_home.isValid());
    // The save dialog is expected to start in the home folder, so HOME is redirected to the
    // temporary folder the saving tests write into.
    qputenv("HOME", QFile::encodeName(m_home.path()));
}

void ProtocolWindowTest::linesAreColouredByKind_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QColor>("colour"); // invalid: the view's own text colour
    // Plain lines, headings, done lines and marked lines without a dash, must get no foreground
    // colour at all; errors are red, warnings blue.
    QTest::newRow("heading") << heading1 << QColor();
    QTest::newRow("error") << error << QColor(Qt::red);
    QTest::newRow("warning") << warning << QColor(Qt::blue);
    QTest::newRow("marked line without a dash") << QStringLiteral("Итого [Предупреждение]") << QColor();
    QTest::newRow("done line") << QStringLiteral("Работник 123-456-789 01 Иванов, период работы 01.01.2024-31.12.2024 загружен")
                               << QColor();
}

void ProtocolWindowTest::linesAreColouredByKind()
{
    QFETCH(QString, line);
    QFETCH(QColor, colour);
    ProtocolWindow window;
    window.setLines({line});
    const QModelIndex index = window.ui()->listTxt->model()->index(0, 0);
    QCOMPARE(index.data().toString(), line);
    // An invalid expected colour means the model returns no foreground value, since an empty
    // QVariant converts to an invalid QColor.
    QCOMPARE(index.data(Qt::ForegroundRole).value<QColor>(), colour);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QListView *view = window.ui()->listTxt;
    // Checks the painting too, not only the model: the row must show its colour, or the palette's
    // text colour for plain lines.
    QVERIFY(rowDrawnIn(view, 0, colour.isValid() ? colour : view->palette().color(QPalette::Text)));
    // And it must show red or blue only when that is its own colour, so a plain line painted red
    // fails.
    QCOMPARE(rowDrawnIn(view, 0, Qt::red), colour == Qt::red);
    QCOMPARE(rowDrawnIn(view, 0, Qt::blue), colour == Qt::blue);
}

void ProtocolWindowTest::hidingWarningsNarrowsTheListAndShowingRestoresIt()
{
    ProtocolWindow window;
    // The hide-warnings button is hidden until setHideWarningsVisible(true) asks for it.
    QVERIFY(window.ui()->Button1->isHidden());
    const QStringList protocol{heading1, warning, heading2, error, warning};
    window.setLines(protocol);
    window.setHideWarningsVisible(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton *button = window.ui()->Button1;
    QVERIFY(button->isVisible());

    // Hiding drops every warning and every heading left without lines: heading1 had only a warning
    // and goes, heading2 keeps its error, giving two of the five lines.
    QTest::mouseClick(button, Qt::LeftButton);
    // The button's text and accessible name switch to the opposite action.
    QCOMPARE(button->text(), QStringLiteral("Показать предупреждения"));
    QCOMPARE(button->accessibleName(), QStringLiteral("Показать предупреждения"));
    QCOMPARE(shownLines(window), (QStringList{heading2, error}));
    // The window still holds all five lines; only the view is filtered.
    QCOMPARE(window.lines(), protocol);

    button->setFocus();
    // Space on the focused button toggles back exactly as a click does.
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(button->text(), QStringLiteral("Скрыть предупреждения"));
    QCOMPARE(button->accessibleName(), QStringLiteral("Скрыть предупреждения"));
    QCOMPARE(shownLines(window), protocol);

    // New lines replace the old ones whole: nothing hidden before comes back among them.
    QTest::mouseClick(button, Qt::LeftButton);
    window.setLines({heading2, error});
    // setLines also resets the toggle, so the button offers hiding again and the new lines start
    // with warnings shown.
    QCOMPARE(button->text(), QStringLiteral("Скрыть предупреждения"));
    QCOMPARE(shownLines(window), (QStringList{heading2, error}));
    QCOMPARE(window.lines(), (QStringList{heading2, error}));
}

void ProtocolWindowTest::prepareStartsAFreshRun()
{
    ProtocolWindow window;
    // Defaults before any prepare: window title, the save button's label and tooltip, the close
    // button's label.
    QCOMPARE(window.windowTitle(), QStringLiteral("Протокол"));
    QCOMPARE(window.ui()->bSave->text(), QStringLiteral("Сохранить протокол загрузки..."));
    QCOMPARE(window.ui()->bSave->toolTip(), hint);
    QCOMPARE(window.ui()->bClose->text(), QStringLiteral("Закрыть"));
    window.setLines({heading1, warning});
    window.setHideWarningsVisible(true);
    // Leaves lines present, the toggle shown and warnings hidden, so prepare has state to clear.
    window.ui()->Button1->click();

    // Arguments in order: the title, its colour, the save button's label and the save button's
    // tooltip, as matched by the checks below.
    window.prepare(QStringLiteral("Обновление кодов оснований льгот"), Qt::darkGreen,
                   QStringLiteral("Сохранить протокол обновления..."), QStringLiteral("Сохранить протокол обновления"));
    // prepare empties both the view and lines(), hides the toggle again and restores its hiding
    // label.
    QCOMPARE(window.ui()->listTxt->model()->rowCount(), 0);
    QCOMPARE(window.lines(), QStringList());
    QVERIFY(window.ui()->Button1->isHidden());
    QCOMPARE(window.ui()->Button1->text(), QStringLiteral("Скрыть предупреждения"));
    QCOMPARE(window.ui()->lTitle->text(), QStringLiteral("Обновление кодов оснований льгот"));
    QCOMPARE(window.ui()->lTitle->palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
    // The title doubles as the list's accessible name, and the save label as the save button's
    // accessible name.
    QCOMPARE(window.ui()->listTxt->accessibleName(), QStringLiteral("Обновление кодов оснований льгот"));
    QCOMPARE(window.ui()->bSave->text(), QStringLiteral("Сохранить протокол обновления..."));
    QCOMPARE(window.ui()->bSave->accessibleName(), QStringLiteral("Сохранить протокол обновления..."));
    QCOMPARE(window.ui()->bSave->toolTip(), QStringLiteral("Сохранить протокол обновления"));

    // setTitle alone changes the title and its colour in the middle of a run.
    window.setTitle(QStringLiteral("Имеются следующие ошибки. Перечень не может быть сохранен."), Qt::red);
    QCOMPARE(window.ui()->lTitle->palette().color(QPalette::WindowText), QColor(Qt::red));
}

void ProtocolWindowTest::linesAddedDuringARunKeepTheProgramPainting()
{
    ProtocolWindow window;
    window.prepare(QStringLiteral("Загрузка поименного списка"), Qt::black, QStringLiteral("Сохранить протокол загрузки..."), hint);
    // Buttons disabled as during a run, when lines arrive while the work holds the GUI thread.
    window.setButtonsEnabled(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Created only after the window is exposed, so the turns spent waiting for exposure are not
    // counted.
    const EventLoopTurns turns;
    QStringList added;
    // The test never runs the event loop in this loop, so any turns counted come from addLine
    // itself letting events through.
    for (int line = 0; line < 5000; ++line) {
        added.append(QStringLiteral("Работник %1 загружен").arg(line));
        window.addLine(added.last());
    }
    // The first line is painted at once; later ones at a steady pace rather than line by line.
    QVERIFY(turns.count() >= 1);
    // Fewer than 1000 turns for 5000 lines shows addLine does not process events on every line;
    // the count is printed on failure.
    QVERIFY2(turns.count() < 1000, qPrintable(QString::number(turns.count())));
    window.setButtonsEnabled(true);
    // Buttons enabled again; every added line is kept and shown, in order.
    QCOMPARE(window.lines(), added);
    QCOMPARE(shownLines(window), added);
    // The view follows the run: the last row, number 4999, lies inside the viewport.
    QVERIFY(window.ui()->listTxt->visualRect(window.ui()->listTxt->model()->index(4999, 0))
                .intersects(window.ui()->listTxt->viewport()->rect()));
}

void ProtocolWindowTest::aDisabledCloseButtonKeepsTheWindowOpen()
{
    ProtocolWindow window;
    // The window has no title-bar close button, so the buttons are its only way out.
    QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
    window.setButtonsEnabled(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.ui()->bSave->isEnabled());
    // With buttons disabled, Escape, close() and a click on Close all leave the window open;
    // close() returns false because the close is refused.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QTest::mouseClick(window.ui()->bClose, Qt::LeftButton);
    QVERIFY(window.isVisible());

    window.setButtonsEnabled(true);
    QVERIFY(window.ui()->bSave->isEnabled());
    // Once enabled, Close accepts the dialog, so result() is Accepted rather than Rejected.
    QTest::mouseClick(window.ui()->bClose, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

void ProtocolWindowTest::savingWritesEveryLineIncludingHiddenWarnings()
{
    // The full path the dialog is expected to produce, used to check the success message and the
    // file's content.
    const QString fileName = m_home.filePath(QStringLiteral("итог.txt"));
    ProtocolWindow window;
    window.setLines({heading1, warning, heading2, error});
    window.setHideWarningsVisible(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Warnings are hidden before saving, to prove the file still gets them.
    QTest::mouseClick(window.ui()->Button1, Qt::LeftButton);

    // Filled in by the script's steps, which run inside the modal loops the click starts, and
    // checked only after the click returns.
    QString title, startFolder, startName, question;
    QMessageBox::StandardButtons questionButtons;
    // The first step records what the file dialog offers and saves under a new name; the second
    // records the success message.
    ModalScript script({[&](QWidget *modal) {
                            auto *dialog = qobject_cast<QFileDialog *>(modal);
                            QVERIFY2(dialog, qPrintable(modal->metaObject()->className()));
                            title = dialog->windowTitle();
                            startFolder = dialog->directory().absolutePath();
                            startName = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                            saveAs(dialog, QStringLiteral("итог.txt"));
                        },
                        [&](QWidget *modal) {
                            auto *box = qobject_cast<QMessageBox *>(modal);
                            QVERIFY2(box, qPrintable(modal->metaObject()->className()));
                            question = box->text();
                            questionButtons = box->standardButtons();
                            // Cancel declines the offer to open the saved file.
                            box->button(QMessageBox::Cancel)->click();
                        }});
    QTest::mouseClick(window.ui()->bSave, Qt::LeftButton);
    // finished() confirms both steps ran, in order, before the click returned.
    QVERIFY(script.finished());

    QCOMPARE(title, QStringLiteral("Сохранение протокола загрузки поименного списка"));
    QCOMPARE(startFolder, QDir(m_home.path()).absolutePath());
    QCOMPARE(startName, QStringLiteral("протокол.txt"));
    // The message carries the full path between two line breaks written as \n\r.
    QCOMPARE(question, QStringLiteral("Сохранено успешно в файл \n\r") + fileName + QStringLiteral("\n\rХотите просмотреть этот файл?"));
    QCOMPARE(questionButtons, QMessageBox::Ok | QMessageBox::Cancel);
    // The file holds all four lines, the hidden warning included, each followed by a newline and
    // encoded as UTF-8.
    QCOMPARE(fileContent(fileName), (QStringList{heading1, warning, heading2, error}.join(u'\n') + u'\n').toUtf8());
    // Saving leaves what the user sees as it was.
    QCOMPARE(shownLines(window), (QStringList{heading2, error}));
}

void ProtocolWindowTest::savingOverAFileAsksFirst()
{
    // The same name the dialog suggests, so saving under it meets the overwrite question.
    const QString fileName = m_home.filePath(QStringLiteral("протокол.txt"));
    QFile old(fileName);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("прежний протокол\n");
    old.close();
    ProtocolWindow window;
    window.setLines({heading2, error});

    // Refusing to replace the file keeps it; cancelling the dialog, still open over the question,
    // then saves nothing.
    {
        ModalScript script({savingAs(QStringLiteral("протокол.txt")),
                            [](QWidget *modal) {
                                auto *box = qobject_cast<QMessageBox *>(modal);
                                QVERIFY2(box, qPrintable(modal->metaObject()->className()));
                                // No keeps the old file; the question's parent is the file dialog,
                                // still open, which is then rejected by a queued call so it closes
                                // only after the click has returned.
                                box->button(QMessageBox::No)->click();
                                auto *stillOpen = qobject_cast<QFileDialog *>(box->parentWidget());
                                QVERIFY(stillOpen);
                                QMetaObject::invokeMethod(stillOpen, "reject", Qt::QueuedConnection);
                            }});
        window.ui()->bSave->click();
        QVERIFY(script.finished());
        // Only the overwrite question was shown: no success message follows the cancelled save.
        QCOMPARE(script.messages.size(), 1);
    }
    // The old content is untouched.
    QCOMPARE(fileContent(fileName), QByteArray("прежний протокол\n"));

    // Agreeing replaces it.
    ModalScript script({savingAs(QStringLiteral("протокол.txt")),
                        ModalScript::press(QMessageBox::Yes), ModalScript::press(QMessageBox::Cancel)});
    window.ui()->bSave->click();
    QVERIFY(script.finished());
    // The old content is gone and the file holds exactly the window's two lines.
    QCOMPARE(fileContent(fileName), (heading2 + u'\n' + error + u'\n').toUtf8());
}

void ProtocolWindowTest::progressWindowShowsTextAndBarCentredOnItsOwner()
{
    QWidget owner;
    // The owner sits away from the screen's origin, so centring on it differs from centring on the
    // screen.
    owner.setGeometry(100, 80, 1200, 700);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The form is frameless, stays on top and remains hidden until start.
    TProcessForm form(&owner);
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.ui()->lInfo->text(), QStringLiteral("Ожидайте. Идет чтение данных о подразделении...."));

    // start shows the form with the given text as label and bar name, and a bar from 0 to the
    // given maximum.
    form.start(QStringLiteral("Сохранение в файл PERECH.XML..."), 40);
    QVERIFY(form.isVisible());
    QCOMPARE(form.ui()->lInfo->text(), QStringLiteral("Сохранение в файл PERECH.XML..."));
    QCOMPARE(form.ui()->progressBar->accessibleName(), QStringLiteral("Сохранение в файл PERECH.XML..."));
    QCOMPARE(form.ui()->progressBar->value(), 0);
    QCOMPARE(form.ui()->progressBar->maximum(), 40);
    QCOMPARE(form.size(), QSize(968, 67));
    // The form's centre lies within 2 pixels of the owner's frame centre, allowing for rounding of
    // odd sizes.
    QVERIFY((form.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength() <= 2);

    form.setPosition(30);
    // setText replaces the whole label, so the test appends to the old text itself.
    form.setText(form.ui()->lInfo->text() + QStringLiteral(" 12 Цех (Загрузка)"));
    QCOMPARE(form.ui()->progressBar->value(), 30);
    QCOMPARE(form.ui()->lInfo->text(), QStringLiteral("Сохранение в файл PERECH.XML... 12 Цех (Загрузка)"));

    // finish hides the form.
    form.finish();
    QVERIFY(!form.isVisible());
    // A second run starts from an empty bar.
    form.start(QStringLiteral("Проверка"), 10);
    QCOMPARE(form.ui()->progressBar->value(), 0);
    QCOMPARE(form.ui()->progressBar->maximum(), 10);
    form.finish();
}

void ProtocolWindowTest::progressLetsTheProgramPaintWithoutPaintingEveryStep()
{
    TProcessForm form(nullptr);
    // Without an owner the form shows as its own window; 20000 steps make one percent 200 steps.
    form.start(QStringLiteral("Ожидайте"), 20000);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const EventLoopTurns turns;
    for (int position = 1; position <= 20000; ++position)
        form.setPosition(position);
    // Fewer than 2000 turns for 20000 positions means at most about one turn per ten steps; the
    // count is printed on failure.
    QVERIFY(turns.count() >= 100); // once per percent at least
    QVERIFY2(turns.count() < 2000, qPrintable(QString::number(turns.count())));
    QCOMPARE(form.ui()->progressBar->value(), 20000);
    form.finish();
}

void ProtocolWindowTest::progressGuardHidesTheWindowWhenTheWorkFails()
{
    TProcessForm form(nullptr);
    try {
        // ProgressShown starts the form when constructed and finishes it when destroyed, so
        // leaving the scope by an exception hides it too.
        const ProgressShown shown(form, QStringLiteral("Сохранение в файл ..."), 5);
        QVERIFY(form.isVisible());
        throw std::runtime_error("the work failed");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(!form.isVisible());
    {
        // A new guard on the same form starts it again with its own text, and leaving the scope
        // normally hides it.
        const ProgressShown shown(form, QStringLiteral("Проверка"), 5);
        QCOMPARE(form.ui()->lInfo->text(), QStringLiteral("Проверка"));
    }
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(ProtocolWindowTest)
#include "gui_protocol_window_test.moc"
