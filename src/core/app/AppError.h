#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The program's one kind of error: it carries the text the user is shown. A command that expects a
// failure catches it and shows its own message; any other reaches the error window.
class AppError : public std::exception
{
public:
    explicit AppError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
