/*
 * Maps spreadsheet columns to the fields a named-list row can be loaded as. A column can be found
 * by the header a file gives (ofHeader) or by a name a user types (byName), and a field can be
 * turned back into a display or command-line name (caption, key). Header recognition runs each
 * header through normalized() and then scans one ordered table of known header texts, taking the
 * first entry that matches exactly or as leading words. The table is built once on first use and
 * shared by key(), namesOf() and ofHeader().
 */
#include "SheetFields.h"

#include <QStringList>

#include <array>
#include <vector>

namespace SheetFields {
namespace {
// One table entry: the field it stands for, its short command-line key and the normalized header
// texts recognized for it.
struct FieldNames
{
    // A TEmplData::Column or a Special value; every field from 0 to count - 1 has exactly one
    // entry, and None has none.
    int field;
    const char *key;
    // Headers standing for the field, normalized; a header also matches when it begins with one of
    // four or more letters followed by a blank ("дата начала периода работы").
    std::vector<const char *> headers;
};

// Checked in this order: the more particular headers before the general ones they begin with.
const std::vector<FieldNames> &fieldNames()
{
    // First match wins, so order is a rule. fullname sits before surname so that 'Фамилия имя
    // отчество' is not taken by surname's 'фамилия' prefix. servicebase sits before code so that
    // 'Основание ИС' (normalized 'основание ис') is not taken by code's 'основание' prefix. Header
    // texts must already be in normalized() form, since they are compared to normalized headers as
    // they stand.
    static const std::vector<FieldNames> names{
        {TEmplData::colInsNum, "insnum", {"снилс", "страховой номер", "страховой", "номер снилс", "страховой номер снилс"}},
        {FullName, "fullname", {"фио", "ф и о", "фамилия имя отчество", "фамилия и о", "работник", "сотрудник"}},
        {TEmplData::colSurname, "surname", {"фамилия"}},
        {TEmplData::colName, "name", {"имя"}},
        {TEmplData::colPatronymic, "patronymic", {"отчество"}},
        {TEmplData::colBirthDate, "birthdate", {"дата рождения", "рождения", "родился"}},
        {TEmplData::colPensionDate, "pensiondate", {"дата пенсии", "дата назначения пенсии", "дата выхода на пенсию", "пенсия"}},
        {TEmplData::colStart, "start", {"дата начала", "начало периода", "начало", "с", "период с", "дата с"}},
        {TEmplData::colFinish, "finish", {"дата окончания", "окончание периода", "окончание", "конец периода", "по", "период по", "дата по"}},
        {TEmplData::colAddCode, "addcode", {"доп основание льготы", "дополнительное основание", "доп основание", "основание льготы 2",
                                             "второе основание"}},
        {TEmplData::colServiceBase, "servicebase", {"основание ис", "основание исчисления стажа", "исчисление стажа", "стаж"}},
        {TEmplData::colCode, "code", {"основание льготы", "основание", "код льготы", "льгота", "код особых условий труда",
                                       "особые условия труда"}},
        {TEmplData::colListCode, "listcode", {"позиция списка", "код позиции", "код по спискам", "код по спискам 1 2", "позиция",
                                               "код списка", "код позиции списка"}},
        {TEmplData::colProfession, "profession", {"должность", "профессия", "должность профессия", "профессия должность"}},
        {TEmplData::colRate, "rate", {"ставка", "доля ставки"}},
        {TEmplData::colMonthsOrHours, "months", {"месяцев часов", "месяцев", "месяцы"}},
        {TEmplData::colDaysOrMinutes, "days", {"дней минут", "дней", "дни"}},
        {TEmplData::colTeacherHours, "hours", {"выработка в часах", "выработка", "часы", "часов"}},
        {TEmplData::colComment, "comment", {"примечание", "комментарий"}},
        {TEmplData::colTerrCond, "terrcond", {"территориальные условия", "тер условия", "территория"}},
        {TEmplData::colUtClass, "utclass", {"класс ут", "класс условий труда", "класс"}},
        {TEmplData::colAddress, "address", {"адрес", "адрес работника"}},
        {TEmplData::colFiredInNextPeriod, "fired", {"уволен в следующем периоде", "уволен", "увольнение"}},
        {SubdivNum, "subdiv", {"номер подразделения", "подразделение", "цех"}},
        {SectionName, "section", {"участок", "наименование участка"}},
    };
    return names;
}

// Linear scan of the table; nullptr for None and for any value outside 0 to count - 1.
const FieldNames *namesOf(int field)
{
    for (const FieldNames &names : fieldNames())
        if (names.field == field)
            return &names;
    return nullptr;
}

// known matches exactly, or as the leading words of header when known has at least four
// characters: 'дата начала периода' matches 'дата начала', while 'с 01 01' does not match 'с',
// which is too short to serve as a prefix.
bool headerMatches(const QString &header, const QString &known)
{
    constexpr int kLeastForPrefix = 4;
    return header == known || (known.size() >= kLeastForPrefix && header.startsWith(known + QLatin1Char(' ')));
}
}

QString caption(int field)
{
    // Grid columns take the grid's own header at the same index; the three specials have fixed
    // captions, and None, like any other value, gets the caption for not loading the column.
    if (field >= 0 && field < TEmplData::columnCount)
        return TEmplData::headers().at(field);
    switch (field) {
    case FullName:
        return QStringLiteral("Ф.И.О. (в одном столбце)");
    case SubdivNum:
        return QStringLiteral("Номер подразделения");
    case SectionName:
        return QStringLiteral("Участок");
    default:
        return QStringLiteral("Не загружать");
    }
}

QString key(int field)
{
    const FieldNames *names = namesOf(field);
    // None has no table entry and so gets 'none', which byName turns back into None.
    return names ? QString::fromLatin1(names->key) : QStringLiteral("none");
}

std::optional<int> byName(const QString &name)
{
    const QString wanted = name.trimmed();
    // Starting at None lets 'none' or the not-loaded caption choose None. The first field whose
    // key or caption equals the trimmed name, case aside, is taken: ' SURNAME ' gives colSurname.
    for (int field = None; field < count; ++field)
        if (wanted.compare(key(field), Qt::CaseInsensitive) == 0 || wanted.compare(caption(field), Qt::CaseInsensitive) == 0)
            return field;
    return std::nullopt;
}

int ofHeader(const QString &header)
{
    // A header with no letters or digits normalizes to empty and gives None at once.
    const QString wanted = normalized(header);
    if (wanted.isEmpty())
        return None;
    for (const FieldNames &names : fieldNames())
        for (const char *known : names.headers)
            if (headerMatches(wanted, QString::fromUtf8(known)))
                return names.field;
    return None;
}

QString normalized(const QString &header)
{
    QString text;
    text.reserve(header.size());
    // Each character is lowered, ё becomes е, and anything other than a letter or digit becomes a
    // blank; simplified() then trims and collapses runs. So 'Ф.И.О.' becomes 'ф и о' and 'Код по
    // спискам 1,2' becomes 'код по спискам 1 2'.
    for (const QChar ch : header.toLower())
        text += ch == QChar(0x0451) ? QChar(0x0435) : ch.isLetterOrNumber() ? ch : QLatin1Char(' ');
    return text.simplified();
}
}
