/*
 * Builds sampleList, the list most database tests store, and gives googletest a readable printout
 * of lists. The sample fills many fields with apostrophes, double quotes, mixed-case Cyrillic with
 * ё, dates with and without leading zeros, and empty texts. A store followed by a load must carry
 * all such values back unchanged. describe turns a list into one line per object, keyed by path
 * and key, and PrintTo joins those lines for failure messages. withoutBasisKeys blanks the basis
 * keys so loaded lists can be compared field by field.
 */
#include "db_test_support.h"

#include "SampleList.h"

namespace {
// Every period gets the same staff post, list number, class, rate and hours; only dates, post and
// basis codes differ. The rate 0.75 is the value the savePeriod test expects to survive an empty
// rate.
TWorkPeriod workPeriod(const QString &beg, const QString &end, const QString &post, std::array<QString, 3> basis)
{
    TWorkPeriod w = SampleList::workPeriod({.begin = beg,
                                            .end = end,
                                            .post = post,
                                            .staffPost = QStringLiteral("Слесарь-ремонтник"),
                                            .list12 = QStringLiteral("2140000а-18455"),
                                            .basis = std::move(basis),
                                            .utClass = QStringLiteral("3.2"),
                                            .stag = QStringLiteral("ЗП12Б"),
                                            .rate = QStringLiteral("0.75"),
                                            .hours = QStringLiteral("36"),
                                            .factMH = QStringLiteral("5"),
                                            .factDM = QStringLiteral("12")});
    // An apostrophe and double quotes that must come back unchanged from the database.
    w.dopTariff = QStringLiteral("О'Т");
    w.comment = QStringLiteral("примечание \"в кавычках\"");
    w.TerrCond = QStringLiteral("РКС");
    return w;
}
}

TTheList sampleList()
{
    // The number '071-001-000123' is also what the stored-lists tests show as the registration
    // number, and period 12 is shown as 'год'.
    TTheList list = SampleList::list({.num = QStringLiteral("071-001-000123"),
                                      .name = QStringLiteral("ООО \"Ромашка\" д'Артаньян"),
                                      .orgType = QStringLiteral("Бюджетная"),
                                      .address = QStringLiteral("г. Тула, ул. Ленина, д. 1"),
                                      .actTypes = {QStringLiteral("01.1"), QStringLiteral("ёлки")},
                                      .year = QStringLiteral("2023"),
                                      .period = 12,
                                      .date = QStringLiteral("15.01.2024"),
                                      .listType = QStringLiteral("Исходная"),
                                      .progressiveTotal = true,
                                      .accPK = 1,
                                      .dir = TOfficial{-1, QStringLiteral("Иванов И.И."), QStringLiteral("Директор"), QStringLiteral("12-34")},
                                      .bossOK = TOfficial{-1, QStringLiteral("Петрова П.П."), QStringLiteral("Начальник ОК"), QString()},
                                      .bossPK = TOfficial{-1, QStringLiteral("О'Коннор"), QStringLiteral("Председатель"), QStringLiteral("1")}});
    // Only the first nav period and both ot periods are set, and the second nav period stays
    // empty; '1.1.2023' has no leading zeros.
    list.setNav1(QStringLiteral("01.05.2023"), QStringLiteral("31.10.2023"));
    list.setNav2(QString(), QString());
    list.setOt1(QStringLiteral("1.1.2023"), QStringLiteral("30.04.2023"));
    list.setOt2(QStringLiteral("01.10.2023"), QStringLiteral("31.12.2023"));
    list.checkStatus = QStringLiteral("Проверен");
    list.discript = QStringLiteral("описание");

    // The shop is pushed first, but since it is named 'Цех' it loads after 'администрация', which
    // is why tests read it at index 1 of a loaded list.
    TSubdivision shop = SampleList::subdivision({.num = QStringLiteral("12"), .name = QStringLiteral("Цех"), .section = QStringLiteral("Участок 1")});
    shop.discript = QStringLiteral("основной цех");
    shop.attDate = QStringLiteral("01.02.2020");
    shop.specDate = QStringLiteral("03.04.2021");
    shop.manufName = QStringLiteral("Производство 'А'");
    shop.manufDiscr = QStringLiteral("описание производства");
    shop.sectDiscr = QStringLiteral("описание участка");
    shop.address = QStringLiteral("корпус 2");
    shop.byNameListType = QStringLiteral("Исходная");
    shop.setNav1(QStringLiteral("01.06.2023"), QStringLiteral("30.09.2023"));
    shop.setOt2(QStringLiteral("01.11.2023"), QStringLiteral("31.12.2023"));
    shop.actTypes = {QStringLiteral("25.11")};

    // The welder has two basis codes and an empty third slot, which the round-trip test expects
    // back with key -1.
    TListPosition welder = SampleList::position({.profession = QStringLiteral("электрогазосварщик"),
                                                 .description = QStringLiteral("ручная сварка"),
                                                 .begin = QStringLiteral("01.01.2023"),
                                                 .change = QStringLiteral("Новая"),
                                                 .list12 = QStringLiteral("23200000-19756"),
                                                 .basis = {QStringLiteral("27-2"), QStringLiteral("28-ПД"), QString()},
                                                 .utClass = QStringLiteral("3.3"),
                                                 .okpdtr = QStringLiteral("19756"),
                                                 .docs = QStringLiteral("штатное расписание"),
                                                 .total = QStringLiteral("2.5"),
                                                 .fact = QStringLiteral("2")});
    welder.chStatus = QStringLiteral("ok");
    welder.attDate = QStringLiteral("05.05.2019");
    welder.specDate = QStringLiteral("06.06.2020");
    welder.dopTariff = QStringLiteral("Т2");
    welder.TerrCond = QStringLiteral("МКС");
    shop.pos.push_back(welder);

    // The surname starts with 'Ё' and the patronymic has an apostrophe; the second period fills
    // all three basis slots and shares codes with the welder.
    TEmployee employee = SampleList::employee(
        {.num = QStringLiteral("112-233-445 95"),
         .fam = QStringLiteral("Ёлкин"),
         .nam = QStringLiteral("пётр"),
         .ot = QStringLiteral("Д'Арк"),
         .birthDate = QStringLiteral("02.03.1970"),
         .pensionDate = QStringLiteral("01.01.2030"),
         .address = QStringLiteral("ул. Мира"),
         .periods = {workPeriod(QStringLiteral("01.01.2023"), QStringLiteral("30.06.2023"), QStringLiteral("Сварщик"),
                                {QStringLiteral("27-2"), QString(), QString()}),
                     workPeriod(QStringLiteral("1.7.2023"), QStringLiteral("31.12.2023"), QStringLiteral("сварщик 'старший'"),
                                {QStringLiteral("27-2"), QStringLiteral("28-ПД"), QStringLiteral("СЕЛО")})}});
    employee.docCheckResult = QStringLiteral("подтверждено");
    shop.empl.push_back(employee);
    list.subdiv.push_back(shop);

    // The administration carries only a number and a name.
    list.subdiv.push_back(SampleList::subdivision({.num = QStringLiteral("3"), .name = QStringLiteral("администрация")}));
    return list;
}

namespace {
// A list and a subdivision are both passed here as their TNavOtPeriods part; the four nav dates
// and the four ot dates each make one pipe-joined line.
void addPeriods(QStringList &out, const QString &path, const TNavOtPeriods &p)
{
    out << path + QStringLiteral(".nav=") + QStringList{p.nav1beg, p.nav1end, p.nav2beg, p.nav2end}.join(QLatin1Char('|'))
        << path + QStringLiteral(".ot=") + QStringList{p.ot1beg, p.ot1end, p.ot2beg, p.ot2end}.join(QLatin1Char('|'));
}

// Prints only the three codes; the basis keys are left out of the printout.
void addBasis(QStringList &out, const QString &path, const BasisSlots &b)
{
    out << path + QStringLiteral(".basis=") + QStringList{b.basis[0], b.basis[1], b.basis[2]}.join(QLatin1Char('|'));
}

// An absent official prints as 'none', a present one with its key first.
void addOfficial(QStringList &out, const QString &path, const std::optional<TOfficial> &o)
{
    out << path + QLatin1Char('=')
            + (o ? QStringList{QString::number(o->off_id), o->fio, o->post, o->phone}.join(QLatin1Char('|')) : QStringLiteral("none"));
}

// Each line starts with a path built from keys, such as subdiv[5].pos[7], so a failure diff points
// at the object whose fields differ. An object not yet stored shows -1 in its path. Objects appear
// in the order the list holds them.
QStringList describe(const TTheList &list)
{
    QStringList out;
    out << QStringLiteral("list=") + QStringList{QString::number(list.list_id), QString::number(list.accPK), list.date, list.year,
                                                 QString::number(list.period), QString::number(list.isProgrTotal), list.checkStatus,
                                                 list.listType, list.num, list.name, list.orgType, list.discript, list.address}
                                         .join(QLatin1Char('|'))
        << QStringLiteral("list.actTypes=") + list.actTypes.join(QLatin1Char('|'));
    addPeriods(out, QStringLiteral("list"), list);
    addOfficial(out, QStringLiteral("dir"), list.dir);
    addOfficial(out, QStringLiteral("bossOK"), list.bossOK);
    addOfficial(out, QStringLiteral("bossPK"), list.bossPK);
    for (const TSubdivision &s : list.subdiv) {
        const QString sp = QStringLiteral("subdiv[%1]").arg(s.subdiv_id);
        out << sp + QLatin1Char('=')
                + QStringList{s.num, s.name, s.discript, s.attDate, s.specDate, s.manufName, s.manufDiscr, s.sectName, s.sectDiscr,
                              s.address, s.byNameListType}
                      .join(QLatin1Char('|'))
            << sp + QStringLiteral(".actTypes=") + s.actTypes.join(QLatin1Char('|'));
        addPeriods(out, sp, s);
        for (const TListPosition &p : s.pos) {
            const QString pp = sp + QStringLiteral(".pos[%1]").arg(p.position_id);
            out << pp + QLatin1Char('=')
                    + QStringList{p.period.fBeg, p.period.fEnd, p.posType, p.chStatus, p.proff, p.discr, p.attDate, p.specDate,
                                  p.list12, p.dopTariff, p.docs, p.total, p.fact, p.okpdtr, p.TerrCond, p.utClass}
                          .join(QLatin1Char('|'));
            addBasis(out, pp, p);
        }
        for (const TEmployee &e : s.empl) {
            const QString ep = sp + QStringLiteral(".empl[%1]").arg(e.empl_id);
            out << ep + QLatin1Char('=')
                    + QStringList{e.num, e.fam, e.nam, e.ot, e.pensionDate, e.address, QString::number(e.fired), e.docCheckResult,
                                  e.birthDate}
                          .join(QLatin1Char('|'));
            for (const TWorkPeriod &w : e.workPeriod) {
                const QString wp = ep + QStringLiteral(".wp[%1]").arg(w.period_id);
                out << wp + QLatin1Char('=')
                        + QStringList{w.period.fBeg, w.period.fEnd, w.post, w.post_staff, w.list12, w.dopTariff, w.utClass, w.stag,
                                      w.rate, w.hours, w.comment, w.factMH, w.TerrCond, w.factDM}
                              .join(QLatin1Char('|'));
                addBasis(out, wp, w);
            }
        }
    }
    return out;
}
}

// googletest calls this overload to print a TTheList in a failed expectation, giving one line per
// object after a leading newline.
void PrintTo(const TTheList &list, std::ostream *out)
{
    *out << '\n' << describe(list).join(QLatin1Char('\n')).toStdString();
}

// Takes the list by value and returns the copy with all three basis keys of every position and
// period set to -1; the caller's list is left untouched.
TTheList withoutBasisKeys(TTheList list)
{
    const auto forget = [](BasisSlots &owner) { owner.basisID = {-1, -1, -1}; };
    for (TSubdivision &s : list.subdiv) {
        for (TListPosition &p : s.pos)
            forget(p);
        for (TEmployee &e : s.empl) {
            for (TWorkPeriod &w : e.workPeriod)
                forget(w);
        }
    }
    return list;
}
