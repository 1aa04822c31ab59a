#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh program folder for one test, removed with the object.
class TestHome
{
public:
    TestHome();

    // The folder with its trailing '/'.
    const QString &path() const;
    // Writes a file below the folder (creating subfolders) and returns its full path.
    QString writeFile(const QString &relative, const QByteArray &content) const;
    QByteArray readFile(const QString &relative) const;

private:
    QTemporaryDir m_dir;
    QString m_path; // with its trailing '/', as the program gives folders
};
