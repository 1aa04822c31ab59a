/*
 * Gives index access to a row's 22 text fields through a table of member pointers, so grids,
 * readers and comparisons can treat a row as a list of cells. field() is the only path from a
 * column index to a member. cells(), From() and the cell accessors all go through it, and
 * headers() gives the caption for each index.
 */
#include "TEmplData.h"

#include <array>

namespace {
using Member = QString TEmplData::*;
// Must list the members in the exact order of TEmplData::Column and of headers(); a swap here
// silently moves data between columns.
constexpr std::array<Member, TEmplData::columnCount> kFields{
    &TEmplData::InsNum,        &TEmplData::Surname,    &TEmplData::Name,          &TEmplData::Patronymic,
    &TEmplData::Code,          &TEmplData::Start,      &TEmplData::Finish,        &TEmplData::ListCode,
    &TEmplData::AddCode,       &TEmplData::Rate,       &TEmplData::Profession,    &TEmplData::MonthsOrHours,
    &TEmplData::DaysOrMinutes, &TEmplData::PensionDate, &TEmplData::Comment,      &TEmplData::TerrCond,
    &TEmplData::TeacherHours,  &TEmplData::UtClass,    &TEmplData::Address,       &TEmplData::BirthDate,
    &TEmplData::FiredInNextPeriod, &TEmplData::ServiceBase};
}

// No range check: column must lie in 0 to columnCount - 1.
QString *TEmplData::field(int column)
{
    return &(this->*kFields[static_cast<size_t>(column)]);
}

const QString *TEmplData::field(int column) const
{
    return &(this->*kFields[static_cast<size_t>(column)]);
}

QStringList TEmplData::cells() const
{
    QStringList result;
    result.reserve(columnCount);
    for (int column = 0; column < columnCount; ++column)
        result << *field(column);
    return result;
}

TEmplData TEmplData::From(const QStringList &cells)
{
    TEmplData row;
    // Cells beyond columnCount are ignored, and missing ones stay empty.
    for (int column = 0; column < columnCount && column < cells.size(); ++column)
        *row.field(column) = cells.at(column);
    // Because of this, a row with an empty profession does not compare equal to From(row.cells()),
    // whose profession is a blank.
    if (row.Profession.isEmpty())
        row.Profession = QStringLiteral(" ");
    return row;
}

const QStringList &TEmplData::headers()
{
    static const QStringList titles{
        QStringLiteral("Страховой №"),        QStringLiteral("Фамилия"),
        QStringLiteral("Имя"),                QStringLiteral("Отчество"),
        QStringLiteral("Основание льготы"),   QStringLiteral("Начало периода"),
        QStringLiteral("Окончание периода"),  QStringLiteral("Код по спискам 1,2"),
        QStringLiteral("Доп. основание льготы"), QStringLiteral("Ставка"),
        QStringLiteral("Профессия"),          QStringLiteral("Месяцев/Часов"),
        QStringLiteral("Дней/Минут"),         QStringLiteral("Дата пенсии"),
        QStringLiteral("Примечание"),         QStringLiteral("Территориальные условия"),
        QStringLiteral("Выработка в часах"),  QStringLiteral("Класс УТ"),
        QStringLiteral("Адрес работника"),    QStringLiteral("Дата рождения"),
        QStringLiteral("Уволен в следующем периоде"), QStringLiteral("Основание ИС")};
    return titles;
}
