#include "TEXEVersionData.h"

#include "BuildInfo.h"

#include <QStringList>

TEXEVersionData TEXEVersionData::fromBuild()
{
    return {QStringLiteral(TALVEN_FILE_VERSION), QStringLiteral(TALVEN_RELEASE_DATE)};
}

QString TEXEVersionData::shortVersion(const QString &fileVersion)
{
    return fileVersion.split(QLatin1Char('.')).mid(0, 3).join(QLatin1Char('.'));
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
