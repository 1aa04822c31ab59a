/*
 * Runs the per-row cell checks that the positions table and the named list share. Each check reads
 * cells of one row and then raises or withdraws a row message through CheckMessages, under a fixed
 * base text, so running it again on changed data replaces or clears its earlier message. Column
 * positions and date-field names differ between the tables, so columnsOf and dateTextsOf pick them
 * by table.isPositions(). testDates empties cells holding only the date mask before its other date
 * checks read them, so it writes to the table as well as checking it.
 */
#include "TCellChecks.h"

#include "TCheckContext.h"
#include "model/TCodeList.h"
#include "CheckMessages.h"
#include "app/DateFormat.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"
#include "model/UtClassList.h"

#include <QRegularExpression>
#include <QStringBuilder>
#include <algorithm>

namespace {
// The column indices that testDopTariff and TestBasis read, which sit at different positions in
// the two tables.
struct RowColumns
{
    int basis1, list12, tariff, terrCond;
};

RowColumns columnsOf(const TEditorTable &table)
{
    // The positions table takes PosCol indices; any other table is treated as the named list and
    // takes NameCol indices.
    if (table.isPositions())
        return {PosCol::Basis1, PosCol::List12, PosCol::DopTariff, PosCol::TerrCond};
    return {NameCol::Basis1, NameCol::List12, NameCol::DopTariff, NameCol::TerrCond};
}

// The base of a date-format message for the named field; testDateFormat and DateTexts both build
// it this way, so the same field always yields the same base and removeError finds an earlier
// message.
QString dateFormatBase(const QString &fieldName)
{
    return QStringLiteral("Неверно заполнено поле \"") % fieldName
           % QStringLiteral("\". Даты заполняются в формате ДД.ММ.ГГГГ, например, 31.12.2006");
}

// The base texts of the messages about a table's begin and end dates, built once.
struct DateTexts
{
    // order is the base for an end date before the begin date; begin is lower-cased because it
    // stands in the middle of that sentence.
    QString begMissing, endMissing, begFormat, endFormat, order;

    DateTexts(const QString &begin, const QString &end)
        : begMissing(QStringLiteral("Не заполнено поле \"") + begin + QLatin1Char('"')),
          endMissing(QStringLiteral("Не заполнено поле \"") + end + QLatin1Char('"')),
          begFormat(dateFormatBase(begin)), endFormat(dateFormatBase(end)),
          order(end + QStringLiteral(" не может быть раньше чем ") + begin.toLower())
    {
    }
};

const DateTexts &dateTextsOf(const TEditorTable &table)
{
    // Function-local statics: each set is built on first use and shared by every later call; the
    // two sets differ only in the field names.
    static const DateTexts positions(QStringLiteral("Дата ввода в штатное расписание"),
                                     QStringLiteral("Дата вывода из штатного расписания"));
    static const DateTexts periods(QStringLiteral("Начало периода работы"), QStringLiteral("Окончание периода работы"));
    return table.isPositions() ? positions : periods;
}
}

bool TCellChecks::testData(const TEditorTable &table, int row, const QString &message, int column)
{
    if (table.cell(row, column).isEmpty()) {
        // The info part is only the row prefix, so the text reads "<grid>, строка N: <message>";
        // the caller's message is the base that a later removal looks up.
        m_messages.addError(CheckMessages::rowPrefix(table, row), message, column, row, table, CheckMessages::KindOfTable);
        return false;
    }
    // A filled cell drops any earlier missing-cell message with this base in the row.
    m_messages.removeError(message, table, row);
    return true;
}

bool TCellChecks::testDateFormat(const TEditorTable &table, int row, const QString &fieldName, int column)
{
    // An empty cell raises no message here but still gives false, since readDate yields an invalid
    // date for it.
    return checkDateFormat(table, row, dateFormatBase(fieldName), column).isValid();
}

QDate TCellChecks::checkDateFormat(const TEditorTable &table, int row, const QString &base, int column)
{
    const QString &text = table.cell(row, column);
    const QDate date = CheckMessages::readDate(text);
    // An empty cell is not a format error (a missing value is testData's message), so it also
    // clears the format message.
    if (text.isEmpty() || date.isValid()) {
        m_messages.removeError(base, table, row);
        return date;
    }
    // Example info: "Поименный список, строка 3, значение "31.13.2006": " before the base; because
    // the value is in the text, setRowError rewrites it when another bad value is typed.
    const QString info = CheckMessages::gridTitle(table) + QStringLiteral(", строка ") + QString::number(row)
                         + QStringLiteral(", значение \"") + text + QStringLiteral("\": ");
    m_messages.setRowError(false, base, column, row, table, info);
    return date;
}

void TCellChecks::testDates(TEditorTable &table, int row, bool skipOrder, int first)
{
    const DateTexts &texts = dateTextsOf(table);
    // The date columns are first, first+1, first+3 and first+4; a cell holding only the input mask
    // is emptied so that the checks below see it as empty.
    for (const int column : {first, first + 1, first + 3, first + 4})
        if (table.cell(row, column) == DateFormat::emptyDateMask())
            table.setCell(row, column, QString());

    // The begin date is always required; the end date is required only outside the positions
    // table.
    testData(table, row, texts.begMissing, first);
    if (!table.isPositions())
        testData(table, row, texts.endMissing, first + 1);
    // Both format checks run even for a cell just reported missing; each gives an invalid date for
    // an empty or malformed cell.
    const QDate begin = checkDateFormat(table, row, texts.begFormat, first);
    const QDate end = checkDateFormat(table, row, texts.endFormat, first + 1);
    // Callers pass !checkBeforeSave here, so with checking switched off only the required and
    // format messages are kept current.
    if (skipOrder)
        return;
    const QString &base = texts.order;
    const QString &begText = table.cell(row, first);
    const QString &endText = table.cell(row, first + 1);
    // The order is judged only when both dates parsed, otherwise its message is removed. Example:
    // begin 01.02.2020 and end 01.01.2020 give the info "... 01.01.2020 ранее 01.02.2020. ". If
    // the row already has this message, addError returns it without rewriting the dates in its
    // text.
    if (begin.isValid() && end.isValid() && begin > end)
        m_messages.addError(CheckMessages::rowPrefix(table, row) + endText + QStringLiteral(" ранее ") + begText
                            + QStringLiteral(". "),
                        base, first, row, table, CheckMessages::KindOfTable);
    else
        m_messages.removeError(base, table, row);
}

void TCellChecks::TestBasis(const TEditorTable &table, int row, int firstBasis)
{
    const QString base = QStringLiteral("Не указано ни одно из оснований пенсионной льготы");
    // The row passes when any of the three basis cells from firstBasis on, or the
    // territorial-condition cell, is filled; terrCond comes from columnsOf, so one check serves
    // both tables.
    const bool none = table.cell(row, firstBasis).isEmpty() && table.cell(row, firstBasis + 1).isEmpty()
                      && table.cell(row, firstBasis + 2).isEmpty()
                      && table.cell(row, columnsOf(table).terrCond).isEmpty();
    if (none)
        m_messages.addError(CheckMessages::rowPrefix(table, row), base, firstBasis, row, table, CheckMessages::KindOfTable);
    else
        m_messages.removeError(base, table, row);
}

void TCellChecks::testClassUT(const TEditorTable &table, int row, int tariffColumn, int utColumn)
{
    const QString missing = QStringLiteral(" Не указан класс условий труда");
    const QString needless =
        QStringLiteral(" Неправомерно указан класс условий труда, необходимо указать дополнительноый тариф");
    // Three cases: a tariff without a UT class gives the warning, a UT class whose tariff cell
    // lacks "ДТ" gives the error, and anything else clears both. Each base starts with a space so
    // that it follows the info directly.
    const QString &ut = table.cell(row, utColumn);
    const QString &tariff = table.cell(row, tariffColumn);
    const QString prefix = CheckMessages::rowPrefix(table, row);
    // The warning and the error replace each other.
    if (ut.isEmpty() && !tariff.isEmpty()) {
        m_messages.removeError(needless, table, row);
        // The [Предупреждение] and [Ошибка] tags sit in the info, not in the base, so the base
        // stays fixed for lookup.
        m_messages.addError(prefix + QStringLiteral("[Предупреждение] "), missing, utColumn, row, table,
                        CheckMessages::KindOfTable);
    } else if (!ut.isEmpty() && !tariff.contains(QStringLiteral("ДТ"))) {
        // An empty tariff never contains "ДТ", so a UT class with no tariff at all falls into this
        // error case.
        m_messages.removeError(missing, table, row);
        m_messages.addError(prefix + QStringLiteral("[Ошибка] "), needless, utColumn, row, table, CheckMessages::KindOfTable);
    } else {
        m_messages.removeError(missing, table, row);
        m_messages.removeError(needless, table, row);
    }
}

void TCellChecks::testList12(const TEditorTable &table, int row, const TCodeList &choices, int codeColumn,
                             int firstBasis)
{
    const QString base = QStringLiteral(" (столбец \"Позиция по спискам 1,2\")");
    const QString &code = table.cell(row, codeColumn);
    // has compares exactly against each of the three basis cells, so only a cell that is exactly
    // "27-1" or "27-2" counts.
    const auto bases = basesOf(table, row, firstBasis);
    const auto has = [&bases](QLatin1StringView basis) {
        return std::find(bases.begin(), bases.end(), basis) != bases.end();
    };
    const bool list1 = has(QLatin1StringView("27-1"));
    const bool list2 = has(QLatin1StringView("27-2"));
    QString problem;
    // The if chain picks at most one problem, the first that applies: a code without basis 27-1 or
    // 27-2, one of those bases without a code, a code missing from the classifier, then a code
    // whose leading digit contradicts its list. With both bases present, the 27-1 check is reached
    // first.
    if (!code.isEmpty() && !list1 && !list2)
        problem = QStringLiteral(": Код профессии должен отсутствовать");
    else if ((list1 || list2) && code.isEmpty())
        problem = QStringLiteral(": Не указан код профессии");
    else if (!code.isEmpty() && !CheckMessages::findInList(choices, code))
        // The shipped classifier is a subset: a code of the right form may be a real one.
        problem = m_ctx.ref.list12Incomplete && hasListCodeForm(code)
                      ? QStringLiteral(": [Предупреждение] Значение \"") + code
                            + QStringLiteral("\" отсутствует в поставляемом классификаторе; проверьте код по Спискам "
                                             "№ 1 и № 2 или обновите справочники")
                      : QStringLiteral(": Значение \"") + code + QStringLiteral("\" отсутствует в классификаторе");
    else if (!code.isEmpty() && list1 && code.startsWith(QLatin1Char('2')))
        problem = QStringLiteral(": [Предупреждение] Для 27-1 код профессии должен начинаться с \"1\"");
    else if (!code.isEmpty() && list2 && code.startsWith(QLatin1Char('1')))
        problem = QStringLiteral(":  [Предупреждение] Для 27-2 код профессии должен начинаться с \"2\"");
    // An empty problem removes the message; otherwise the text is reset to "<grid>, строка N" +
    // problem, for example "..., строка 4: Не указан код профессии", so it follows whichever
    // problem applies now under one base.
    m_messages.setRowError(problem.isEmpty(), base, codeColumn, row, table, [&] {
        return CheckMessages::gridTitle(table) + QStringLiteral(", строка ") + QString::number(row) + problem;
    });
}

bool TCellChecks::hasListCodeForm(const QString &code)
{
    // \A and \z anchor the whole string, so extra characters on either side fail; "1234567А" and
    // "1234567А-1234Б" match. The pattern is compiled once, in a function-local static.
    static const QRegularExpression form(
        QStringLiteral("\\A[12][0-9А-ЯЁа-яё]{7}(?:-[0-9]{4}[0-9А-ЯЁа-яё])?\\z"));
    return form.match(code).hasMatch();
}

void TCellChecks::testBasisForActual(const TEditorTable &table, int row, const QString &basis,
                                     const QString &number, int column)
{
    // The basis number in the base keeps the messages of the three basis columns of one row apart.
    const QString base = QStringLiteral(" (Неверно заполнено поле \"Код основания льготы ") % number
                         % QStringLiteral("\")");
    // An empty basis counts as current. Otherwise the reference rules give the basis current in
    // m_ctx.year: the same code back means current, an empty result means not current, and a
    // different code means a replacement exists, which is only a warning.
    const QString actual = basis.isEmpty() ? basis : m_ctx.ref.sameLgotRules.getActual(basis, m_ctx.year);
    if (actual == basis) {
        m_messages.removeError(base, table, row);
        return;
    }
    const QString year = QString::number(m_ctx.year);
    const QString prefix = CheckMessages::rowPrefix(table, row);
    const QString info = actual.isEmpty()
                             ? prefix + QStringLiteral("Основание льготы ") + basis + QStringLiteral(" не актуально в ")
                                   + year + QStringLiteral(" году")
                             : prefix + QStringLiteral("[Предупреждение] Вместо основания льготы ") + basis
                                   + QStringLiteral(" в ") + year + QStringLiteral(" году должно быть использовано ")
                                   + actual;
    m_messages.setRowError(false, base, column, row, table, info);
}

TDopTariffLgotGroup::Bases TCellChecks::basesOf(const TEditorTable &table, int row, int first)
{
    // The three basis cells are taken as consecutive columns from first.
    return {table.cell(row, first), table.cell(row, first + 1), table.cell(row, first + 2)};
}

void TCellChecks::testDopTariff(const TEditorTable &table, int row)
{
    const RowColumns columns = columnsOf(table);
    // Unlike the other checks, this one builds the row prefix into the base, so both addError
    // calls below pass an empty info.
    const QString prefix = CheckMessages::rowPrefix(table, row);
    // The row prefix is part of the base, so each text belongs to its row.
    const QString needless = prefix + QStringLiteral("В штатном расписании неправомерно указан \"Дополнительный тариф\"");
    const QString missing = prefix + QStringLiteral("В штатном расписании должен быть указан \"Дополнительный тариф\"");
    const auto bases = basesOf(table, row, columns.basis1);
    const QString &code = table.cell(row, columns.list12);
    const bool needs = m_ctx.ref.dopTariffRules.NeedsAT(bases, m_ctx.boundPeriod);
    const QString &tariff = table.cell(row, columns.tariff);
    // An empty cell, or one made only of '*' characters, counts as no tariff; "*" is not a given
    // tariff, "ДТ*" is.
    const bool tariffGiven = std::any_of(tariff.begin(), tariff.end(), [](QChar c) { return c != QLatin1Char('*'); });
    // With a tariff given, the missing message never applies; the needless message stays only if
    // the rule model does not require a tariff for these bases in the bound period.
    if (tariffGiven) {
        m_messages.removeError(missing, table, row);
        if (needs)
            m_messages.removeError(needless, table, row);
        else
            m_messages.addError(QString(), needless, columns.tariff, row, table, CheckMessages::KindOfTable);
        return;
    }
    m_messages.removeError(needless, table, row);
    // Without a tariff, a required one is reported unless the rules treat this combination of
    // bases and list code as an exclusion.
    if (needs && !m_ctx.ref.dopTariffRules.Exclusion(bases, code))
        m_messages.addError(QString(), missing, columns.tariff, row, table, CheckMessages::KindOfTable);
    else
        m_messages.removeError(missing, table, row);
}

void TCellChecks::testOnCorrectValue(const TEditorTable &table, int row, int column, const TCodeList &choices,
                                     const QString &name)
{
    const QString base = QStringLiteral("нет в классификаторе \"") % name % QLatin1Char('"');
    QString value = table.cell(row, column);
    // Only one trailing '*' is dropped before the value is split into parts.
    if (value.endsWith(QLatin1Char('*')))
        value.chop(1);
    QString missing;
    // The scan stops at the first part not in the classifier, and only that part is named;
    // findInList accepts an empty part, so an empty cell passes.
    for (const QString &part : UtClassList::parts(value)) {
        if (!CheckMessages::findInList(choices, part)) {
            missing = part;
            break;
        }
    }
    // The base follows the info, so the full text reads "<prefix>Значения "X" нет в классификаторе
    // "name"".
    m_messages.setRowError(missing.isEmpty(), base, column, row, table, [&] {
        return CheckMessages::rowPrefix(table, row) + QStringLiteral("Значения \"") + missing + QStringLiteral("\" ");
    });
}
