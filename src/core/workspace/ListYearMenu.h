#pragma once

#include <QString>
#include <vector>

class SqliteConnection;

// The year items of the menu "Выбрать Перечень для редактирования": every stored list of the
// shown list's organisation (same registration number), earliest year first.
class ListYearMenu
{
public:
    struct Item
    {
        int listId = -1;
        QString caption; // "За 2023 год (полугодие)"
        bool current = false;
    };

    static std::vector<Item> items(SqliteConnection &connection, const QString &regNum, int currentListId);
    // " (I квартал)", " (полугодие)", " (9 месяцев)" for 3, 6, 9; " (год)" for any other code.
    static QString caption(int year, int period);
};
