#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class SqliteConnection;
class ProtocolWindow;
class TProcessForm;
struct TTheList;

// The main window's commands "Создать корректирующий Перечень..." and "Сравнить со сданным...": ask
// for the submitted file (the newest kept one of the list's organisation, year and period is
// offered first), let the core compare or make the list, and show the protocol in the protocol
// window, where it can be saved as a text file.
class CorrectionCommands
{
public:
    // programFolder: where the submitted files are kept and whose schema and settings read them.
    CorrectionCommands(QWidget *parent, SqliteConnection &connection, QString programFolder, ProtocolWindow &protocol,
                       TProcessForm &progress);

    // shown: the list the main window shows (its key, organisation, year and period). Returns the
    // key of the correcting list stored, -1 when none was.
    int makeCorrecting(const TTheList &shown);
    void compare(const TTheList &shown);

private:
    // The submitted file to use; empty when the user gave up.
    QString chooseFile(const TTheList &shown);
    QString chooseAnyFile(const QString &startFolder);
    void showProtocol(const QString &title, const QStringList &lines);
    // False, after saying why, when no list is shown.
    bool hasList(const TTheList &shown);

    QWidget *m_parent;
    SqliteConnection &m_connection;
    QString m_programFolder;
    ProtocolWindow &m_protocol;
    TProcessForm &m_progress;
};
