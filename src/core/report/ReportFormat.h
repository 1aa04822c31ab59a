#pragma once

#include <QString>
#include <QStringList>

// The file formats a report is saved in: "rtf", "odt", "pdf", "html", "xlsx" (its tables as an
// Excel book).
namespace ReportFormat {
const QStringList &all();
// The setting's value when it names a format, else "rtf".
QString fromSetting(const QString &value);
// "Документ RTF (*.rtf)", for the file dialog.
QString filter(const QString &format);
// The format a file dialog's filter stands for; empty when it is none of ours.
QString fromFilter(const QString &filter);
// The file name with the format's extension added unless it already ends with it.
QString withExtension(const QString &fileName, const QString &format);
// The file name a saved report is offered under: the report's title (what it is and for which
// organisation) without the characters a file name cannot hold, or `fallback` for a report
// without a title; with the format's extension.
QString suggestedFileName(const QString &title, const QString &fallback, const QString &format);
}
