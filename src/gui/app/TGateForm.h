#pragma once

#include <QLabel>
#include <QWidget>

// The splash window shown while the program starts; later start-up steps write into lStatus.
class TGateForm : public QWidget
{
    Q_OBJECT
public:
    explicit TGateForm(const QString &versionText);

    // Shows the text in lStatus and repaints at once.
    void setStatus(const QString &text);
    QString status() const { return lStatus->text(); }

private:
    QLabel *lVersion;
    QLabel *lStatus;
};
