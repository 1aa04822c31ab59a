#pragma once

#include <QString>

class CliContext;

// The file format of a printing command: the --format value, which must name one of the report
// formats; without it the format the file's extension names, else "pdf".
namespace CliReportFormat {
// Throws CliUsageError naming the formats when --format names none of them.
QString chosen(CliContext &context, const QString &fileName);
}
