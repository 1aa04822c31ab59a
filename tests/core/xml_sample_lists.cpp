/*
 * Builds fixed sample lists for tests and returns each as a fresh value, with no state shared
 * between calls. full() fills every field of a list by hand and adds the one subdivision built by
 * fullSubdivision(). minimal() builds a sparse list only through the SampleList builders, so any
 * field it does not name keeps whatever those builders set. The local workPeriod() helper wraps
 * SampleList::workPeriod so the hand-built periods share one staff post. list12Spelling() returns
 * a small lookup table of list12 codes.
 */
#include "xml_sample_lists.h"

#include "SampleList.h"

#include <QHash>

namespace {
// Forwards to SampleList::workPeriod with the staff post fixed to one text. basis holds basis0 in
// slot 0 and empty strings in slots 1 and 2. Callers edit the returned copy afterwards; for
// example, the first period overwrites basis[1].
TWorkPeriod workPeriod(const QString &beg, const QString &end, const QString &stag, const QString &basis0)
{
    return SampleList::workPeriod(
        {.begin = beg, .end = end, .staffPost = QStringLiteral("Машинист крана"), .basis = {basis0, QString(), QString()}, .stag = stag});
}

// Returns one subdivision with one position and two employees. The first employee has three work
// periods; the second has one.
TSubdivision fullSubdivision()
{
    TSubdivision sub;
    sub.num = QStringLiteral("01");
    // This text and several below contain a double quote, angle brackets and an ampersand, all
    // characters that XML reserves.
    sub.name = QStringLiteral("Цех \"Литейный\" <1> & склад");
    sub.address = QStringLiteral("ул. Заводская, 1");
    sub.attDate = QStringLiteral("01.03.2015");
    sub.specDate = QStringLiteral("01.03.2020");
    sub.discript = QStringLiteral("Плавка \"стали\" <цех> & литье");
    sub.actTypes = {QStringLiteral("24.10"), QStringLiteral("24.51")};
    sub.manufName = QStringLiteral("Литейное производство");
    sub.manufDiscr = QStringLiteral("Чугун и сталь");
    sub.sectName = QStringLiteral("Участок плавки");
    sub.sectDiscr = QStringLiteral("Печи");
    // The four seasonal ranges mix formats: a two-digit year ("15.10.22"), an empty end, a value
    // padded with spaces, and a two-digit end year.
    sub.setOt1(QStringLiteral("15.10.22"), QStringLiteral("15.04.2023"));
    sub.setOt2(QStringLiteral("15.10.2023"), QString());
    sub.setNav1(QStringLiteral("01.05.2023"), QStringLiteral("01.10.2023"));
    sub.setNav2(QStringLiteral(" 02.05.2023 "), QStringLiteral("02.10.23"));

    TListPosition pos;
    pos.period = TPeriod(QStringLiteral("01.01.23"), QStringLiteral("31.12.2023"));
    pos.posType = QStringLiteral("НЕ ИЗМЕНЕНА");
    pos.chStatus = QStringLiteral("ПРОВЕРЕНО");
    pos.attDate = QStringLiteral("01.03.2015");
    pos.specDate = QStringLiteral("01.03.2020");
    pos.proff = QStringLiteral("Плавильщик \"металла\" <6 разряда> & сплавов");
    pos.discr = QStringLiteral("Плавка металла");
    pos.okpdtr = QStringLiteral("17210");
    // Of the three basis entries, the middle one contains only spaces.
    pos.basis = {QStringLiteral("27-1"), QStringLiteral("  "), QStringLiteral("27-2")};
    pos.list12 = QStringLiteral("23200000-1753А");
    pos.dopTariff = QStringLiteral("ДТ");
    pos.utClass = QStringLiteral("В3.2");
    pos.docs = QStringLiteral("Штатное расписание");
    pos.total = QStringLiteral("2.5");
    pos.fact = QStringLiteral("2");
    pos.TerrCond = QStringLiteral("РКС");
    sub.pos.push_back(pos);

    TEmployee empl;
    empl.num = QStringLiteral("112-233-445 95");
    empl.fam = QStringLiteral("Иванов");
    empl.nam = QStringLiteral("Иван");
    empl.ot = QStringLiteral("Иванович");
    empl.pensionDate = QStringLiteral("01.06.2030");
    empl.address = QStringLiteral("пр. \"Мира\" <5> & 7");
    empl.birthDate = QStringLiteral("01.06.1975");
    empl.docCheckResult = QStringLiteral("ПРОВЕРЕНО");

    // The end date carries leading and trailing spaces.
    TWorkPeriod first = workPeriod(QStringLiteral("01.01.23"), QStringLiteral(" 30.06.2023 "),
                                   QStringLiteral("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ"), QStringLiteral("27-1"));
    first.post = QStringLiteral("Плавильщик");
    // Fills the slot that the helper left empty, so this period's basis is "27-1", "27-2" and an
    // empty third entry.
    first.basis[1] = QStringLiteral("27-2");
    first.list12 = QStringLiteral("2010100а");
    first.dopTariff = QStringLiteral("ДТ");
    first.utClass = QStringLiteral("В3.2");
    first.rate = QStringLiteral("1");
    first.hours = QStringLiteral("40");
    first.factMH = QStringLiteral("5");
    first.factDM = QStringLiteral("20");
    first.comment = QStringLiteral("Без <перерывов> & \"простоев\"");
    first.TerrCond = QStringLiteral("РКС");
    empl.workPeriod.push_back(first);

    TWorkPeriod diver = workPeriod(QStringLiteral("01.07.2023"), QStringLiteral("31.07.2023"),
                                   QStringLiteral("ВОДОЛАЗ"), QStringLiteral("27-2"));
    empl.workPeriod.push_back(diver);
    // This period has an empty end. Its basis slot holds a word where the other periods hold a
    // numeric code.
    TWorkPeriod flight = workPeriod(QStringLiteral("01.08.2023"), QString(), QStringLiteral("ПОЛЕ"),
                                    QStringLiteral("САМОЛЕТ"));
    flight.factMH = QStringLiteral("120");
    flight.factDM = QStringLiteral("30");
    empl.workPeriod.push_back(flight);
    sub.empl.push_back(empl);

    TEmployee second;
    second.num = QStringLiteral("112-233-446 96");
    second.fam = QStringLiteral("Петрова");
    second.nam = QStringLiteral("Анна");
    // The second employee sets only num, fam and nam, and the stag of this period is a single
    // space.
    second.workPeriod.push_back(workPeriod(QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023"),
                                           QStringLiteral(" "), QStringLiteral("27-2")));
    sub.empl.push_back(second);
    return sub;
}
}

namespace XmlSampleLists {

TTheList full()
{
    TTheList list;
    list.year = QStringLiteral("2023");
    // period is an integer here and 0 in minimal(); full() also sets isProgrTotal and accPK, which
    // minimal() leaves to the builder.
    list.period = 9;
    list.isProgrTotal = true;
    list.date = QStringLiteral("15.10.2023");
    list.listType = QStringLiteral("ИСХОДНЫЙ");
    list.accPK = 1;
    list.checkStatus = QStringLiteral("5");
    list.num = QStringLiteral("087-001-000123");
    list.name = QStringLiteral("ООО \"Север\" <Пермь> & К°");
    list.address = QStringLiteral("г. Пермь, ул. \"Ленина\", 1");
    list.orgType = QStringLiteral("ГОСУДАРСТВЕННОЕ");
    list.discript = QStringLiteral("Металлургия \"и\" <литье> & прокат");
    list.actTypes = {QStringLiteral("24.10"), QStringLiteral("24.51")};
    // All three officials pass -1 as the first member. bossOK and bossPK leave some of their text
    // fields empty.
    list.dir = TOfficial{-1, QStringLiteral("Сидоров С.С."), QStringLiteral("Генеральный директор"), QStringLiteral("123-45-67")};
    list.bossOK = TOfficial{-1, QStringLiteral("Кадрова К.К."), QString(), QString()};
    list.bossPK = TOfficial{-1, QString(), QStringLiteral("Председатель"), QString()};
    list.setOt1(QStringLiteral("01.10.22"), QStringLiteral("30.04.2023"));
    // The end of this range, and the start of the next one, is a dotted mask with no digits.
    list.setOt2(QStringLiteral("01.10.2023"), QStringLiteral("  .  .    "));
    list.setNav1(QStringLiteral("01.05.2023"), QStringLiteral("30.09.2023"));
    list.setNav2(QStringLiteral("  .  .    "), QStringLiteral("30.09.2023"));
    list.subdiv.push_back(fullSubdivision());
    return list;
}

TTheList minimal()
{
    // Holds positions only, and its single position gives a begin date but no end.
    const TSubdivision positionsOnly = SampleList::subdivision(
        {.num = QStringLiteral("1"),
         .name = QStringLiteral("Цех"),
         .positions = {SampleList::position({.profession = QStringLiteral("Сварщик"),
                                             .begin = QStringLiteral("01.01.2009"),
                                             .total = QStringLiteral("1"),
                                             .fact = QStringLiteral("1")})}});
    // Holds employees only. This employee number is the same as the first employee's in
    // fullSubdivision().
    const TSubdivision staffed = SampleList::subdivision(
        {.num = QStringLiteral("2"),
         .name = QStringLiteral("Гараж"),
         .employees = {SampleList::employee({.num = QStringLiteral("112-233-445 95"),
                                             .fam = QStringLiteral("Ли"),
                                             .nam = QStringLiteral("Ян"),
                                             .periods = {SampleList::workPeriod({.begin = QStringLiteral("01.01.2009"),
                                                                                 .end = QStringLiteral("31.12.2009"),
                                                                                 .staffPost = QStringLiteral("Водитель")})}})}});
    // Passes both subdivisions in this order, so positionsOnly comes first.
    return SampleList::list({.num = QStringLiteral("087-001-000124"),
                             .name = QStringLiteral("ЗАО Юг"),
                             .year = QStringLiteral("2009"),
                             .period = 0,
                             .date = QStringLiteral("20.01.2010"),
                             .listType = QStringLiteral("ИСХОДНЫЙ")},
                            {positionsOnly, staffed});
}

// Each key maps to a value that looks the same as the key. QHash matches keys exactly, so the
// first key, which ends in a lowercase letter, differs from pos.list12 in fullSubdivision(), which
// ends in an uppercase one.
QHash<QString, QString> list12Spelling()
{
    return {{QStringLiteral("23200000-1753а"), QStringLiteral("23200000-1753а")},
            {QStringLiteral("2010100а"), QStringLiteral("2010100а")}};
}

}
