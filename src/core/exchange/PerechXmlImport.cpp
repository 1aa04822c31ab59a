/*
 * Imports a file in two calls. check() clears all state and streams the file through a
 * schema-bound reader, collecting only list headers, their subdivisions and each list's row count.
 * It then looks each header up among the stored lists by number, year and period. The first stored
 * list decides: either the file is refused, or that list becomes the reload target and the rest
 * are not compared. loadList() works only after an accepted check, because it depends on
 * m_fileName. It re-reads the file and stores every part in one transaction.
 */
#include "PerechXmlImport.h"

#include "PerechXmlReader.h"
#include "xml/XmlSchema.h"
#include "xml/XmlStreamReader.h"

#include "app/AppError.h"
#include "db/ListQueries.h"
#include "db/ListStore.h"
#include "db/ObjectStore.h"
#include "db/SqlTransaction.h"
#include "db/SqliteConnection.h"

namespace {
// Every message line built here ends with this break.
const QString kLineBreak = QStringLiteral("\n\r");
const QString kChangedSinceCheck = QStringLiteral("Файл изменился после проверки; загрузка невозможна.");
// How many of the subdivisions a file may add the confirmation names.
constexpr size_t kListedSubdivisions = 4;

QStringList formatMismatch(const XmlProblem &problem)
{
    return {QStringLiteral("Несоответствие требуемому формату xml:"), problem.reason, problem.place()};
}

bool beforePeriods(const TTheList &list)
{
    // toInt gives 0 for a non-numeric year, so such a list also counts as before 2010.
    return list.year.toInt() < 2010;
}
}

PerechXmlImport::PerechXmlImport(SqliteConnection &connection, IProgress &progress, QString schemaFile)
    : m_connection(connection), m_progress(progress), m_schemaFile(std::move(schemaFile))
{
}

QStringList PerechXmlImport::check(const QString &fileName)
{
    // Clearing first means a refused or failed check leaves m_fileName empty, which loadList then
    // rejects.
    m_fileName.clear();
    m_lists.clear();
    m_steps.clear();
    m_orgForReload.reset();
    m_subdivList.clear();
    std::optional<XmlSchema> schema;
    try {
        schema.emplace(m_schemaFile);
    } catch (const AppError &e) {
        // A schema that cannot be loaded becomes refusal lines rather than an exception.
        return {QStringLiteral("Не удается найти необходимый компонент"), e.message()};
    }
    XmlStreamReader reader(&*schema);
    if (!reader.open(fileName))
        return formatMismatch(reader.problem());
    const PerechXmlReader::ListParts headers{
        [this](TTheList &header) {
            m_lists.push_back(std::move(header));
            // m_steps runs parallel to m_lists, one row count per list.
            m_steps.push_back(0);
        },
        [this](TSubdivision &subdivision, bool first, int rows) {
            // Only a subdivision's first part is kept as a header, but every part adds its rows.
            // Example: parts of kPartRows, kPartRows and 5 rows add 2·kPartRows+5.
            if (first)
                m_lists.back().subdiv.push_back(subdivision);
            m_steps.back() += rows;
        }};
    if (const auto problem = PerechXmlReader::readLists(reader, PerechXmlReader::Content::Header, headers)) {
        // Headers read before the problem are dropped, so a refused file leaves no lists behind.
        m_lists.clear();
        m_steps.clear();
        return formatMismatch(*problem);
    }
    for (const TTheList &header : m_lists) {
        const int listId = ListQueries(m_connection).findList(header.num, header.year, header.period);
        // -1 means the list is not stored, so the file may add it as new.
        if (listId == -1)
            continue;
        m_subdivList = missingSubdivisions(listId, header);
        // A stored list that already has every subdivision of the file refuses the whole file.
        if (m_subdivList.empty())
            return refusalLines(header);
        // The first stored list with missing subdivisions becomes the reload target; break stops
        // any later list from being compared.
        m_orgForReload = header;
        break;
    }
    m_fileName = fileName;
    return {};
}

std::vector<TSubdivision> PerechXmlImport::missingSubdivisions(int listId, const TTheList &header)
{
    ObjectStore store(m_connection);
    std::vector<TSubdivision> missing;
    for (const TSubdivision &subdivision : header.subdiv)
        if (store.findSubdivision(listId, subdivision.num, subdivision.sectName) == -1)
            missing.push_back(subdivision);
    return missing;
}

QStringList PerechXmlImport::refusalLines(const TTheList &header) const
{
    const QString which = beforePeriods(header)
        ? QStringLiteral("Это Перечень за %1 год для организации ").arg(header.year)
        : QStringLiteral("Это Перечень за %1 год (%2 месяцев) для организации ").arg(header.year).arg(header.period);
    return {QStringLiteral("В файле, который Вы пытаетесь открыть, присутствует Перечень, данные о котором у Вас уже есть.")
                + kLineBreak,
            which + kLineBreak + header.num, header.name + kLineBreak,
            QStringLiteral("Если Вы все же желаете загрузить этот файл, Вам следует сначала удалить информацию о данном "
                           "Перечне из программы."),
            QStringLiteral("(Для этого выберите пункт меню Перечень->Выбрать Перечень, затем выберите пункт меню "
                           "Перечень->Удалить Перечень)")};
}

QString PerechXmlImport::getPerechInfo() const
{
    QString text;
    for (const TTheList &header : m_lists) {
        text += header.name;
        text += beforePeriods(header)
            ? QStringLiteral(" (Перечень за %1 год)").arg(header.year)
            : QStringLiteral(" (Перечень за %1 месяцев %2 года)").arg(header.period).arg(header.year);
        text += kLineBreak;
    }
    return text;
}

QString PerechXmlImport::getReloadInfo() const
{
    if (!m_orgForReload)
        return {};
    QString text = m_orgForReload->name + QStringLiteral(" (Перечень за %1 год)").arg(m_orgForReload->year) + kLineBreak
        + QStringLiteral("Из файла может быть загружена информация о следующих подразделениях:") + kLineBreak;
    // Example: six missing subdivisions print four names followed by the dots line.
    for (size_t i = 0; i < m_subdivList.size() && i < kListedSubdivisions; ++i)
        text += QStringLiteral("  - ") + m_subdivList[i].num + QLatin1Char(' ') + m_subdivList[i].name + kLineBreak;
    // The dots stand for the subdivisions left unnamed, so they come only when there are some.
    if (m_subdivList.size() > kListedSubdivisions)
        text += QStringLiteral("  ...") + kLineBreak;
    return text;
}

int PerechXmlImport::loadList()
{
    // An empty m_fileName means no check ran or the last one refused the file.
    if (m_fileName.isEmpty())
        throw AppError(QStringLiteral("Файл не был проверен или не прошел проверку; загрузка невозможна."));
    // The checked file is read again as it streams by; each part of a subdivision is stored as soon
    // as it has been read and then dropped, so that only one part is held at a time. One
    // transaction makes the whole file one store.
    XmlStreamReader reader;
    // The reader has no schema here; the file was validated by check().
    if (!reader.open(m_fileName))
        throw AppError(reader.problem().reason);
    // Subdivisions added to a stored list change it; a file of new lists only adds.
    if (hasReloadSubdivision())
        m_connection.beforeRiskyChange(RiskyChange::SubdivisionImport);
    SqlTransaction transaction(m_connection);
    ListStore store(m_connection);
    size_t listsStarted = 0;
    int lastId = -1;
    const PerechXmlReader::ListParts parts{
        [&](TTheList &list) {
            // More lists than check() counted means the file changed since it was checked.
            if (listsStarted == m_steps.size())
                throw AppError(kChangedSinceCheck);
            // The list's progress maximum is the row count check() recorded for it.
            store.beginList(list, QStringLiteral("Загрузка данных..."), m_steps[listsStarted++], m_progress);
            // lastId takes the id the list holds after beginList, so the id returned is the last
            // list begun.
            lastId = list.list_id;
        },
        [&store](TSubdivision &part, bool first, int) { store.addSubdivision(part, first); }};
    if (const auto problem = PerechXmlReader::readLists(reader, PerechXmlReader::Content::Whole, parts))
        throw AppError(kChangedSinceCheck + QLatin1Char('\n') + problem->reason);
    transaction.commit();
    return lastId;
}
