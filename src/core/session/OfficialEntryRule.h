#pragma once

#include "model/TOfficial.h"

#include <QString>

// What the official's dialog takes: an entirely empty official (the post is not filled), or one with
// a name. A phone or post without a name would be stored as nobody's, so it is refused. Blanks alone
// count as empty.
class OfficialEntryRule
{
public:
    // The message that refuses the entry; empty when the entry is taken.
    static QString refusal(const TOfficial &official);
};
