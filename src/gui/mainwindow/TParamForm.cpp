/*
 * Edits the program preferences held in a ProgramSettings. Each showing loads every control from
 * it; "Применить" writes every control back through its setters and accepts. The defaults button
 * only sets controls, so nothing is written until "Применить". Each checkbox and print-order
 * button carries an explanation. It is shown as its tooltip and, through this dialog's event
 * filter, in lExplain while the control has the focus or the mouse.
 */
#include "mainwindow/TParamForm.h"

#include "ui_TParamForm.h"

#include "widgets/AbbreviationHints.h"

#include <QFocusEvent>
#include <QMessageBox>

TParamForm::TParamForm(ProgramSettings settings, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TParamForm>()), m_settings(std::move(settings))
{
    m_ui->setupUi(this);
    connect(m_ui->bApplay, &QPushButton::clicked, this, &TParamForm::bApplayClick);
    connect(m_ui->bCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TParamForm::Button1Click);
    installExplanations();
    AbbreviationHints::install(this);
}

TParamForm::~TParamForm() = default;

// A path has no blanks to wrap at: a zero-width space after each separator lets a deep folder wrap
// there instead of widening the window past the screen.
void TParamForm::setDatabasePath(const QString &path)
{
    QString wrappable = path;
    wrappable.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    m_ui->lDBPath->setText(QStringLiteral("Путь к базе: ") + wrappable);
    // The tooltip keeps the path without the inserted characters.
    m_ui->lDBPath->setToolTip(path);
}

void TParamForm::installExplanations()
{
    // Shared openings of the print-order texts. listPrint has no trailing space, so its endings
    // begin with one; namePrint ends with a space, so its endings do not.
    const QString listPrint = QStringLiteral("При печати Перечня льготных профессий и поименного списка подразделения");
    const QString namePrint = QStringLiteral("При печати поименного списка работники будут выводится ");
    m_explanations = {
        {m_ui->cbCheckBeforeSave, QStringLiteral("Если данный параметр отмечен галочкой, то при каждом нажатии в окне редактирования информации о подразделении кнопки \"Сохранить\" или \"Сохранить и закрыть\", будет проводиться проверка наличия данных во всех обязательных полях и все данные будут проверяться на правильность заполнения")},
        {m_ui->cbAutoFact, QStringLiteral("Если данный параметр отмечен галочкой, то значение в поле \"Фактическая численность работников\" таблицы позиций штатного расписания будет рассчитываться автоматически при внесении изменений в поименный список или позицию")},
        {m_ui->cbUseLastPosition, QStringLiteral("При создании перечня за новый отчётный период на основе существующего вновь созданные периоды работы ЗЛ будут ассоциированы с позицией, на которой ЗЛ работал последней в исходном отчётном периоде")},
        // The "c" before "наименьшим" is a Latin letter in the text users have always seen.
        {m_ui->rbPrintListNum, listPrint + QStringLiteral(" c наименьшим номером будут выводиться раньше подразделений с большим номером")},
        {m_ui->rbPrintListName, listPrint + QStringLiteral(" будут выводиться в алфавитном порядке по наименованию подразделения")},
        {m_ui->rbPrintListSection, listPrint + QStringLiteral(" будут выводиться в алфавитном порядке наименований участков")},
        {m_ui->rbPrintNameFIO, namePrint + QStringLiteral("в алфавитном порядке фамилий, имен, отчеств")},
        {m_ui->rbPrintNameStaff, namePrint + QStringLiteral("в алфавитном порядке наименований профессий, а при совпадении профессии в алфавитном порядке фамилий, имен, отчеств")},
        {m_ui->rbPrintNameSNILS, namePrint + QStringLiteral("в соответствии с их страховым номером, то есть работники со страховым номером,начинающимся с 1 будут выведены ранее работников с номером, начинающимся на 2 и т.д.")},
    };
    // Every key gets this dialog as event filter and the same text as tooltip. The cast is needed
    // because the hash keys are QObject pointers, and every key put in above is a widget.
    for (auto it = m_explanations.cbegin(); it != m_explanations.cend(); ++it) {
        it.key()->installEventFilter(this);
        static_cast<QWidget *>(it.key())->setToolTip(it.value());
    }
}

// The explanation follows the focus, and the mouse over a setting: reading it needs no click,
// which would also change the setting.
bool TParamForm::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed: it always goes on to QDialog::eventFilter, so the control still
    // gets its focus and mouse events.
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::Enter:
        m_ui->lExplain->setText(m_explanations.value(watched));
        break;
    case QEvent::FocusOut:
        m_ui->lExplain->clear();
        break;
    // On leaving, the label goes back to the focused control's text; QHash::value gives an empty
    // string for a widget not in the hash, which clears the label.
    case QEvent::Leave:
        m_ui->lExplain->setText(m_explanations.value(focusWidget()));
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TParamForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // With Cancel focused, an early Enter does not apply the settings. The controls are reloaded
    // on every showing, so changes left unapplied last time are dropped.
    m_ui->bCancel->setFocus();
    loadFromSettings();
}

void TParamForm::loadFromSettings()
{
    const ProgramSettings &settings = m_settings;
    m_ui->cbCheckBeforeSave->setChecked(settings.getCheckBeforeSaveSub());
    m_ui->cbAutoFact->setChecked(settings.getAutoFact());
    m_ui->cbUseLastPosition->setChecked(settings.getUseLastPosition());

    const QString listOrder = settings.getSubPrintListOrder();
    // Name is checked first as the fallback. Only a stored "number" or "sectionName" checks
    // another button; any other value, empty included, leaves Name.
    m_ui->rbPrintListName->setChecked(true);
    if (listOrder == QStringLiteral("number"))
        m_ui->rbPrintListNum->setChecked(true);
    else if (listOrder == QStringLiteral("sectionName"))
        m_ui->rbPrintListSection->setChecked(true);

    const QString emplOrder = settings.getEmplPrintListOrder();
    // Staff is the fallback here in the same way; bApplayClick writes it back as "staff".
    m_ui->rbPrintNameStaff->setChecked(true);
    if (emplOrder == QStringLiteral("FIO"))
        m_ui->rbPrintNameFIO->setChecked(true);
    else if (emplOrder == QStringLiteral("SNILS"))
        m_ui->rbPrintNameSNILS->setChecked(true);

    const QString format = settings.getFormatPrint();
    // RTF stands for "rtf" and for any unrecognised or empty value.
    QRadioButton *formatButton = m_ui->rbRTF;
    if (format == QStringLiteral("odt"))
        formatButton = m_ui->rbODT;
    else if (format == QStringLiteral("pdf"))
        formatButton = m_ui->rbPDF;
    else if (format == QStringLiteral("html"))
        formatButton = m_ui->rbHTML;
    formatButton->setChecked(true);

    // Index 1 stands for "fam,nam,ot" and index 0 for every other stored value; bApplayClick
    // writes index 0 as "num".
    m_ui->cbSortNameList->setCurrentIndex(settings.getParamOrderListName() == QStringLiteral("fam,nam,ot") ? 1 : 0);
}

void TParamForm::bApplayClick()
{
    const ProgramSettings &settings = m_settings;
    settings.setCheckBeforeSaveSub(m_ui->cbCheckBeforeSave->isChecked());
    settings.setUseLastPosition(m_ui->cbUseLastPosition->isChecked());
    settings.setAutoFact(m_ui->cbAutoFact->isChecked());
    // Each chain mirrors its reading in loadFromSettings, and the fallback button writes the value
    // that reading treats as its default. Example: with Name checked, "name" is written, and
    // reading it back checks Name again.
    settings.setSubPrintListOrder(m_ui->rbPrintListNum->isChecked()       ? QStringLiteral("number")
                                  : m_ui->rbPrintListSection->isChecked() ? QStringLiteral("sectionName")
                                                                          : QStringLiteral("name"));
    settings.setEmplPrintListOrder(m_ui->rbPrintNameFIO->isChecked()     ? QStringLiteral("FIO")
                                   : m_ui->rbPrintNameSNILS->isChecked() ? QStringLiteral("SNILS")
                                                                         : QStringLiteral("staff"));
    settings.setFormatPrint(m_ui->rbODT->isChecked()    ? QStringLiteral("odt")
                            : m_ui->rbPDF->isChecked()  ? QStringLiteral("pdf")
                            : m_ui->rbHTML->isChecked() ? QStringLiteral("html")
                                                        : QStringLiteral("rtf"));
    settings.setParamOrderListName(m_ui->cbSortNameList->currentIndex() == 1 ? QStringLiteral("fam,nam,ot")
                                                                             : QStringLiteral("num"));
    accept();
}

// The defaults are set on the controls only and are not written to the settings until "Применить".
// The print format buttons are left as they are.
void TParamForm::Button1Click()
{
    m_ui->cbCheckBeforeSave->setChecked(true);
    m_ui->cbAutoFact->setChecked(false);
    m_ui->cbUseLastPosition->setChecked(false);
    m_ui->rbPrintListName->setChecked(true);
    m_ui->rbPrintNameStaff->setChecked(true);
    m_ui->cbSortNameList->setCurrentIndex(1);
    QMessageBox::information(this, windowTitle(), QStringLiteral("Установлены настройки программы по умолчанию"));
}
