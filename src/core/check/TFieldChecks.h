#pragma once

#include <QDate>
#include <QString>

class TEditFields;
class TEditorTable;
class CheckMessages;

// Checks of the subdivision's own fields (number, name, address, navigation period, heating
// season) and of the periods against the positions table. Their messages have kind 1 and are
// placed on the field named, or on nothing.
class TFieldChecks
{
public:
    TFieldChecks(CheckMessages &messages, const TEditFields &fields) : m_messages(messages), m_fields(fields) {}

    // "Не заполнено поле \"<label>\"" while the field is empty.
    void testField(const QString &field, const QString &label);
    // The subdivision's address must differ from a filled organisation address.
    void testAddress(const QString &field, const QString &orgAddress, const QString &label);
    // Completeness, format (years 1950..2080), order and overlap of one period given by its begin
    // and end fields, with the other period of the same kind. True when the period is complete
    // and both dates are valid.
    bool testPeriodFields(const QString &beg1, const QString &end1, const QString &name, const QString &beg2,
                          const QString &end2);
    // The subdivision's periods of one kind must not repeat the organisation's (orgText as made by
    // periodsText).
    void testPeriodOrg(const QString &beg1, const QString &end1, const QString &name, const QString &orgText,
                       const QString &beg2, const QString &end2);
    // "b1/e1|b2/e2", an empty date contributing nothing.
    static QString periodsText(const QString &b1, const QString &e1, const QString &b2, const QString &e2);

    // Both tables hold no row.
    void testPosAndNameListCount(const TEditorTable &positions, const TEditorTable &nameList);
    // A season or navigation period of the subdivision needs a position it applies to.
    void testSezonPeriods(const TEditorTable &positions, bool hasHeatingSeason, bool hasNavigation);
    // A heating or navigation position needs a season or period known for the subdivision or the
    // organisation; judged over all data rows at once.
    void testPositionPeriods(const TEditorTable &positions, bool heatingKnown, bool navigationKnown);

    // The position's list code "23200000-13786".
    static bool isHeatingPosition(const TEditorTable &positions, int row);
    // A basis 27-9 or 27-12, or one of the navigation list codes.
    static bool isNavigationPosition(const TEditorTable &positions, int row);
    // Navigation list codes of lists No. 1 and 2.
    static bool isNavigationCode(const QString &code);

    // A date of a subdivision field: dd.mm.yyyy with a year from 1950 to 2080; invalid otherwise.
    static QDate fieldDate(const QString &text);

private:
    void setFieldMessage(bool present, const QString &text, const QString &field);
    bool anyDataRow(const TEditorTable &positions, bool (*predicate)(const TEditorTable &, int)) const;

    CheckMessages &m_messages;
    const TEditFields &m_fields;
};
