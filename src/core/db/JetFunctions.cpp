/*
 * Implements the SQL functions, the LIKE override and the RUSSIAN collation that registerOn adds
 * to an SQLite connection, and the plain functions dateValue, val and like that do their work.
 * Each SQL callback turns its UTF-16 arguments into QString, answers a NULL argument with NULL,
 * calls the plain function and hands back UTF-16 text or a number. registerOn must run on a
 * connection before statements using these names are prepared, and it throws at the first
 * registration that fails.
 */
#include "JetFunctions.h"

#include "SqliteError.h"
#include "app/DateFormat.h"
#include "model/RussianCollation.h"

#include <QDate>
#include <sqlite3.h>

namespace JetFunctions {
namespace {
constexpr int kFlags = SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;

QString argText(sqlite3_value *value)
{
    // text16 is called before bytes16 so the byte count describes the UTF-16 form; halving it
    // gives the number of QChar units.
    const auto *data = static_cast<const QChar *>(sqlite3_value_text16(value));
    return QString(data, sqlite3_value_bytes16(value) / 2);
}

void resultText(sqlite3_context *context, const QString &text)
{
    sqlite3_result_text16(context, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
}

bool isNullArg(sqlite3_value *value)
{
    return sqlite3_value_type(value) == SQLITE_NULL;
}

void ucase(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (isNullArg(argv[0]))
        return sqlite3_result_null(context);
    resultText(context, argText(argv[0]).toUpper());
}

void lcase(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (isNullArg(argv[0]))
        return sqlite3_result_null(context);
    resultText(context, argText(argv[0]).toLower());
}

void dateValueFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    const auto day = isNullArg(argv[0]) ? std::nullopt : dateValue(argText(argv[0]));
    if (!day)
        return sqlite3_result_null(context);
    sqlite3_result_int64(context, *day);
}

void valFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (isNullArg(argv[0]))
        return sqlite3_result_null(context);
    sqlite3_result_double(context, val(argText(argv[0])));
}

void cstrFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        return sqlite3_result_null(context);
    // Floats go through the program's own number format; integers and texts come back as SQLite's
    // text form of the value.
    case SQLITE_FLOAT:
        return resultText(context, DateFormat::floatToStr(sqlite3_value_double(argv[0])));
    default:
        return resultText(context, argText(argv[0]));
    }
}

// SQLite calls like(pattern, text[, escape]) for "text LIKE pattern [ESCAPE escape]".
void likeFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (isNullArg(argv[0]) || isNullArg(argv[1]))
        return sqlite3_result_null(context);
    QChar escape;
    if (argc == 3) {
        const QString escapeText = argText(argv[2]);
        // An escape of anything but exactly one character is an SQL error; the -1 lets SQLite
        // measure the message itself.
        if (escapeText.size() != 1)
            return sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
        escape = escapeText.at(0);
    }
    sqlite3_result_int(context, like(argText(argv[0]), argText(argv[1]), escape) ? 1 : 0);
}

int russianCollation(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    // SQLite passes lengths in bytes; fromRawData wraps its buffers without copying, which works
    // because these strings do not outlive the call.
    const QString textA = QString::fromRawData(static_cast<const QChar *>(a), lengthA / 2);
    const QString textB = QString::fromRawData(static_cast<const QChar *>(b), lengthB / 2);
    return RussianCollation::compare(textA, textB);
}

void check(sqlite3 *db, int rc)
{
    if (rc != SQLITE_OK)
        throw sqliteError(db, QStringLiteral("Не удалось зарегистрировать функции базы данных"));
}

void addFunction(sqlite3 *db, const char *name, int argc, void (*function)(sqlite3_context *, int, sqlite3_value **))
{
    check(db, sqlite3_create_function_v2(db, name, argc, kFlags, nullptr, function, nullptr, nullptr, nullptr));
}

int digitValue(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9') ? ch.unicode() - '0' : -1;
}
}

void registerOn(sqlite3 *db)
{
    addFunction(db, "UCASE", 1, ucase);
    addFunction(db, "LCASE", 1, lcase);
    addFunction(db, "DateValue", 1, dateValueFunction);
    addFunction(db, "Val", 1, valFunction);
    addFunction(db, "CStr", 1, cstrFunction);
    // Registering "like" replaces SQLite's own LIKE operator on this connection: the two-argument
    // form serves plain LIKE, the three-argument form LIKE with ESCAPE.
    addFunction(db, "like", 2, likeFunction);
    addFunction(db, "like", 3, likeFunction);
    check(db, sqlite3_create_collation_v2(db, "RUSSIAN", SQLITE_UTF16, nullptr, russianCollation, nullptr));
}

std::optional<qint64> dateValue(const QString &text)
{
    // d{1,2}.m{1,2}.yyyy, parsed by hand: this runs for every row a query sorts.
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('.')) {
            if (++part > 2)
                return std::nullopt;
            continue;
        }
        const int digit = digitValue(ch);
        // Any character other than an ASCII digit or a dot, a blank included, rejects the text.
        if (digit < 0)
            return std::nullopt;
        parts[part] = parts[part] * 10 + digit;
        ++digits[part];
    }
    // Exactly three parts are required: a day and a month of one or two digits and a four-digit
    // year, so no part can overflow.
    if (part != 2 || digits[0] < 1 || digits[0] > 2 || digits[1] < 1 || digits[1] > 2 || digits[2] != 4)
        return std::nullopt;
    const QDate date(parts[2], parts[1], parts[0]);
    if (!date.isValid())
        return std::nullopt;
    return date.toJulianDay();
}

double val(const QString &text)
{
    // Blanks are dropped from anywhere in the text first, so "1 000" reads as 1000.
    QString number;
    for (const QChar ch : text) {
        if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t'))
            number += ch;
    }
    qsizetype end = 0;
    const auto skipDigits = [&] {
        while (end < number.size() && digitValue(number.at(end)) >= 0)
            ++end;
    };
    if (end < number.size() && (number.at(end) == QLatin1Char('+') || number.at(end) == QLatin1Char('-')))
        ++end;
    skipDigits();
    if (end < number.size() && number.at(end) == QLatin1Char('.')) {
        ++end;
        skipDigits();
    }
    const qsizetype mantissaEnd = end;
    // An exponent counts only with at least one digit: for "12e", end falls back to the mantissa
    // and the result is 12.
    if (end < number.size() && (number.at(end) == QLatin1Char('e') || number.at(end) == QLatin1Char('E'))) {
        ++end;
        if (end < number.size() && (number.at(end) == QLatin1Char('+') || number.at(end) == QLatin1Char('-')))
            ++end;
        const qsizetype exponentStart = end;
        skipDigits();
        if (end == exponentStart)
            end = mantissaEnd;
    }
    bool ok = false;
    const double value = number.left(end).toDouble(&ok);
    return ok ? value : 0.0;
}

bool like(const QString &pattern, const QString &text, QChar escape)
{
    const QString p = pattern.toUpper();
    const QString t = text.toUpper();
    escape = escape.toUpper();
    qsizetype pi = 0, ti = 0;
    // starP is the pattern position just after the latest '%' (-1 while none has been seen); starT
    // is the text position from which that '%' currently swallows.
    qsizetype starP = -1, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size()) {
            const QChar pc = p.at(pi);
            if (pc == QLatin1Char('%')) {
                starP = ++pi;
                starT = ti;
                continue;
            }
            // The escape character followed by another matches that character literally, and a
            // mismatch falls through to the backtrack below; an escape that ends the pattern is
            // compared as an ordinary character.
            if (!escape.isNull() && pc == escape && pi + 1 < p.size()) {
                if (p.at(pi + 1) == t.at(ti)) {
                    pi += 2;
                    ++ti;
                    continue;
                }
            } else if (pc == QLatin1Char('_') || pc == t.at(ti)) {
                ++pi;
                ++ti;
                continue;
            }
        }
        if (starP < 0)
            return false;
        // The latest '%' swallows one more text character and matching resumes after it. For
        // pattern "A%C" and text "abbc", C fails against each B, every failure moving starT on,
        // until C meets C.
        pi = starP;
        ti = ++starT;
    }
    // Once the text is used up, only trailing '%' may remain, so an empty pattern matches only an
    // empty text.
    while (pi < p.size() && p.at(pi) == QLatin1Char('%'))
        ++pi;
    return pi == p.size();
}
}
