/*
 * Reads a named-list file into rows and keeps them either as found rows or as rows of the list's
 * subdivisions. The user then moves rows between the two sides. Every load starts with reset(),
 * which reloads the subdivisions and empties both sides. Text and sheet rows that name exactly
 * known subdivisions are placed by themselves through place(). Individual-records rows always land
 * in the found rows. The helpers below turn a reading's result into the messages the window shows.
 */
#include "NameListImport.h"

#include "IndividualRecordsFile.h"
#include "NamedMessages.h"
#include "SheetListReader.h"
#include "TextListReader.h"

#include "db/ListQueries.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// A refusal is shown as information. Both Failed and NotRead are shown as errors.
NameListImport::Message messageOf(const NamedReadResult &result)
{
    return {result.kind == NamedReadResult::Kind::Refused ? NameListImport::Message::Icon::Information
                                                          : NameListImport::Message::Icon::Error,
            result.message};
}

// The rows refused or cut while reading, as a message: its first lines, and how many more there are.
NameListImport::Message rowsMessage(const NamedReadResult &result)
{
    // At most twenty protocol lines are listed. With 25 lines, twenty are shown, followed by "...
    // и еще 5".
    constexpr int kShownLines = 20;
    QString text = QStringLiteral("Прочитано строк: %1, не принято: %2.").arg(result.rowsRead).arg(result.rowsRefused);
    for (qsizetype line = 0; line < result.rowLines.size() && line < kShownLines; ++line)
        text += QStringLiteral("\n\r") + result.rowLines.at(line);
    if (result.rowLines.size() > kShownLines)
        text += QStringLiteral("\n\r... и еще %1").arg(result.rowLines.size() - kShownLines);
    // The box is an error only when some row was refused. Cut rows alone keep it informational.
    return {result.rowsRefused > 0 ? NameListImport::Message::Icon::Error : NameListImport::Message::Icon::Information, text};
}

// The messages of a reading, in the order shown.
std::vector<NameListImport::Message> messagesOf(const NamedReadResult &result)
{
    std::vector<NameListImport::Message> messages;
    // The reading's own failure comes first, then the row protocol. A clean reading with no
    // refused or cut rows gives no message at all.
    if (!result.ok())
        messages.push_back(messageOf(result));
    if (!result.rowLines.isEmpty())
        messages.push_back(rowsMessage(result));
    return messages;
}
}

void NameListImport::reset(int listId)
{
    m_listId = listId;
    m_found.clear();
    m_subdivs.clear();
    m_addedEmplCount = 0;
    m_listYear = ListQueries(m_connection).listYear(listId);
    for (const ListQueries::SubdivisionName &subdivision : ListQueries(m_connection).subdivisionNames(listId)) {
        TNameListOnSubdiv subdiv;
        subdiv.SubdivId = subdivision.subdivId;
        subdiv.SubdivNum = subdivision.num;
        subdiv.SubdivName = subdivision.name;
        subdiv.SectionName = subdivision.sectionName;
        m_subdivs.push_back(std::move(subdiv));
    }
}

std::vector<NameListImport::Message> NameListImport::loadFromIS(const QString &fileName)
{
    // Reloads the current list's subdivisions and year, so rows placed or found by an earlier load
    // are dropped.
    reset(m_listId);
    const NamedReadResult result =
        IndividualRecordsFile::read(fileName, [this](TEmplData &&row) { m_found.push_back(std::move(row)); });
    std::vector<Message> messages = messagesOf(result);
    // A file that was read but gave no row earns a note. A file that was not read already has its
    // own message.
    if (m_found.empty() && result.kind != NamedReadResult::Kind::NotRead)
        messages.push_back({Message::Icon::Information, NamedMessages::noBeneficiaries()});
    return messages;
}

std::vector<NameListImport::Message> NameListImport::loadFromFile(const QString &fileName)
{
    reset(m_listId);
    // Each text row is placed as it is read: into every subdivision it names, or into the found
    // rows.
    const NamedReadResult result = TextListReader([this](TextListReader::Row &&row) {
                                       place(std::move(row.data), row.subdivNum, row.sectionName);
                                   }).read(fileName);
    return messagesOf(result);
}

std::vector<NameListImport::Message> NameListImport::loadFromTable(const QString &fileName, const QString &sheet,
                                                                   const SheetColumnMap &map)
{
    reset(m_listId);
    // The column map does not depend on the header the reader passes. The map chosen by the user
    // is captured by reference and is only used during this read() call.
    const NamedReadResult result = SheetListReader(
                                       [this](TextListReader::Row &&row) {
                                           place(std::move(row.data), row.subdivNum, row.sectionName);
                                       },
                                       [&map](const QStringList &) { return map; })
                                       .read(fileName, sheet);
    return messagesOf(result);
}

std::vector<int> NameListImport::subdivsNamed(const QString &subdivNum, const QString &sectionName) const
{
    std::vector<int> named;
    // A row without a subdivision number never matches, even a subdivision whose number is empty.
    if (subdivNum.isEmpty())
        return named;
    // Section names are compared upper-cased, so "цех" matches "ЦЕХ". Numbers must be equal
    // exactly.
    for (size_t index = 0; index < m_subdivs.size(); ++index)
        if (m_subdivs[index].SubdivNum == subdivNum && m_subdivs[index].SectionName.toUpper() == sectionName.toUpper())
            named.push_back(static_cast<int>(index));
    return named;
}

void NameListImport::place(TEmplData &&row, const QString &subdivNum, const QString &sectionName)
{
    const std::vector<int> named = subdivsNamed(subdivNum, sectionName);
    // A row naming two subdivisions (same number and section) is copied into both, and the count
    // grows by 2.
    for (int index : named)
        m_subdivs[static_cast<size_t>(index)].AddEmployee(row);
    m_addedEmplCount += static_cast<int>(named.size());
    // The row is moved into the found rows only when nothing took it; otherwise it was only
    // copied.
    if (named.empty())
        m_found.push_back(std::move(row));
}

QString NameListImport::placedInformation() const
{
    if (m_addedEmplCount <= 0)
        return {};
    return QStringLiteral("На основе информации из файла было автоматически определено подразделение для %1 работника(ов)")
        .arg(m_addedEmplCount);
}

void NameListImport::add(std::vector<int> foundRows, int subdivIndex)
{
    // An index outside the subdivisions ignores the whole request.
    if (subdivIndex < 0 || subdivIndex >= static_cast<int>(m_subdivs.size()))
        return;
    // Ascending order makes "taken from the top" hold. With {5, 2, 9} and only seven found rows,
    // rows 2 and 5 move, and 9 stops the loop.
    std::sort(foundRows.begin(), foundRows.end());
    std::vector<int> taken;
    for (int row : foundRows) {
        if (row < 0 || row >= static_cast<int>(m_found.size()) || m_found[static_cast<size_t>(row)].InsNum.isEmpty())
            break;
        // The subdivision gets a row rebuilt from the found row's cells; the found row itself is
        // erased below.
        m_subdivs[static_cast<size_t>(subdivIndex)].AddEmployee(TEmplData::From(m_found[static_cast<size_t>(row)].cells()));
        taken.push_back(row);
    }
    // Erasing from the highest index down keeps the lower indices still valid.
    for (auto row = taken.rbegin(); row != taken.rend(); ++row)
        m_found.erase(m_found.begin() + *row);
}

void NameListImport::remove(std::vector<int> subdivRows, int subdivIndex)
{
    if (subdivIndex < 0 || subdivIndex >= static_cast<int>(m_subdivs.size()))
        return;
    std::vector<TEmplData> &rows = m_subdivs[static_cast<size_t>(subdivIndex)].EmplDatas;
    // Descending order lets each erase leave the indices still to come in place. Moved rows are
    // appended to the end of the found rows.
    std::sort(subdivRows.begin(), subdivRows.end(), std::greater<>());
    for (int row : subdivRows) {
        if (row < 0 || row >= static_cast<int>(rows.size()) || rows[static_cast<size_t>(row)].InsNum.isEmpty())
            break;
        m_found.push_back(std::move(rows[static_cast<size_t>(row)]));
        rows.erase(rows.begin() + row);
    }
}

bool NameListImport::anyAssigned() const
{
    return std::any_of(m_subdivs.begin(), m_subdivs.end(),
                       [](const TNameListOnSubdiv &subdiv) { return !subdiv.EmplDatas.empty(); });
}

bool NameListImport::Search::isEmpty() const
{
    return insNum.isEmpty() && surname.isEmpty() && name.isEmpty() && patronymic.isEmpty();
}

std::optional<int> NameListImport::search(const Search &fields, int from) const
{
    if (fields.isEmpty())
        return std::nullopt;
    // A negative start is treated as 0. A start past the end finds nothing.
    for (size_t row = static_cast<size_t>(std::max(from, 0)); row < m_found.size(); ++row) {
        const TEmplData &data = m_found[row];
        // An empty field is a prefix of every text, so it matches any row. The prefixes are
        // compared with case regarded.
        if (data.InsNum.startsWith(fields.insNum) && data.Surname.startsWith(fields.surname)
            && data.Name.startsWith(fields.name) && data.Patronymic.startsWith(fields.patronymic))
            return static_cast<int>(row);
    }
    return std::nullopt;
}

QString NameListImport::typedInsNum(const QString &text, bool erasing)
{
    struct Mark
    {
        int length;
        QChar separator;
    };
    // At lengths 3 and 7 a dash follows ("123" becomes "123-"), and at 11 a space does
    // ("123-456-789" becomes "123-456-789 ").
    static constexpr Mark kMarks[]{{3, QLatin1Char('-')}, {7, QLatin1Char('-')}, {11, QLatin1Char(' ')}};
    for (const Mark &mark : kMarks)
        if (text.size() == mark.length)
            return erasing ? text.left(mark.length - 1) : text + mark.separator;
    return text;
}

QString NameListImport::nothingAssignedMessage()
{
    return QStringLiteral("Для начала загрузки укажите для каждого\n\rиз работников подразделение, в котором он работал\n\r"
                          "(Выберите работника в верхнем списке, выберите\n\rподразделение и нажмите кнопку Добавить)");
}

QString NameListImport::defaultYear(const QDate &today)
{
    // Only the last two digits of the year are kept after "20": 2024 gives "2024", and 2007 gives
    // "07", hence "2007".
    return QStringLiteral("20") + QString::number(today.year() % 100).rightJustified(2, QLatin1Char('0'));
}

QString NameListImport::offeredYear(const QDate &today) const
{
    // A list year that is not four digits after trimming falls back to the current year.
    return typedYear(m_listYear).value_or(defaultYear(today));
}

std::optional<QString> NameListImport::typedYear(const QString &text)
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    const QString year = text.trimmed();
    // " 2024 " is accepted as "2024". "24" and "2O24" give none.
    if (!fourDigits.match(year).hasMatch())
        return std::nullopt;
    return year;
}

QString NameListImport::wrongYearMessage()
{
    return QStringLiteral("Отчетный год указывается четырьмя цифрами, например %1").arg(defaultYear(QDate::currentDate()));
}
