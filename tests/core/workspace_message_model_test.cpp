/*
 * Tests MessageListModel, a Qt list model over a TMessageList. The model shows the list as it was
 * when the model was made. Later changes to the list reach views only when publishChanges is
 * called, as removed runs of rows, rows added at the end, and dataChanged for a text edited in
 * place. ViewLog records the rowsRemoved and rowsInserted signals in order, so each test can
 * compare the exact sequence a view would see.
 */
#include "workspace/MessageListModel.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// What the view was told, in order: ("-", first, last) for removals, ("+", first, last) for insertions.
struct ViewLog
{
    // Each entry is the sign and the first and last row, as numbered at the moment the signal
    // fired.
    std::vector<std::tuple<char, int, int>> events;

    explicit ViewLog(MessageListModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex &, int first, int last) { events.emplace_back('-', first, last); });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex &, int first, int last) { events.emplace_back('+', first, last); });
    }
};

// Reads the display text of every row, top to bottom.
QStringList shownTexts(const MessageListModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row)).toString();
    return texts;
}

} // namespace

TEST(MessageListModel, ShowsTheListAsItWasWhenMade)
{
    TMessageList messages;
    // Both messages have kind 3 yet get different colours, so the colour does not come from the
    // kind alone.
    messages.append(QStringLiteral("Не указана фамилия работника"), 3, std::nullopt);
    messages.append(QStringLiteral("[Предупреждение] Не выбран класс условий труда"), 3, std::nullopt);
    MessageListModel model(messages);

    EXPECT_EQ(shownTexts(model), (QStringList{QStringLiteral("Не указана фамилия работника"),
                                              QStringLiteral("[Предупреждение] Не выбран класс условий труда")}));
    EXPECT_EQ(model.data(model.index(0), Qt::ForegroundRole).value<Qt::GlobalColor>(), Qt::red);
    EXPECT_EQ(model.data(model.index(1), Qt::ForegroundRole).value<Qt::GlobalColor>(), Qt::blue);
    EXPECT_EQ(model.data(model.index(1), MessageListModel::KindRole).toInt(), 3);
}

TEST(MessageListModel, ReportsRemovalsAsRunsAndArrivalsAtTheEnd)
{
    TMessageList messages;
    std::vector<TMessageList::Id> ids;
    for (const char *text : {"a", "b", "c", "d", "e"})
        ids.push_back(messages.append(QString::fromLatin1(text), 1, std::nullopt));
    MessageListModel model(messages);
    ViewLog log(model);

    // Trace: a b c d e. Removing b and c, rows 1 and 2 side by side, gives one run (1,2). That
    // leaves a d e, where e is row 2, so its removal reports (2,2). f then arrives at row 2.
    messages.remove(ids[1]);
    messages.remove(ids[2]);
    messages.remove(ids[4]);
    messages.append(QStringLiteral("f"), 2, std::nullopt);
    model.publishChanges();

    EXPECT_EQ(shownTexts(model), (QStringList{QStringLiteral("a"), QStringLiteral("d"), QStringLiteral("f")}));
    const std::vector<std::tuple<char, int, int>> expected{{'-', 1, 2}, {'-', 2, 2}, {'+', 2, 2}};
    EXPECT_EQ(log.events, expected);
    // idAt maps a row back to its message id: row 1 now holds d.
    EXPECT_EQ(model.idAt(1), ids[3]);
}

TEST(MessageListModel, ClearingAndRefillingReplacesEveryItem)
{
    TMessageList messages;
    messages.append(QStringLiteral("old"), 1, std::nullopt);
    MessageListModel model(messages);
    ViewLog log(model);

    // Clearing and refilling shows up as a removal of the old row and an insertion of the new one,
    // not as a change in place.
    messages.clear();
    messages.append(QStringLiteral("new"), 1, std::nullopt);
    model.publishChanges();

    EXPECT_EQ(shownTexts(model), QStringList{QStringLiteral("new")});
    const std::vector<std::tuple<char, int, int>> expected{{'-', 0, 0}, {'+', 0, 0}};
    EXPECT_EQ(log.events, expected);
}

TEST(MessageListModel, ATextChangedInPlaceIsShown)
{
    TMessageList messages;
    const TMessageList::Id id = messages.append(QStringLiteral("Поименный список, строка 5: ошибка"), 3, std::nullopt);
    MessageListModel model(messages);
    int changed = 0;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&changed] { ++changed; });

    // Only the text of an existing id changes, so no row moves and exactly one dataChanged is
    // sent.
    messages.setText(id, QStringLiteral("Поименный список, строка 3: ошибка"));
    model.publishChanges();

    EXPECT_EQ(shownTexts(model), QStringList{QStringLiteral("Поименный список, строка 3: ошибка")});
    EXPECT_EQ(changed, 1);
}
