/*
 * Builds the shared inputs of the check tests. sampleReference assembles a small reference set,
 * and addRow fills one editor row. CheckFixture ties the reference, a check context for 2021, a
 * message list and the validator writing to it, then reads the messages back as plain texts. The
 * order of members in the header matters: reference comes before ctx, which is built from it, and
 * list comes before test, which is built on it.
 */
#include "check_test_support.h"

void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

TReferenceData sampleReference()
{
    TReferenceData r;
    // list12 holds every code. list1only and list2only split it into two halves with no code in
    // both, so a test can take a code from either side.
    r.list12 = {QStringLiteral("1010100а"), QStringLiteral("1010200а"), QStringLiteral("2010100а"),
                QStringLiteral("12300000-17541"), QStringLiteral("23200000-13786"), QStringLiteral("23003010")};
    r.list1only = {QStringLiteral("1010100а"), QStringLiteral("1010200а"), QStringLiteral("12300000-17541")};
    r.list2only = {QStringLiteral("2010100а"), QStringLiteral("23200000-13786"), QStringLiteral("23003010")};
    r.allUtClasses = {QStringLiteral("В3.1"), QStringLiteral("В3.2"), QStringLiteral("В3.3"), QStringLiteral("В3.4"),
                      QStringLiteral("О4")};
    r.basisCodes = {QStringLiteral("27-1"), QStringLiteral("27-2"), QStringLiteral("27-ГД"), QStringLiteral("27-9"),
                    QStringLiteral("27-12"), QStringLiteral("27-ПД"), QStringLiteral("САМОЛЕТ"),
                    QStringLiteral("27-СТАР"), QStringLiteral("27-НОВ")};
    r.changeTypes = {QStringLiteral("НОВАЯ"), QStringLiteral("УДАЛЕНА"), QStringLiteral("ДТ-НЕТ")};
    r.dopTariffs = {QStringLiteral("ДТ")};

    // One group of two codes with adjoining periods: 27-СТАР ends on 31.12.2018 and 27-НОВ starts
    // on 01.01.2019 with an empty end date.
    TSameLgot replaced;
    replaced.lgots.push_back(TLgot{QStringLiteral("27-СТАР"), TPeriod(QStringLiteral("01.01.2000"),
                                                                      QStringLiteral("31.12.2018")), {}, {}});
    replaced.lgots.push_back(TLgot{QStringLiteral("27-НОВ"), TPeriod(QStringLiteral("01.01.2019"), QString()), {}, {}});
    r.sameLgotRules.group.push_back(replaced);

    // The only additional-tariff rule is code 27-1 for 01.01.2013 to 01.01.2070, naming code
    // 1010200а and the classes В3.1 and В3.2. fValues is set after addLgot and takes the same
    // values as dopTariffs.
    TLgot tariff{QStringLiteral("27-1"), TPeriod(QStringLiteral("01.01.2013"), QStringLiteral("01.01.2070")),
                 {QStringLiteral("1010200а")}, {QStringLiteral("В3.1"), QStringLiteral("В3.2")}};
    r.dopTariffRules.addLgot(tariff);
    r.dopTariffRules.fValues = r.dopTariffs;
    return r;
}

int addRow(TEditorTable &table, const std::map<int, QString> &cells)
{
    // rowCount() - 1 is the last row, which is the empty entry row, so the new row goes in just
    // above it.
    const int row = table.insertRow(table.rowCount() - 1);
    for (const auto &[column, text] : cells)
        table.setCell(row, column, text);
    return row;
}

CheckFixture::CheckFixture() : reference(sampleReference()), ctx(reference), test(list)
{
    // The period and year are set in the constructor body, so every test body already sees them in
    // the context built from reference.
    ctx.boundPeriod = TPeriod(QStringLiteral("01.01.2021"), QStringLiteral("31.12.2021"));
    ctx.year = 2021;
}

QStringList CheckFixture::texts() const
{
    QStringList result;
    for (const auto id : list.ids())
        result.append(list.message(id)->text);
    return result;
}

QStringList CheckFixture::rowTexts(const TEditorTable &table, int row) const
{
    QStringList result;
    // rowIdOf turns the row index into the row's id. rowItems takes that id with the table and
    // returns only the messages about that row.
    for (const auto id : list.rowItems(&table, table.rowIdOf(row)))
        result.append(list.message(id)->text);
    return result;
}
