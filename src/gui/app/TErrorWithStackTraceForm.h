#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The window every unhandled error reaches: the message and the call stack, "Копировать",
// "Закрыть". Created once; each error's stack lines are appended to what the memo holds.
class TErrorWithStackTraceForm : public QDialog
{
    Q_OBJECT
public:
    explicit TErrorWithStackTraceForm(QWidget *parent = nullptr);

    void SetError(const QString &message, const QStringList &stackLines);
    // The text "Копировать" puts on the clipboard.
    QString copyText() const;

private slots:
    void CopyButtonUIClick();

private:
    QLabel *ErrorMessageLabel_UI;
    QPlainTextEdit *ErrorStackTraceMemo_UI;
    QPushButton *CopyButtonUI;
    QPushButton *CloseButtonUI;
};
