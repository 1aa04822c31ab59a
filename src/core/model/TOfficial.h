#pragma once

#include <QString>

// An official of the organisation (director, head of personnel, trade-union chairman).
struct TOfficial
{
    int off_id = -1;
    QString fio;
    QString post;
    QString phone;

    bool operator==(const TOfficial &) const = default;
};
