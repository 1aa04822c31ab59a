#pragma once

#include "app/AppError.h"

struct sqlite3;

// An AppError for the last failure on a connection: the program's context text and the engine's
// own explanation.
AppError sqliteError(sqlite3 *db, const QString &context);
