#pragma once

#include "session/ActivityChoice.h"

#include <QHash>
#include <QWidget>
#include <memory>

class QListWidget;

namespace Ui {
class TActivityChooser;
}

// Two lists of activity kinds: those of the classifier on the left, the chosen ones on the right.
// "Выбрать" and "Убрать", a double click or Enter on an entry move it across.
class TActivityChooser : public QWidget
{
    Q_OBJECT
public:
    explicit TActivityChooser(QWidget *parent = nullptr);
    ~TActivityChooser() override;

    // The kinds on offer; the chosen list is emptied.
    void setOffered(const QStringList &offered);
    // The classifier's names of the kinds: each entry reads "code — name".
    void setNames(const QHash<QString, QString> &names);
    void chooseByName(const QString &name);
    QStringList chosen() const { return m_choice.chosen(); }
    // Each chosen kind followed by a blank.
    QString chosenAsString() const { return m_choice.chosenAsString(); }

    Ui::TActivityChooser *ui() const { return m_ui.get(); }

private:
    void chooseSelected();
    void removeSelected();
    // Shows the choice again; the list the entry left keeps a selection at the same row, so that
    // several entries can be moved one after another.
    void showChoice(QListWidget *movedFrom, int row);
    static int selectedRow(const QListWidget *list);
    void fill(QListWidget *list, const QStringList &codes) const;

    std::unique_ptr<Ui::TActivityChooser> m_ui;
    ActivityChoice m_choice;
    QHash<QString, QString> m_names;
};
