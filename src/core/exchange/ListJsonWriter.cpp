/*
 * Serialises a loaded list as indented JSON in the model's own field order. write walks the model
 * from the list down through subdivisions, positions, employees and work periods, and each writeX
 * emits one object through beginObject, value and endObject. member, open and close share the
 * m_first stack, one flag per open container, which decides where commas, line breaks and
 * indentation go. Every open must be matched by a close, since close reads the top of that stack.
 */
#include "ListJsonWriter.h"

// Only a reference to the stream is kept, so the stream must outlive the writer.
ListJsonWriter::ListJsonWriter(QTextStream &out) : m_out(out)
{
}

void ListJsonWriter::write(const TTheList &list)
{
    // The outermost object has no key and nothing is open yet, so member writes nothing before its
    // brace.
    beginObject();
    // The eight period dates become members of the list object itself, not a nested object;
    // writeSubdivision does the same for each subdivision.
    writePeriods(list);
    value("list_id", list.list_id);
    value("accPK", list.accPK);
    value("date", list.date);
    value("year", list.year);
    value("period", list.period);
    value("isProgrTotal", list.isProgrTotal);
    value("checkStatus", list.checkStatus);
    value("listType", list.listType);
    value("num", list.num);
    value("name", list.name);
    value("orgType", list.orgType);
    value("discript", list.discript);
    value("address", list.address);
    array("actTypes", list.actTypes);
    writeOfficial("dir", list.dir);
    writeOfficial("bossOK", list.bossOK);
    writeOfficial("bossPK", list.bossPK);
    beginArray("subdiv");
    for (const TSubdivision &s : list.subdiv)
        writeSubdivision(s);
    endArray();
    endObject();
    // The line end follows the closing brace so the output ends with a complete line.
    m_out << '\n';
}

void ListJsonWriter::writePeriods(const TNavOtPeriods &p)
{
    value("nav1beg", p.nav1beg);
    value("nav1end", p.nav1end);
    value("nav2beg", p.nav2beg);
    value("nav2end", p.nav2end);
    value("ot1beg", p.ot1beg);
    value("ot1end", p.ot1end);
    value("ot2beg", p.ot2beg);
    value("ot2end", p.ot2end);
}

void ListJsonWriter::writePeriod(const TPeriod &period)
{
    // Unlike writePeriods, this nests the two dates under a "period" key.
    beginObject("period");
    value("fBeg", period.fBeg);
    value("fEnd", period.fEnd);
    endObject();
}

void ListJsonWriter::writeBasis(const BasisSlots &slotsOf)
{
    array("basis", slotsOf.basis);
    array("basisID", slotsOf.basisID);
}

void ListJsonWriter::writeOfficial(const char *key, const std::optional<TOfficial> &official)
{
    // An absent official is written as "key": null rather than being left out.
    if (!official)
        return null(key);
    beginObject(key);
    value("off_id", official->off_id);
    value("fio", official->fio);
    value("post", official->post);
    value("phone", official->phone);
    endObject();
}

void ListJsonWriter::writePosition(const TListPosition &p)
{
    beginObject();
    value("position_id", p.position_id);
    writePeriod(p.period);
    value("posType", p.posType);
    value("chStatus", p.chStatus);
    value("proff", p.proff);
    value("discr", p.discr);
    value("attDate", p.attDate);
    value("specDate", p.specDate);
    value("list12", p.list12);
    value("dopTariff", p.dopTariff);
    value("docs", p.docs);
    value("total", p.total);
    value("fact", p.fact);
    value("okpdtr", p.okpdtr);
    value("TerrCond", p.TerrCond);
    value("utClass", p.utClass);
    writeBasis(p);
    endObject();
}

void ListJsonWriter::writeWorkPeriod(const TWorkPeriod &w)
{
    beginObject();
    value("period_id", w.period_id);
    writePeriod(w.period);
    value("post", w.post);
    value("post_staff", w.post_staff);
    value("list12", w.list12);
    value("dopTariff", w.dopTariff);
    value("utClass", w.utClass);
    value("stag", w.stag);
    value("rate", w.rate);
    value("hours", w.hours);
    value("comment", w.comment);
    value("factMH", w.factMH);
    value("TerrCond", w.TerrCond);
    value("factDM", w.factDM);
    writeBasis(w);
    endObject();
}

void ListJsonWriter::writeEmployee(const TEmployee &e)
{
    beginObject();
    value("empl_id", e.empl_id);
    value("num", e.num);
    value("fam", e.fam);
    value("nam", e.nam);
    value("ot", e.ot);
    value("pensionDate", e.pensionDate);
    value("address", e.address);
    value("fired", e.fired);
    value("docCheckResult", e.docCheckResult);
    value("birthDate", e.birthDate);
    beginArray("workPeriod");
    for (const TWorkPeriod &w : e.workPeriod)
        writeWorkPeriod(w);
    endArray();
    endObject();
}

void ListJsonWriter::writeSubdivision(const TSubdivision &s)
{
    beginObject();
    writePeriods(s);
    value("subdiv_id", s.subdiv_id);
    value("num", s.num);
    value("name", s.name);
    value("discript", s.discript);
    value("attDate", s.attDate);
    value("specDate", s.specDate);
    value("manufName", s.manufName);
    value("manufDiscr", s.manufDiscr);
    value("sectName", s.sectName);
    value("sectDiscr", s.sectDiscr);
    value("address", s.address);
    value("byNameListType", s.byNameListType);
    array("actTypes", s.actTypes);
    beginArray("pos");
    for (const TListPosition &p : s.pos)
        writePosition(p);
    endArray();
    beginArray("empl");
    for (const TEmployee &e : s.empl)
        writeEmployee(e);
    endArray();
    endObject();
}

void ListJsonWriter::beginObject(const char *key)
{
    open(key, '{');
}

void ListJsonWriter::endObject()
{
    close('}');
}

void ListJsonWriter::beginArray(const char *key)
{
    open(key, '[');
}

void ListJsonWriter::endArray()
{
    close(']');
}

void ListJsonWriter::value(const char *key, const QString &text)
{
    member(key);
    m_out << quoted(text);
}

void ListJsonWriter::value(const char *key, int number)
{
    member(key);
    // The number goes out with the stream's current formatting.
    m_out << number;
}

void ListJsonWriter::value(const char *key, bool flag)
{
    member(key);
    m_out << (flag ? "true" : "false");
}

void ListJsonWriter::null(const char *key)
{
    member(key);
    m_out << "null";
}

void ListJsonWriter::member(const char *key)
{
    // The stack is empty only for the top-level value, which needs no comma or line break before
    // it.
    if (!m_first.empty()) {
        if (!m_first.back())
            m_out << ',';
        m_first.back() = false;
        // Indentation is two blanks per open level: a member of the top object gets 2, a field of
        // a subdivision object inside the "subdiv" array gets 6.
        m_out << '\n' << QString(2 * static_cast<int>(m_first.size()), QLatin1Char(' '));
    }
    // A null key marks an array element or the top-level value, written without a name.
    if (key)
        m_out << quoted(QString::fromLatin1(key)) << ": ";
}

void ListJsonWriter::open(const char *key, char bracket)
{
    member(key);
    m_out << bracket;
    // The flag is pushed after the bracket, so the container's own members indent one level deeper
    // than its opening line.
    m_first.push_back(true);
}

void ListJsonWriter::close(char bracket)
{
    // An empty container closes right after its opening bracket, giving "[]" or "{}" on one line.
    const bool empty = m_first.back();
    m_first.pop_back();
    // The closing bracket uses the depth after the pop, so it lines up with the line that opened
    // the container.
    if (!empty)
        m_out << '\n' << QString(2 * static_cast<int>(m_first.size()), QLatin1Char(' '));
    m_out << bracket;
}

QString ListJsonWriter::quoted(const QString &text)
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
