#pragma once

#include "model/TDopTariffLgotGroup.h"

#include <QDate>
#include <QString>

class TCodeList;
class TEditorTable;
class CheckMessages;
struct TCheckContext;

// Checks of the cells of one row that both tables share: required cells, dates, bases, UT class,
// list code, the bases current in the reporting year, the additional tariff and the classifier
// values. Their messages belong to the row (kind 2 in the positions table, 3 in the named list).
class TCellChecks
{
public:
    TCellChecks(CheckMessages &messages, const TCheckContext &context) : m_messages(messages), m_ctx(context) {}

    // The message while the cell is empty; true when it is filled.
    bool testData(const TEditorTable &table, int row, const QString &message, int column);
    // A filled cell must be a date dd.mm.yyyy with a year from 1850 to 2100; true when it is.
    bool testDateFormat(const TEditorTable &table, int row, const QString &fieldName, int column);
    // The begin and end dates from column first on: empty masks emptied, required, format, and
    // (unless skipOrder) their order.
    void testDates(TEditorTable &table, int row, bool skipOrder, int first);
    // At least one basis or territorial condition.
    void TestBasis(const TEditorTable &table, int row, int firstBasis);
    // A UT class goes with an additional tariff and only with it.
    void testClassUT(const TEditorTable &table, int row, int tariffColumn, int utColumn);
    // The list code against the bases 27-1 / 27-2 and the classifier: at most one of five texts.
    // While the loaded classifier is marked incomplete, a code missing from it that has the
    // list-code form gets a warning in place of the classifier error.
    void testList12(const TEditorTable &table, int row, const TCodeList &choices, int codeColumn, int firstBasis);
    // The form of a list-position code that the shipped document schema accepts beyond the
    // classifier's entries (ТипКодПозицииСписка of data/perech-vemt.xsd): the list's digit 1 or 2,
    // seven digits or Cyrillic letters, optionally "-" with four digits and a digit or letter.
    static bool hasListCodeForm(const QString &code);
    // The basis must be current in the list's year (number: "1", "2" or "3").
    void testBasisForActual(const TEditorTable &table, int row, const QString &basis, const QString &number,
                            int column);
    // The additional tariff is given exactly when the rule model requires it.
    void testDopTariff(const TEditorTable &table, int row);
    // Every value of the cell (";"-separated, a final "*" dropped) must be in the classifier.
    void testOnCorrectValue(const TEditorTable &table, int row, int column, const TCodeList &choices,
                            const QString &name);

    // The three basis cells from column first on.
    static TDopTariffLgotGroup::Bases basesOf(const TEditorTable &table, int row, int first);

private:
    // testDateFormat with the base text of its message already built; the cell's date, invalid when
    // there is none.
    QDate checkDateFormat(const TEditorTable &table, int row, const QString &base, int column);

    CheckMessages &m_messages;
    const TCheckContext &m_ctx;
};
