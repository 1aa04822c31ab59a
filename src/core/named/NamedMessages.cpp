/*
 * Builds the texts of the named-list import: refusals of a file, analysis errors, a failed storing
 * and the load totals. Each one takes its numbers or reason as arguments.
 */
#include "NamedMessages.h"

namespace NamedMessages {
QString noRecords()
{
    return QStringLiteral("Файл не содержит сведений, на основании которых можно сформировать поименный список");
}

QString noBeneficiaries()
{
    return QStringLiteral("Данная пачка индивидуальных сведений не содержит ни одного льготника!");
}

QString analysisError(const QString &reason)
{
    return QStringLiteral("При анализе файла произошла ошибка:\n\r") + reason;
}

QString wrongTextFormat(int lineNumber)
{
    // lineNumber is inserted as given. The caller decides where counting starts.
    return QStringLiteral("Выбранный Вами файл не соответствует требуемому формату (подробности в руководстве "
                          "пользователя, п. 6.2).\nСтрока %1: строка должна начинаться со страхового номера вида "
                          "XXX-XXX-XXX XX и запятой и содержать не меньше семи полей через запятую.")
        .arg(lineNumber);
}

QString storingFailed(const QString &reason)
{
    return QStringLiteral("- Загрузка прервана: %1. Ни одна запись этой загрузки не сохранена.").arg(reason);
}

QString loadTotals(int read, int loaded, int skipped, int present)
{
    // The arguments fill the placeholders in order: read, loaded, skipped, then already present.
    return QStringLiteral("Итого: прочитано %1, загружено %2, пропущено %3, уже были в подразделении %4")
        .arg(read)
        .arg(loaded)
        .arg(skipped)
        .arg(present);
}
}
