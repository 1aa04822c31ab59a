#pragma once

#include <QString>
#include <QStringList>

// A report file opened by a word processor: LibreOffice, run headless, turns it into PDF, which
// poppler's tools read back. The test machine may have no LibreOffice (scripts/install-deps --test
// installs it); available() tells, so that a test can skip with a message.
namespace ReportWordProcessor {
struct Pages
{
    QString problem;     // why the file could not be converted or read; empty when it was
    double width = 0;    // of the first page, in points
    double height = 0;
    QStringList texts;   // the text of each page
};

bool available();
Pages convert(const QString &fileName);
}
