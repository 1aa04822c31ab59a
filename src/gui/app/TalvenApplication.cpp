#include "app/TalvenApplication.h"

#include "app/AppError.h"
#include "app/CallStack.h"

#include <QDebug>
#include <QLibraryInfo>

// The program speaks Russian whatever the desktop's language, so Qt's own buttons ("Да", "Отмена")
// and standard dialogs do too. Without the translation files they stay in English and work the same.
TalvenApplication::TalvenApplication(int &argc, char **argv) : QApplication(argc, argv)
{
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
