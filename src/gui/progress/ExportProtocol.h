#pragma once

class ExportVerdict;
class QString;
class QWidget;
class ProtocolWindow;
struct TTheList;

// What both saves of a Перечень file (the main window's and the wizard's) show of the whole-list
// check before the file is written, so that no file leaves either without the same check.
namespace ExportProtocol {
// A general-data problem is shown as an error; a protocol with problems in the protocol window,
// modally. True when the save may go on (nothing found, or warnings only).
bool confirm(QWidget *parent, ProtocolWindow &protocol, const ExportVerdict &verdict);
// Asks before the list's file would replace one of the same name in the folder; true when there
// is none or the user agreed to replace it. Throws AppError as the file name does.
bool mayReplace(QWidget *parent, const QString &folder, const TTheList &list);
}
