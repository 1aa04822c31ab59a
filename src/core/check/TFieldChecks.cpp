/*
 * Checks the subdivision's own fields and their agreement with the staff table, holding one
 * message per check text in CheckMessages. Every check goes through setFieldMessage, which adds
 * the message while its condition holds and removes the message with the same text otherwise, so
 * repeating a check after an edit clears a message that no longer applies. Dates are parsed by
 * fieldDate, which also bounds the year. The season checks compare heating-season and navigation
 * periods with positions recognised by list code or basis codes, in both directions.
 */
#include "TFieldChecks.h"

#include "CheckMessages.h"
#include "app/DateFormat.h"
#include "editor/TEditFields.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"

#include <QDate>

namespace {
const QString heatingCode = QStringLiteral("23200000-13786");
}

// The text is both the message and its identity: removal finds it by text, so add and remove must
// build the same text; the field only marks where the message points.
void TFieldChecks::setFieldMessage(bool present, const QString &text, const QString &field)
{
    if (present)
        m_messages.addFieldError(QString(), text, field, CheckMessages::KindField);
    else
        m_messages.removeErrorByText(text);
}

void TFieldChecks::testField(const QString &field, const QString &label)
{
    // Blank or whitespace-only values count as unfilled.
    setFieldMessage(m_fields.value(field).trimmed().isEmpty(),
                    QStringLiteral("Не заполнено поле \"") + label + QLatin1Char('"'), field);
}

void TFieldChecks::testAddress(const QString &field, const QString &orgAddress, const QString &label)
{
    // An empty organisation address never matches, so a subdivision address alone raises nothing.
    setFieldMessage(!orgAddress.isEmpty() && m_fields.value(field) == orgAddress,
                    label + QStringLiteral(": адреса подразделения и организации не должны совпадать"), field);
}

QDate TFieldChecks::fieldDate(const QString &text)
{
    QDate date;
    // Unparseable dates and years outside 1950–2080 both give an invalid date, which callers
    // report as wrongly filled.
    if (!DateFormat::tryStrToDate(text, date) || date.year() < 1950 || date.year() > 2080)
        return QDate();
    return date;
}

bool TFieldChecks::testPeriodFields(const QString &beg1, const QString &end1, const QString &name,
                                    const QString &beg2, const QString &end2)
{
    const QString &begText = m_fields.value(beg1);
    const QString &endText = m_fields.value(end1);
    // Filling is judged by isEmptyDate and parsing by fieldDate, so a filled but unparseable date
    // gets the wrongly-filled message, not the missing one.
    const bool begFilled = !CheckMessages::isEmptyDate(begText);
    const bool endFilled = !CheckMessages::isEmptyDate(endText);
    setFieldMessage(!begFilled && endFilled,
                    name + QStringLiteral(": не указана дата начала (должны быть введены как начальная, так и "
                                          "конечная даты)!"),
                    beg1);
    setFieldMessage(begFilled && !endFilled,
                    name + QStringLiteral(": не указана дата окончания (должны быть введены как начальная, так и "
                                          "конечная даты)!"),
                    end1);
    const QDate begin = begFilled ? fieldDate(begText) : QDate();
    const QDate end = endFilled ? fieldDate(endText) : QDate();
    setFieldMessage(begFilled && !begin.isValid(), name + QStringLiteral(": неверно заполнено поле даты начала!"),
                    beg1);
    setFieldMessage(endFilled && !end.isValid(), name + QStringLiteral(": неверно заполнено поле даты окончания!"),
                    end1);
    // Returns false unless both dates parse, leaving the order and overlap messages as they were.
    if (!begin.isValid() || !end.isValid())
        return false;

    setFieldMessage(end < begin, name + QStringLiteral(": дата окончания не может быть раньше даты начала!"), beg1);
    const QDate otherBegin = fieldDate(m_fields.value(beg2));
    const QDate otherEnd = fieldDate(m_fields.value(end2));
    // The overlap test is inclusive, so 01.05–30.09 against 30.09–31.12 overlaps on the shared
    // day; it runs only when the other period has two valid dates, otherwise the message is left
    // as it was.
    if (otherBegin.isValid() && otherEnd.isValid())
        setFieldMessage(begin <= otherEnd && otherBegin <= end,
                        name + QStringLiteral(": периоды не должны пересекаться!"), beg1);
    return true;
}

QString TFieldChecks::periodsText(const QString &b1, const QString &e1, const QString &b2, const QString &e2)
{
    // Builds b1/e1|b2/e2 with each empty date left blank, so a subdivision with no periods gives
    // /|/.
    const auto part = [](const QString &date) { return CheckMessages::isEmptyDate(date) ? QString() : date; };
    return part(b1) + QLatin1Char('/') + part(e1) + QLatin1Char('|') + part(b2) + QLatin1Char('/') + part(e2);
}

void TFieldChecks::testPeriodOrg(const QString &beg1, const QString &end1, const QString &name,
                                 const QString &orgText, const QString &beg2, const QString &end2)
{
    const QString own = periodsText(m_fields.value(beg1), m_fields.value(end1), m_fields.value(beg2),
                                    m_fields.value(end2));
    // /|/ means no periods at all, which is not reported as matching an organisation that also has
    // none.
    setFieldMessage(own == orgText && own != QStringLiteral("/|/"),
                    name + QStringLiteral(": периоды подразделения не должны совпадать с периодами организации! "),
                    beg1);
}

void TFieldChecks::testPosAndNameListCount(const TEditorTable &positions, const TEditorTable &nameList)
{
    const QString text = QStringLiteral("Не заполнены ни таблица позиции, ни поименный список");
    // A table of two rows counts as empty here.
    if (positions.rowCount() == 2 && nameList.rowCount() == 2)
        m_messages.addFieldError(QString(), text, QString(), CheckMessages::KindEmpty);
    else
        m_messages.removeErrorByText(text);
}

bool TFieldChecks::isHeatingPosition(const TEditorTable &positions, int row)
{
    // Heating positions are recognised only by an exact list-code match.
    return positions.cell(row, PosCol::List12) == heatingCode;
}

bool TFieldChecks::isNavigationCode(const QString &code)
{
    static const QStringList codes{QStringLiteral("23003010"),       QStringLiteral("23003010-13156"),
                                   QStringLiteral("23003010-13502"), QStringLiteral("23003010-14706"),
                                   QStringLiteral("23003010-23484"), QStringLiteral("23003010-25410")};
    return codes.contains(code);
}

bool TFieldChecks::isNavigationPosition(const TEditorTable &positions, int row)
{
    // A basis code of 27-9 or 27-12 in any column from Basis1 through Basis3 marks a navigation
    // position even without a navigation list code.
    for (int column = PosCol::Basis1; column <= PosCol::Basis3; ++column) {
        const QString &basis = positions.cell(row, column);
        if (basis == QStringLiteral("27-9") || basis == QStringLiteral("27-12"))
            return true;
    }
    return isNavigationCode(positions.cell(row, PosCol::List12));
}

bool TFieldChecks::anyDataRow(const TEditorTable &positions, bool (*predicate)(const TEditorTable &, int)) const
{
    // Rows 1 to lastDataRow; predicates are plain functions, so the static recognisers can be
    // passed directly.
    for (int row = 1; row <= positions.lastDataRow(); ++row)
        if (predicate(positions, row))
            return true;
    return false;
}

void TFieldChecks::testSezonPeriods(const TEditorTable &positions, bool hasHeatingSeason, bool hasNavigation)
{
    // Reports a season given in the fields that no position needs; testPositionPeriods covers the
    // reverse case, and both messages point at no field.
    setFieldMessage(hasHeatingSeason && !anyDataRow(positions, isHeatingPosition),
                    QStringLiteral("В подразделении указан отопительный сезон, но в штатном расписании нет ни одной "
                                   "соответствующей позиции"),
                    QString());
    setFieldMessage(hasNavigation && !anyDataRow(positions, isNavigationPosition),
                    QStringLiteral("В подразделении указан навигационный период, но в штатном расписании нет ни "
                                   "одной соответствующей позиции"),
                    QString());
}

void TFieldChecks::testPositionPeriods(const TEditorTable &positions, bool heatingKnown, bool navigationKnown)
{
    // When the caller says a period is not known, any matching position raises the message.
    setFieldMessage(!heatingKnown && anyDataRow(positions, isHeatingPosition),
                    QStringLiteral("В штатном расписании указана позиция, которой должен соответствовать "
                                   "отопительный сезон"),
                    QString());
    setFieldMessage(!navigationKnown && anyDataRow(positions, isNavigationPosition),
                    QStringLiteral("В штатном расписании указана позиция, которой должен соответствовать "
                                   "навигационный период"),
                    QString());
}
