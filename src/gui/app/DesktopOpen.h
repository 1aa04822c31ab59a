#pragma once

#include "app/OpenFailure.h"

class QWidget;

// Opens a document or folder with the desktop's own program for it; when the desktop has none
// (no PDF viewer, no file manager), says so and shows the path instead of failing silently.
namespace DesktopOpen {
void open(QWidget *parent, OpenFailure::Kind kind, const QString &path);
}
