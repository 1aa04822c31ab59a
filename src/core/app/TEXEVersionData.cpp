/*
 * Derives the version texts shown to users from the build's file version and release date. The
 * first three components serve as the version and a fourth is explained as the build number.
 */
#include "TEXEVersionData.h"

#include "BuildInfo.h"

#include <QStringList>

TEXEVersionData TEXEVersionData::fromBuild()
{
    return {QStringLiteral(TALVEN_FILE_VERSION), QStringLiteral(TALVEN_RELEASE_DATE)};
}

QString TEXEVersionData::shortVersion(const QString &fileVersion)
{
    // mid(0, 3) keeps at most three parts, so "3.6" stays "3.6".
    return fileVersion.split(QLatin1Char('.')).mid(0, 3).join(QLatin1Char('.'));
}

QString TEXEVersionData::explanation(const QString &fileVersion)
{
    // section(., 3) gives everything from the fourth component on, e.g. "3.6.17.1151" gives
    // "1151". A three-part version gives an empty text, and no sentence is added.
    const QString build = fileVersion.section(QLatin1Char('.'), 3);
    QString text = QStringLiteral("Версия программы %1: она указывается в файлах Перечня, в отчетах и при запуске.")
                       .arg(shortVersion(fileVersion));
    if (!build.isEmpty())
        text += QStringLiteral(" Последнее число (%1) — номер сборки этой версии.").arg(build);
    return text;
}

QString programVersion()
{
    return TEXEVersionData::shortVersion(TEXEVersionData::fromBuild().FileVersion);
}

QString programReleaseDate()
{
    return TEXEVersionData::fromBuild().Comments;
}

QString programVersionText()
{
    return programVersion() + QStringLiteral(" от ") + programReleaseDate();
}
