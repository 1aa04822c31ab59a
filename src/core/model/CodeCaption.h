#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A classifier's code as a clerk reads it in a chooser or a hint: "code — name", or the code alone
// when the classifier gives it no name.
namespace CodeCaption {
QString of(const QString &code, const QHash<QString, QString> &names);
// One line per code, for a hint; empty for no codes.
QString lines(const QStringList &codes, const QHash<QString, QString> &names);
}
