/*
 * A modal dialog for entering an official's full name, post and phone. setOfficial fills the three
 * fields and the title, and after exec the caller reads them back through fio, post and phone. OK
 * accepts only when OfficialEntryRule finds nothing to refuse; otherwise the refusal is shown and
 * the dialog stays open.
 */
#include "mainwindow/TOfficialForm.h"

#include "widgets/EnterKeyFilter.h"
#include "ui_TOfficialForm.h"

#include "session/OfficialEntryRule.h"

#include <QMessageBox>

TOfficialForm::TOfficialForm(QWidget *parent) : QDialog(parent), m_ui(std::make_unique<Ui::TOfficialForm>())
{
    m_ui->setupUi(this);
    for (QLineEdit *field : {m_ui->fFIO, m_ui->fPost, m_ui->fPhone})
        EnterKeyFilter::moveOnEnter(field);
    connect(m_ui->bOK, &QPushButton::clicked, this, &TOfficialForm::bOKClick);
    connect(m_ui->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TOfficialForm::~TOfficialForm() = default;

void TOfficialForm::setOfficial(const QString &caption, const QString &fio, const QString &post, const QString &phone)
{
    setWindowTitle(caption);
    m_ui->fFIO->setText(fio);
    m_ui->fPost->setText(post);
    m_ui->fPhone->setText(phone);
}

QString TOfficialForm::fio() const
{
    return m_ui->fFIO->text();
}

QString TOfficialForm::post() const
{
    return m_ui->fPost->text();
}

QString TOfficialForm::phone() const
{
    return m_ui->fPhone->text();
}

void TOfficialForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, so every showing of the dialog starts on the name
    // field.
    m_ui->fFIO->setFocus();
}

void TOfficialForm::bOKClick()
{
    const QString refusal = OfficialEntryRule::refusal({-1, fio(), post(), phone()});
    // An empty refusal means the entry is valid and the dialog closes as accepted. Otherwise the
    // message is shown and focus returns to the name field.
    if (refusal.isEmpty()) {
        accept();
        return;
    }
    QMessageBox::critical(this, windowTitle(), refusal);
    m_ui->fFIO->setFocus();
}
