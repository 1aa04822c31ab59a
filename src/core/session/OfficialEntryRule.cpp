/*
 * Refuses an entry only when a phone or post is filled and the name is blank; for example, a phone
 * with the name "  " is refused.
 */
#include "OfficialEntryRule.h"

QString OfficialEntryRule::refusal(const TOfficial &official)
{
    const auto filled = [](const QString &text) { return !text.trimmed().isEmpty(); };
    if (filled(official.fio) || (!filled(official.phone) && !filled(official.post)))
        return {};
    return QStringLiteral("Если вы указываете телефон или должность, обязательно укажите и фамилию!");
}
