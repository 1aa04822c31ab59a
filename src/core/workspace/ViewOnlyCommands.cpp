/*
 * Decides by object name which of the main window's commands a view-only run keeps, and supplies
 * the title mark and the refusal text for that mode.
 */
#include "ViewOnlyCommands.h"

#include <QSet>

bool ViewOnlyCommands::allows(const QString &commandName)
{
    // Matching is exact and case-sensitive, so a menu item and a tool button for one command each
    // appear under their own name.
    static const QSet<QString> looking = {
        QStringLiteral("miChangeOrg"),      QStringLiteral("miCompareSubmitted"), QStringLiteral("miSubmissions"),
        QStringLiteral("miPrintList"),      QStringLiteral("miPrintNameList"),    QStringLiteral("miReportList"),
        QStringLiteral("miReportNameList"), QStringLiteral("tbPrintList"),        QStringLiteral("tbPrintNameList"),
        QStringLiteral("tbReportList"),     QStringLiteral("tbReportNameList"),   QStringLiteral("miFindEmpl"),
        QStringLiteral("tbFindEmpl"),       QStringLiteral("miToPension"),        QStringLiteral("miAbout"),
        QStringLiteral("miHelp"),           QStringLiteral("MnISaveCurrentLog"),  QStringLiteral("miExit"),
        QStringLiteral("bClose"),
    };
    return looking.contains(commandName);
}

QString ViewOnlyCommands::titleMark()
{
    // Starts with a space and a dash so that it can be appended to the title as it stands.
    return QStringLiteral(" — только просмотр");
}

QString ViewOnlyCommands::refusal()
{
    return QStringLiteral("Программа открыта только для просмотра: с этой папкой работает другая копия программы. "
                          "Подразделения можно посмотреть в печатных формах; изменяйте данные в той копии.");
}
