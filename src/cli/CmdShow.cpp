#include "CliCommand.h"

#include "app/AppError.h"
#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/TListDBModule.h"

namespace {
// Writes JSON with the members in the order given (QJsonObject would sort them), two blanks of
// indentation per level.
class JsonOut
{
public:
    explicit JsonOut(QTextStream &out) : m_out(out) {}

    void beginObject(const char *key = nullptr) { open(key, '{'); }
    void endObject() { close('}'); }
    void beginArray(const char *key = nullptr) { open(key, '['); }
    void endArray() { close(']'); }

    void value(const char *key, const QString &text)
    {
        member(key);
        m_out << quoted(text);
    }
    void value(const char *key, int number)
    {
        member(key);
        m_out << number;
    }
    void value(const char *key, bool flag)
    {
        member(key);
        m_out << (flag ? "true" : "false");
    }
    void null(const char *key)
    {
        member(key);
        m_out << "null";
    }
    template <typename Container>
    void array(const char *key, const Container &items)
    {
        beginArray(key);
        for (const auto &item : items)
            value(nullptr, item);
        endArray();
    }

    void finish() { m_out << '\n'; }

private:
    void member(const char *key)
    {
        if (!m_first.empty()) {
            if (!m_first.back())
                m_out << ',';
            m_first.back() = false;
            m_out << '\n' << QString(2 * static_cast<int>(m_first.size()), QLatin1Char(' '));
        }
        if (key)
            m_out << quoted(QString::fromLatin1(key)) << ": ";
    }
    void open(const char *key, char bracket)
    {
        member(key);
        m_out << bracket;
        m_first.push_back(true);
    }
    void close(char bracket)
    {
        const bool empty = m_first.back();
        m_first.pop_back();
        if (!empty)
            m_out << '\n' << QString(2 * static_cast<int>(m_first.size()), QLatin1Char(' '));
        m_out << bracket;
    }
    static QString quoted(const QString &text)
    {
        QString result = QStringLiteral("\"");
        for (const QChar ch : text) {
            if (ch == QLatin1Char('"') || ch == QLatin1Char('\\'))
                result += QLatin1Char('\\') + ch;
            else if (ch == QLatin1Char('\n'))
                result += QStringLiteral("\\n");
            else if (ch == QLatin1Char('\r'))
                result += QStringLiteral("\\r");
            else if (ch == QLatin1Char('\t'))
                result += QStringLiteral("\\t");
            else if (ch.unicode() < 0x20)
                result += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
            else
                result += ch;
        }
        return result + QLatin1Char('"');
    }

    QTextStream &m_out;
    std::vector<bool> m_first;
};

void writePeriods(JsonOut &json, const TNavOtPeriods &p)
{
    json.value("nav1beg", p.nav1beg);
    json.value("nav1end", p.nav1end);
    json.value("nav2beg", p.nav2beg);
    json.value("nav2end", p.nav2end);
    json.value("ot1beg", p.ot1beg);
    json.value("ot1end", p.ot1end);
    json.value("ot2beg", p.ot2beg);
    json.value("ot2end", p.ot2end);
}

void writePeriod(JsonOut &json, const TPeriod &period)
{
    json.beginObject("period");
    json.value("fBeg", period.fBeg);
    json.value("fEnd", period.fEnd);
    json.endObject();
}

void writeBasis(JsonOut &json, const BasisSlots &slotsOf)
{
    json.array("basis", slotsOf.basis);
    json.array("basisID", slotsOf.basisID);
}

void writeOfficial(JsonOut &json, const char *key, const std::optional<TOfficial> &official)
{
    if (!official)
        return json.null(key);
    json.beginObject(key);
    json.value("off_id", official->off_id);
    json.value("fio", official->fio);
    json.value("post", official->post);
    json.value("phone", official->phone);
    json.endObject();
}

void writePosition(JsonOut &json, const TListPosition &p)
{
    json.beginObject();
    json.value("position_id", p.position_id);
    writePeriod(json, p.period);
    json.value("posType", p.posType);
    json.value("chStatus", p.chStatus);
    json.value("proff", p.proff);
    json.value("discr", p.discr);
    json.value("attDate", p.attDate);
    json.value("specDate", p.specDate);
    json.value("list12", p.list12);
    json.value("dopTariff", p.dopTariff);
    json.value("docs", p.docs);
    json.value("total", p.total);
    json.value("fact", p.fact);
    json.value("okpdtr", p.okpdtr);
    json.value("TerrCond", p.TerrCond);
    json.value("utClass", p.utClass);
    writeBasis(json, p);
    json.endObject();
}

void writeWorkPeriod(JsonOut &json, const TWorkPeriod &w)
{
    json.beginObject();
    json.value("period_id", w.period_id);
    writePeriod(json, w.period);
    json.value("post", w.post);
    json.value("post_staff", w.post_staff);
    json.value("list12", w.list12);
    json.value("dopTariff", w.dopTariff);
    json.value("utClass", w.utClass);
    json.value("stag", w.stag);
    json.value("rate", w.rate);
    json.value("hours", w.hours);
    json.value("comment", w.comment);
    json.value("factMH", w.factMH);
    json.value("TerrCond", w.TerrCond);
    json.value("factDM", w.factDM);
    writeBasis(json, w);
    json.endObject();
}

void writeEmployee(JsonOut &json, const TEmployee &e)
{
    json.beginObject();
    json.value("empl_id", e.empl_id);
    json.value("num", e.num);
    json.value("fam", e.fam);
    json.value("nam", e.nam);
    json.value("ot", e.ot);
    json.value("pensionDate", e.pensionDate);
    json.value("address", e.address);
    json.value("fired", e.fired);
    json.value("docCheckResult", e.docCheckResult);
    json.value("birthDate", e.birthDate);
    json.beginArray("workPeriod");
    for (const TWorkPeriod &w : e.workPeriod)
        writeWorkPeriod(json, w);
    json.endArray();
    json.endObject();
}

void writeSubdivision(JsonOut &json, const TSubdivision &s)
{
    json.beginObject();
    writePeriods(json, s);
    json.value("subdiv_id", s.subdiv_id);
    json.value("num", s.num);
    json.value("name", s.name);
    json.value("discript", s.discript);
    json.value("attDate", s.attDate);
    json.value("specDate", s.specDate);
    json.value("manufName", s.manufName);
    json.value("manufDiscr", s.manufDiscr);
    json.value("sectName", s.sectName);
    json.value("sectDiscr", s.sectDiscr);
    json.value("address", s.address);
    json.value("byNameListType", s.byNameListType);
    json.array("actTypes", s.actTypes);
    json.beginArray("pos");
    for (const TListPosition &p : s.pos)
        writePosition(json, p);
    json.endArray();
    json.beginArray("empl");
    for (const TEmployee &e : s.empl)
        writeEmployee(json, e);
    json.endArray();
    json.endObject();
}

void writeList(JsonOut &json, const TTheList &list)
{
    json.beginObject();
    writePeriods(json, list);
    json.value("list_id", list.list_id);
    json.value("accPK", list.accPK);
    json.value("date", list.date);
    json.value("year", list.year);
    json.value("period", list.period);
    json.value("isProgrTotal", list.isProgrTotal);
    json.value("checkStatus", list.checkStatus);
    json.value("listType", list.listType);
    json.value("num", list.num);
    json.value("name", list.name);
    json.value("orgType", list.orgType);
    json.value("discript", list.discript);
    json.value("address", list.address);
    json.array("actTypes", list.actTypes);
    writeOfficial(json, "dir", list.dir);
    writeOfficial(json, "bossOK", list.bossOK);
    writeOfficial(json, "bossPK", list.bossPK);
    json.beginArray("subdiv");
    for (const TSubdivision &s : list.subdiv)
        writeSubdivision(json, s);
    json.endArray();
    json.endObject();
    json.finish();
}
}

// show --list ID [--subdiv ID]: the list as the program loads it, as JSON with every field of every
// object in loading order.
int runShow(CliContext &context)
{
    const int listId = context.intOption(QStringLiteral("--list"));
    const int subdivId = context.intOption(QStringLiteral("--subdiv"), false, ListLoader::allSubdivisions);
    TListDBModule::openCurrent(programDir());
    SqliteConnection &db = TListDBModule::current().connection();
    ListQueries queries(db);
    if (!queries.listExists(listId))
        throw AppError(QStringLiteral("Перечня с кодом %1 нет в базе данных").arg(listId));
    if (subdivId != ListLoader::allSubdivisions && !queries.subdivisionOfList(listId, subdivId))
        throw AppError(QStringLiteral("В Перечне %1 нет подразделения с кодом %2").arg(listId).arg(subdivId));
    TTheList list;
    NullProgress progress;
    ListLoader(db).loadOrgFromDB(listId, subdivId, list, progress);
    JsonOut json(context.out);
    writeList(json, list);
    return CliOk;
}
