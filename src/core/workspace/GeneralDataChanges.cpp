/*
 * Tells whether the general data shown in the window differ from the list stored in the database,
 * by loading the stored header and comparing normalised copies of both. It also words the
 * questions and message shown before printing.
 */
#include "GeneralDataChanges.h"

#include "db/ListLoader.h"
#include "model/TTheList.h"

namespace {
// A missing official reads back as empty fields; the key is the store's business.
std::optional<TOfficial> comparableOfficial(const std::optional<TOfficial> &official)
{
    // The key is set to -1, so a stored official and an edited one compare by their texts only.
    TOfficial texts = official.value_or(TOfficial());
    texts.off_id = -1;
    return texts;
}
}

TTheList GeneralDataChanges::comparable(TTheList list)
{
    list.date.clear(); // saving writes today's date
    // Check status, description and subdivisions are emptied on both sides, so they never count as
    // a change.
    list.checkStatus.clear();
    list.discript.clear();
    list.subdiv.clear();
    list.accPK = list.accPK == 1 ? 1 : 0;            // the window offers "Нет" and "Да"
    list.period = list.period == 0 ? -1 : list.period; // both mean that no period is chosen
    // The setters are run again on each list's own bounds, so both copies hold their bounds in the
    // form the setters give.
    list.setNav1(list.nav1beg, list.nav1end);
    list.setNav2(list.nav2beg, list.nav2end);
    list.setOt1(list.ot1beg, list.ot1end);
    list.setOt2(list.ot2beg, list.ot2end);
    list.dir = comparableOfficial(list.dir);
    list.bossOK = comparableOfficial(list.bossOK);
    list.bossPK = comparableOfficial(list.bossPK);
    return list;
}

bool GeneralDataChanges::unsaved(SqliteConnection &db, const TTheList &shown)
{
    // A list with no key was never stored, so it is always unsaved.
    if (shown.list_id == -1)
        return true;
    TTheList stored;
    ListLoader(db, EmployeeOrder::ByName).loadListHeader(shown.list_id, stored);
    // A stored header that comes back with no key also counts as unsaved.
    return stored.list_id == -1 || !(comparable(stored) == comparable(shown));
}

QString GeneralDataChanges::printQuestion(const TTheList &shown)
{
    if (shown.list_id == -1)
        return QStringLiteral("Перечень еще не сохранен в базе данных, а печатается только сохраненный Перечень.\n"
                              "Сохранить его перед печатью?");
    return QStringLiteral("Общие данные Перечня изменены, но не сохранены. Печатается Перечень в том виде, "
                          "в каком он сохранен в базе данных.\nСохранить изменения перед печатью?");
}

QString GeneralDataChanges::nothingToPrintMessage()
{
    return QStringLiteral("Перечень не сохранен в базе данных: печатать нечего.");
}
