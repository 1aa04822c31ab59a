/*
 * install makes this delegate the combo's item delegate, owned by the combo, so each entry is
 * drawn through CodeCaption::of while the edited text stays the code. The popup's minimum width
 * scales with the combo's font.
 */
#include "editor/CodeNameDelegate.h"

#include "widgets/ColumnWidths.h"

#include "model/CodeCaption.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {
// Wide enough for most names; longer ones end in an ellipsis and show whole in the hint.
constexpr int popupWidthInSmallFont = 450;
}

CodeNameDelegate::CodeNameDelegate(const QHash<QString, QString> &names, QObject *parent)
    : QStyledItemDelegate(parent), m_names(names)
{
}

void CodeNameDelegate::install(QComboBox *combo, const QHash<QString, QString> &names)
{
    combo->setItemDelegate(new CodeNameDelegate(names, combo));
    combo->view()->setTextElideMode(Qt::ElideRight);
    combo->view()->setMinimumWidth(qRound(popupWidthInSmallFont * ColumnWidths::scale(*combo)));
    // The hint is read once, here. Each later tooltip is that original hint, with the caption on a
    // second line when the caption differs from the code itself.
    const QString hint = combo->toolTip();
    const auto showChosen = [combo, hint, &names](const QString &code) {
        const QString caption = CodeCaption::of(code, names);
        combo->setToolTip(caption == code ? hint : hint + QStringLiteral("\n") + caption);
    };
    QObject::connect(combo, &QComboBox::currentTextChanged, combo, showChosen);
    showChosen(combo->currentText());
}

void CodeNameDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = CodeCaption::of(option->text, m_names);
}
