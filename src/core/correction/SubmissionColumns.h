#pragma once

#include "exchange/Submission.h"

// The table of submitted Перечень files, as the window "Сданные Перечни" and talven-cli show it.
namespace SubmissionColumns {
enum Column : int { Organisation, Year, Period, Type, SavedAt, Checked, ListId, File, Count };

QString caption(int column);
QString text(const Submission &submission, int column);
}
