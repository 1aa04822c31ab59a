/*
 * Splits a UT-class cell at ";" and trims each part; classes then drops the empty parts, so
 * "В3.1;;" gives one class.
 */
#include "UtClassList.h"

namespace UtClassList {

QStringList parts(const QString &cell)
{
    QStringList result = cell.split(QLatin1Char(';'));
    for (QString &part : result)
        part = part.trimmed();
    return result;
}

QStringList classes(const QString &cell)
{
    QStringList result = parts(cell);
    result.removeAll(QString());
    return result;
}

}
