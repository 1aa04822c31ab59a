#include "app/TalvenApplication.h"

#include "app/AppError.h"
#include "app/CallStack.h"

#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>

// The program speaks Russian whatever the desktop's language, so Qt's own buttons ("Да", "Отмена")
// and standard dialogs do too. Without the translation files they stay in English and work the same.
// The calendars' month and day names follow the Russian locale too; numbers keep no group
// separator, as every number the program shows is written without one. (The file dialogs show
// sizes and dates in the system's locale, which the program leaves alone: changing the process's
// locale would change how the libraries underneath read numbers.)
TalvenApplication::TalvenApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    QLocale russian(QLocale::Russian, QLocale::Russia);
    russian.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(russian);
    if (m_qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTranslator);
}

bool TalvenApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const AppError &e) {
        report(e.message());
    } catch (const std::exception &e) {
        report(QString::fromUtf8(e.what()));
    }
    return false;
}

void TalvenApplication::report(const QString &message)
{
    const QStringList stack = CallStack::capture(1);
    if (m_handler)
        m_handler(message, stack);
    else
        qWarning().noquote() << message;
}
