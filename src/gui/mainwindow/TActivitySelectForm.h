#pragma once

#include <QDialog>
#include <QHash>
#include <memory>

class TActivityChooser;

namespace Ui {
class TActivitySelectForm;
}

// "Выбор видов деятельности": the activity kinds of the organisation or of a subdivision, chosen
// from the classifier's.
class TActivitySelectForm : public QDialog
{
    Q_OBJECT
public:
    explicit TActivitySelectForm(QWidget *parent = nullptr);
    ~TActivitySelectForm() override;

    // The kinds on offer; the chosen list is emptied.
    void filllstAll(const QStringList &offered);
    // The classifier's names of the kinds, shown beside their codes.
    void setNames(const QHash<QString, QString> &names);
    // Moves the kind of that name to the chosen list.
    void selectActivity(const QString &name);
    // The chosen kinds, each followed by a blank.
    QString getSelectedAsString() const;
    QStringList getlstSelected() const;

    TActivityChooser *chooser() const;
    Ui::TActivitySelectForm *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::TActivitySelectForm> m_ui;
};
