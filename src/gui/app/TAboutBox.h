#pragma once

#include <QDialog>

class QLabel;

// "О программе": the program's name, full version and purpose.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

private:
    QLabel *lVersion;
    QLabel *lDiscription;
};
