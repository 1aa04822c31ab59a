/*
 * Builds the error window and fills it. SetError puts the message in the label, widens the window
 * to fit it and appends the stack lines to the read-only memo. Nothing here clears the memo, so a
 * later error's lines follow the earlier ones. copyText joins label and memo with CRLF line ends,
 * and the Copy button puts that text on the clipboard; Close accepts the dialog. The window's base
 * font is Tahoma 8 pt, and the message label uses the same face at 11 pt.
 */
#include "app/TErrorWithStackTraceForm.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TErrorWithStackTraceForm::TErrorWithStackTraceForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TErrorWithStackTraceForm"));
    setWindowTitle(QStringLiteral("Ошибка"));
    setAccessibleName(windowTitle());
    resize(379, 310);
    QFont base(QStringLiteral("Tahoma"), 8);
    setFont(base);

    auto *layout = new QVBoxLayout(this);
    ErrorMessageLabel_UI = new QLabel(QStringLiteral("[Сообщение ошибки]"), this);
    ErrorMessageLabel_UI->setObjectName(QStringLiteral("ErrorMessageLabel_UI"));
    ErrorMessageLabel_UI->setAlignment(Qt::AlignCenter);
    ErrorMessageLabel_UI->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = base;
    big.setPointSize(11);
    ErrorMessageLabel_UI->setFont(big);
    layout->addWidget(ErrorMessageLabel_UI);

    ErrorStackTraceMemo_UI = new QPlainTextEdit(this);
    ErrorStackTraceMemo_UI->setObjectName(QStringLiteral("ErrorStackTraceMemo_UI"));
    ErrorStackTraceMemo_UI->setAccessibleName(QStringLiteral("Стек вызовов"));
    ErrorStackTraceMemo_UI->setReadOnly(true);
    ErrorStackTraceMemo_UI->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ErrorStackTraceMemo_UI->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette palette = ErrorStackTraceMemo_UI->palette();
    // The memo's background is the inactive highlight colour lightened to 180 %, a pale tint of
    // the theme's selection colour.
    palette.setColor(QPalette::Base, palette.color(QPalette::Inactive, QPalette::Highlight).lighter(180));
    ErrorStackTraceMemo_UI->setPalette(palette);
    layout->addWidget(ErrorStackTraceMemo_UI, 1);

    auto *bottom = new QWidget(this);
    // The button row has a fixed 41-pixel height, so any change in height goes to the memo, which
    // has stretch 1.
    bottom->setFixedHeight(41);
    auto *buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(0, 0, 0, 0);
    CopyButtonUI = new QPushButton(QStringLiteral("Копировать"), bottom);
    CopyButtonUI->setObjectName(QStringLiteral("CopyButtonUI"));
    CopyButtonUI->setAccessibleName(QStringLiteral("Копировать описание ошибки"));
    CopyButtonUI->setToolTip(QStringLiteral("Копировать описание ошибки в буфер обмена"));
    CloseButtonUI = new QPushButton(QStringLiteral("Закрыть"), bottom);
    CloseButtonUI->setObjectName(QStringLiteral("CloseButtonUI"));
    CloseButtonUI->setAccessibleName(QStringLiteral("Закрыть"));
    CloseButtonUI->setFixedWidth(94);
    // Copy takes the row's spare width, while Close stays 94 pixels wide.
    buttons->addWidget(CopyButtonUI, 1);
    buttons->addWidget(CloseButtonUI);
    layout->addWidget(bottom);

    connect(CopyButtonUI, &QPushButton::clicked, this, &TErrorWithStackTraceForm::CopyButtonUIClick);
    connect(CloseButtonUI, &QPushButton::clicked, this, &QDialog::accept);
}

void TErrorWithStackTraceForm::SetError(const QString &message, const QStringList &stackLines)
{
    ErrorMessageLabel_UI->setText(message);
    ErrorMessageLabel_UI->adjustSize();
    const auto margins = layout()->contentsMargins();
    // The window only grows: it takes the label's preferred width plus both side margins and 20
    // pixels, or its current width if that is larger. With margins of 11, a 400-pixel message
    // gives 442; a 300-pixel one gives 342 and leaves the 379-pixel default.
    resize(std::max(width(), ErrorMessageLabel_UI->sizeHint().width() + margins.left() + margins.right() + 20),
           height());
    for (const QString &line : stackLines)
        ErrorStackTraceMemo_UI->appendPlainText(line);
}

QString TErrorWithStackTraceForm::copyText() const
{
    // Every line ends in CRLF: the message, then an empty line, then each memo line with its own
    // leading CRLF. Message "E" with memo "a\nb" gives "E\r\n\r\na\r\nb".
    QString text = ErrorMessageLabel_UI->text() + QStringLiteral("\r\n");
    const QString memo = ErrorStackTraceMemo_UI->toPlainText();
    // An empty memo adds nothing, so the text is just the message and one CRLF; without this
    // check, split would yield one empty piece and an extra CRLF.
    if (!memo.isEmpty())
        for (const QString &line : memo.split(QLatin1Char('\n')))
            text += QStringLiteral("\r\n") + line;
    return text;
}

void TErrorWithStackTraceForm::CopyButtonUIClick()
{
    QApplication::clipboard()->setText(copyText());
}
