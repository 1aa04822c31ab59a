#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TOfficialForm;
}

// "Должностное лицо": the name, post and phone of one official of the organisation (director, head
// of personnel, trade-union chairman). OK is refused while a phone or post has no name.
class TOfficialForm : public QDialog
{
    Q_OBJECT
public:
    explicit TOfficialForm(QWidget *parent = nullptr);
    ~TOfficialForm() override;

    // The caption tells whose data are edited.
    void setOfficial(const QString &caption, const QString &fio, const QString &post, const QString &phone);
    QString fio() const;
    QString post() const;
    QString phone() const;

    Ui::TOfficialForm *ui() const { return m_ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void bOKClick();

    std::unique_ptr<Ui::TOfficialForm> m_ui;
};
