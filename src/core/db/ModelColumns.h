#pragma once

#include "RowValues.h"
#include "model/TTheList.h"

#include <QString>
#include <initializer_list>
#include <vector>

// How a model's text is stored in its column and read back.
enum class ColumnType {
    Text,         // as it is; an empty text is stored empty
    OptionalText, // an empty text is stored as NULL
    Date,         // a dd.mm.yyyy text as it is; the empty-date mask reads back as the empty text
    Number,       // a decimal with the point; empty after trimming is NULL
    WholeNumber,  // a whole number; empty after trimming is NULL
};

// One column of a table and the model text it holds.
template <class Model>
struct ModelColumn
{
    const char *name;
    ColumnType type;
    QString &(*field)(Model &);
};

// The one description of a table's data columns and the model fields they hold, used by the loader
// and by every writer (the whole-list store, the single-object store and the editor's writer). A
// path that writes only some of the columns names them at its call; keys, owner keys and the few
// non-text fields (flags, counters) are written by the path itself.
template <class Model>
class ModelColumns
{
public:
    ModelColumns(const char *table, const char *keyColumn, std::initializer_list<ModelColumn<Model>> columns)
        : m_table(table), m_keyColumn(keyColumn), m_columns(columns)
    {
    }

    const char *table() const { return m_table; }
    const char *keyColumn() const { return m_keyColumn; }

    // Adds every column's value of the model to the row.
    void addAll(RowValues &row, const Model &model) const
    {
        for (const ModelColumn<Model> &column : m_columns)
            add(row, column, model);
    }
    // Adds the named columns' values, in the order named.
    void add(RowValues &row, const Model &model, std::initializer_list<const char *> names) const
    {
        for (const char *name : names)
            add(row, find(name), model);
    }
    // Every column except the named ones.
    void addAllBut(RowValues &row, const Model &model, std::initializer_list<const char *> left) const
    {
        for (const ModelColumn<Model> &column : m_columns) {
            if (!contains(left, column.name))
                add(row, column, model);
        }
    }

    // "<alias>.<column>, ..." for a select list, in the order read() takes them.
    QString selectList(const char *alias) const;
    // Fills the model's fields from texts given in the order of selectList.
    template <class NextText>
    void read(Model &model, NextText &&nextText) const
    {
        for (const ModelColumn<Model> &column : m_columns)
            column.field(model) = readValue(column.type, nextText());
    }

private:
    static void add(RowValues &row, const ModelColumn<Model> &column, const Model &model)
    {
        addValue(row, column.name, column.type, column.field(const_cast<Model &>(model)));
    }
    const ModelColumn<Model> &find(const char *name) const;
    static bool contains(std::initializer_list<const char *> names, const char *name);

    const char *m_table;
    const char *m_keyColumn;
    std::vector<ModelColumn<Model>> m_columns;
};

void addValue(RowValues &row, const char *column, ColumnType type, const QString &value);
QString readValue(ColumnType type, const QString &stored);

// The tables of a list.
namespace DbColumns {
const ModelColumns<TTheList> &list();
const ModelColumns<TSubdivision> &subdivision();
const ModelColumns<TListPosition> &position();
const ModelColumns<TEmployee> &employee();
const ModelColumns<TWorkPeriod> &workPeriod();
const ModelColumns<TOfficial> &official();
}

extern template class ModelColumns<TTheList>;
extern template class ModelColumns<TSubdivision>;
extern template class ModelColumns<TListPosition>;
extern template class ModelColumns<TEmployee>;
extern template class ModelColumns<TWorkPeriod>;
extern template class ModelColumns<TOfficial>;
