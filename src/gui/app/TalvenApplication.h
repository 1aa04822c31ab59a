#pragma once

#include <QApplication>
#include <QTranslator>
#include <functional>

// The application object. Any error that escapes an event handler is passed to the installed error
// handler (the error window) and the program goes on.
class TalvenApplication : public QApplication
{
    Q_OBJECT
public:
    using ErrorHandler = std::function<void(const QString &message, const QStringList &stack)>;

    TalvenApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
    void setErrorHandler(ErrorHandler handler) { m_handler = std::move(handler); }

private:
    void report(const QString &message);

    ErrorHandler m_handler;
    QTranslator m_qtTranslator;
};
