/*
 * Checks and trims each row a named-list reader produces before it is kept. admit() first runs
 * fitFields(), which takes out control characters and holds every field to its kRules limit. It
 * then runs valueProblem(), which checks the insurance number, the period, the other dates and the
 * amounts in that order. The first problem found refuses the row. Dates are rewritten in place to
 * dd.mm.yyyy, protocol lines pile up in m_lines until takeLines() empties them, and m_read and
 * m_refused count across all calls.
 */
#include "RowIntake.h"

#include "ReadValues.h"

#include "app/PlainText.h"

#include <QDate>

#include <array>
#include <cmath>
#include <optional>

namespace {
// How a field longer than its limit is dealt with: free text is cut, a code, date or number is no
// value any more and refuses the row.
enum class Overlong { Cut, Refuse };

// One kRules entry, indexed by grid column; limit is compared with QString::size().
struct FieldRule
{
    int limit;
    Overlong overlong;
};

// By grid column. Names follow the individual-records forms (60 characters each); an insurance
// number is ddd-ddd-ddd dd; the codes fit the longest entry of their classifiers with room to spare.
constexpr std::array<FieldRule, TEmplData::columnCount> kRules{{
    {14, Overlong::Refuse},  // insurance number
    {60, Overlong::Cut},     // surname
    {60, Overlong::Cut},     // name
    {60, Overlong::Cut},     // patronymic
    {20, Overlong::Refuse},  // basis
    {10, Overlong::Refuse},  // begin
    {10, Overlong::Refuse},  // end
    {20, Overlong::Refuse},  // list code
    {20, Overlong::Refuse},  // second basis
    {15, Overlong::Refuse},  // rate
    {255, Overlong::Cut},    // profession
    {15, Overlong::Refuse},  // months or hours
    {15, Overlong::Refuse},  // days or minutes
    {10, Overlong::Refuse},  // pension date
    {255, Overlong::Cut},    // comment
    {20, Overlong::Refuse},  // territorial conditions
    {15, Overlong::Refuse},  // teacher hours
    {10, Overlong::Refuse},  // UT class
    {255, Overlong::Cut},    // address
    {10, Overlong::Refuse},  // birth date
    {1, Overlong::Refuse},   // dismissed in the next period
    {40, Overlong::Refuse},  // basis for calculating service
}};

QString caption(int column)
{
    return QStringLiteral("«") + TEmplData::headers().at(column) + QStringLiteral("»");
}

// A value quoted in a protocol line, shortened when long.
QString quoted(const QString &value)
{
    // Example: a 40-character value shows as its first 30 characters and an ellipsis, inside
    // guillemets.
    constexpr int kShown = 30;
    return QStringLiteral("«") + (value.size() > kShown ? value.left(kShown) + QStringLiteral("…") : value)
         + QStringLiteral("»");
}

QString rowPlace(const TEmplData &row)
{
    QString place = row.line > 0 ? QStringLiteral("Строка %1").arg(row.line) : QStringLiteral("Строка");
    const QString who = (row.InsNum.left(RowIntake::limit(TEmplData::colInsNum)) + QLatin1Char(' ')
                         + row.Surname.left(RowIntake::limit(TEmplData::colSurname)))
                            .trimmed();
    if (!who.isEmpty())
        place += QStringLiteral(" (") + who + QLatin1Char(')');
    return place;
}

// A line break or tab inside a field reads as a blank; other control characters are worth a word.
bool onlyLayoutControls(const QString &text)
{
    for (QChar ch : text)
        if (PlainText::isControl(ch) && ch != QLatin1Char('\t') && ch != QLatin1Char('\n') && ch != QLatin1Char('\r'))
            return false;
    return true;
}

// Returns the date and rewrites text to the form ReadValues::dayMonthYear gives, so the caller's
// field is normalised in place; the slices read that form, e.g. "05.03.2021" gives year 2021,
// month 3, day 5. Text that is no date is left untouched.
std::optional<QDate> dateOf(QString &text)
{
    const std::optional<QString> spelt = ReadValues::dayMonthYear(text);
    if (!spelt)
        return std::nullopt;
    text = *spelt;
    return QDate(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt());
}

QString periodProblem(TEmplData &row)
{
    const std::pair<QString *, const char *> ends[]{{&row.Start, "начало периода"}, {&row.Finish, "окончание периода"}};
    QDate dates[2];
    // The start is checked before the end, so a row with both wrong reports only the start.
    for (size_t end = 0; end < 2; ++end) {
        const auto [field, what] = ends[end];
        if (field->isEmpty())
            return QStringLiteral("не указано %1").arg(QString::fromUtf8(what));
        const std::optional<QDate> date = dateOf(*field);
        if (!date)
            return QStringLiteral("%1 %2 не является датой вида ДД.ММ.ГГГГ").arg(QString::fromUtf8(what), quoted(*field));
        dates[end] = *date;
    }
    const QDate start = dates[0];
    const QDate finish = dates[1];
    if (finish < start)
        return QStringLiteral("окончание периода %1 раньше его начала %2").arg(row.Finish, row.Start);
    // Example: 28.12.2022 to 05.01.2023 passes the order check but is refused here.
    if (finish.year() != start.year())
        return QStringLiteral("период %1-%2 захватывает разные годы, а поименный список загружается за один год; "
                              "разделите период по годам")
            .arg(row.Start, row.Finish);
    return {};
}

QString otherDateProblem(QString &date, int column)
{
    if (date.isEmpty() || dateOf(date))
        return {};
    return QStringLiteral("поле %1: %2 не является датой вида ДД.ММ.ГГГГ").arg(caption(column), quoted(date));
}

QString amountProblem(const QString &text, int column, bool whole)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    bool ok = false;
    const double value = whole ? trimmed.toInt(&ok) : trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return QStringLiteral("поле %1: %2 не является %3").arg(caption(column), quoted(text),
                                                              whole ? QStringLiteral("целым числом") : QStringLiteral("числом"));
    if (value < 0)
        return QStringLiteral("поле %1: отрицательное значение %2").arg(caption(column), quoted(text));
    return {};
}

QString valueProblem(TEmplData &row)
{
    // Checks run in this order and the first problem is the one reported; on the way,
    // periodProblem and otherDateProblem rewrite Start, Finish, PensionDate and BirthDate to
    // dd.mm.yyyy.
    if (row.InsNum.isEmpty())
        return QStringLiteral("не указан страховой номер (СНИЛС)");
    if (QString problem = periodProblem(row); !problem.isEmpty())
        return problem;
    if (QString problem = otherDateProblem(row.PensionDate, TEmplData::colPensionDate); !problem.isEmpty())
        return problem;
    if (QString problem = otherDateProblem(row.BirthDate, TEmplData::colBirthDate); !problem.isEmpty())
        return problem;
    struct Amount
    {
        int column;
        bool whole;
    };
    for (const Amount amount : {Amount{TEmplData::colRate, false}, Amount{TEmplData::colMonthsOrHours, true},
                                Amount{TEmplData::colDaysOrMinutes, true}, Amount{TEmplData::colTeacherHours, false}})
        if (QString problem = amountProblem(row.cell(amount.column), amount.column, amount.whole); !problem.isEmpty())
            return problem;
    return {};
}
}

int RowIntake::limit(int column)
{
    // at() throws std::out_of_range for a column outside the grid.
    return kRules.at(static_cast<size_t>(column)).limit;
}

void RowIntake::warn(const TEmplData &row, const QString &what)
{
    m_lines << QStringLiteral("- [Предупреждение] ") + rowPlace(row) + QStringLiteral(": ") + what;
}

QString RowIntake::fitFields(TEmplData &row)
{
    QString refusal;
    for (int column = 0; column < TEmplData::columnCount; ++column) {
        QString &field = row.cellRef(column);
        if (PlainText::hasControl(field)) {
            // Tab and line breaks are cleaned without a warning; the field is trimmed only when it
            // held a control character.
            if (!onlyLayoutControls(field))
                warn(row, QStringLiteral("в поле %1 управляющие символы заменены пробелами").arg(caption(column)));
            field = PlainText::withoutControl(field).trimmed();
        }
        const FieldRule &rule = kRules.at(static_cast<size_t>(column));
        if (field.size() <= rule.limit)
            continue;
        const qsizetype length = field.size();
        // Truncation happens under both rules. A 75-character surname becomes 60 with a warning.
        // Every cut free-text field warns, but only the first overlong code, date or number
        // supplies the refusal.
        field.truncate(rule.limit);
        if (rule.overlong == Overlong::Cut) {
            warn(row, QStringLiteral("поле %1 длиной %2 знаков обрезано до %3").arg(caption(column)).arg(length).arg(rule.limit));
        } else if (refusal.isEmpty()) {
            refusal = QStringLiteral("поле %1 длиной %2 знаков длиннее допустимых %3").arg(caption(column)).arg(length).arg(rule.limit);
        }
    }
    return refusal;
}

bool RowIntake::admit(TEmplData &row)
{
    ++m_read;
    // Lengths are checked before values, so a 12-character date is refused as overlong, not as a
    // malformed date; m_read counts every row, refused or not.
    QString refusal = fitFields(row);
    if (refusal.isEmpty())
        refusal = valueProblem(row);
    if (refusal.isEmpty())
        return true;
    ++m_refused;
    m_lines << QStringLiteral("- ") + rowPlace(row) + QStringLiteral(": ") + refusal + QStringLiteral("; строка не загружена");
    return false;
}
