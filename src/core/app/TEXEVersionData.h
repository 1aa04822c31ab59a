#pragma once

#include <QString>

// The program's version record, filled from the build.
struct TEXEVersionData
{
    QString FileVersion;
    QString Comments; // the release date, dd.mm.yyyy

    static TEXEVersionData fromBuild();

    // The first three components of the file version (3.6.17.1151 -> 3.6.17, 1.0.0.7 -> 1.0.0).
    static QString shortVersion(const QString &fileVersion);
    // What the four numbers of the file version are, for a reader who sees three elsewhere.
    static QString explanation(const QString &fileVersion);
};

QString programVersion();
QString programReleaseDate();
// "<programVersion> от <programReleaseDate>", shown at start-up.
QString programVersionText();
