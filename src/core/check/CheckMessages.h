#pragma once

#include "editor/TMessageList.h"

#include <QDate>
#include <QString>
#include <concepts>

class TCodeList;
class TCollectedLines;
class TEditorTable;

// The messages the checks raise, and the primitives every check is built from. It writes to one
// message list and either keeps that list current (add, find, update, remove messages tied to
// table rows, edit fields or the subdivision) or, in collecting mode, gathers each message as a
// line "- <text>" into a collector instead. The check families (TFieldChecks, TCellChecks, TPositionChecks,
// TNameListChecks, TFactCheck, TCrossCheck) use these primitives; TEditorChecks runs them.
//
// Every message text is an info part (varying: row number, values found) followed by a base part
// (fixed: identifies the message within its row). A row holds at most one message per base text.
class CheckMessages
{
public:
    using Id = TMessageList::Id;

    // Kinds of message: field or subdivision, positions row, named-list row, both tables empty;
    // kind 5 asks for 2 or 3 by the table.
    enum Kind { KindField = 1, KindPosition = 2, KindNameList = 3, KindEmpty = 4, KindOfTable = 5 };

    explicit CheckMessages(TMessageList &errorList) : m_list(errorList) {}

    TMessageList &errorList() { return m_list; }
    const TMessageList &errorList() const { return m_list; }

    // Collecting mode gathers lines into the collector until switched off with nullptr. In it no
    // locator is made, nothing is removed by text or base, and adding gives a bare item.
    void setCollecting(TCollectedLines *collector) { m_collector = collector; }
    bool lightMode() const { return m_collector != nullptr; }

    // Adds a message about a table row, or returns the row's message with the same base part
    // unchanged. Only a new item gets the text info + base, led by the row prefix when that text
    // does not name its row (the list would otherwise show identical lines for different rows).
    Id addError(const QString &info, const QString &base, int column, int row, const TEditorTable &table, int kind);
    // Adds a message about an edit field (an empty field name: about the subdivision as a whole),
    // or returns the item that already has exactly this text.
    Id addFieldError(const QString &info, const QString &base, const QString &field, int kind);
    void setText(Id id, const QString &text) { m_list.setText(id, text); }

    // Outside collecting mode: deletes the first item with this text (without regard to case).
    void removeErrorByText(const QString &text);
    // The first item about the row (by its identity) whose text contains the base; 0 for none and
    // for an empty base.
    Id findRowError(const QString &base, int row, const TEditorTable &table) const;
    // Outside collecting mode: deletes the item findRowError gives.
    void removeError(const QString &base, const TEditorTable &table, int row);
    // Deletes every item about the row.
    void removeErrorsForAllString(const TEditorTable &table, int row);
    // ok: removes the row's message with the base; otherwise adds it and sets its text to
    // info + base, so the text follows the data.
    void setRowError(bool ok, const QString &base, int column, int row, const TEditorTable &table,
                     const QString &info);
    // As above with the info made by makeInfo, which is called only when the message is shown:
    // most rows pass most checks, and their texts are long.
    template <std::invocable MakeInfo>
    void setRowError(bool ok, const QString &base, int column, int row, const TEditorTable &table,
                     MakeInfo &&makeInfo)
    {
        if (ok)
            removeError(base, table, row);
        else
            setRowError(false, base, column, row, table, QString(makeInfo()));
    }

    // True when the value is empty or one of the choices.
    static bool findInList(const TCodeList &choices, const QString &value);
    // The text as dd.mm.yyyy with a year from 1850 to 2100; an invalid date otherwise.
    static QDate readDate(const QString &text);
    // True when a bound is no date; otherwise whether from..to lies within begin..end.
    static bool periodWithin(const QString &begin, const QString &end, const QDate &from, const QDate &to);
    static bool hasDataInRow(const TEditorTable &table, int row);
    // An empty text or the empty date mask "  .  .    ".
    static bool isEmptyDate(const QString &text);
    // "Позиции шт. расписания" or "Поименный список".
    static QString gridTitle(const TEditorTable &table);
    // gridTitle + ", строка " + row + ": ".
    static QString rowPrefix(const TEditorTable &table, int row);

private:
    Id collect(const QString &info, const QString &base);

    TMessageList &m_list;
    TCollectedLines *m_collector = nullptr;
};
