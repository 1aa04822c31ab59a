/*
 * Puts a chooser widget inside an OK/Cancel dialog. OK accepts and Cancel rejects, and every other
 * call passes straight to the chooser, which holds the offered and chosen kinds. Callers fill the
 * offered kinds first, then select the names already chosen, and read the chosen kinds after exec.
 */
#include "mainwindow/TActivitySelectForm.h"

#include "ui_TActivitySelectForm.h"

TActivitySelectForm::TActivitySelectForm(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TActivitySelectForm>())
{
    m_ui->setupUi(this);
    connect(m_ui->bOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TActivitySelectForm::~TActivitySelectForm() = default;

void TActivitySelectForm::filllstAll(const QStringList &offered)
{
    m_ui->chooser->setOffered(offered);
}

void TActivitySelectForm::setNames(const QHash<QString, QString> &names)
{
    m_ui->chooser->setNames(names);
}

void TActivitySelectForm::selectActivity(const QString &name)
{
    m_ui->chooser->chooseByName(name);
}

QString TActivitySelectForm::getSelectedAsString() const
{
    return m_ui->chooser->chosenAsString();
}

QStringList TActivitySelectForm::getlstSelected() const
{
    return m_ui->chooser->chosen();
}

TActivityChooser *TActivitySelectForm::chooser() const
{
    return m_ui->chooser;
}
