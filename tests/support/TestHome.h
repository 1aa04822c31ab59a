#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test: programDir points at it while the object lives.
class TestHome
{
public:
    TestHome();
    ~TestHome();

    const QString &path() const;
    // Writes a file below the folder (creating subfolders) and returns its full path.
    QString writeFile(const QString &relative, const QByteArray &content) const;
    QByteArray readFile(const QString &relative) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
