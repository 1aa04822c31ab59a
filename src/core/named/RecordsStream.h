#pragma once

#include "NsElement.h"

#include "xml/XmlStreamReader.h"

#include <QString>

#include <functional>

// An individual-records file read as it streams by: the root element first, then the elements a
// reader asks for, each handed over whole and freed once handled, so that memory holds one person
// at a time whatever the file's size.
class RecordsStream
{
public:
    // False when the file cannot be read or holds no element; problemText() tells why.
    bool open(const QString &fileName);
    // The root element with its attributes and namespace declarations (not its content).
    const xmlNode *root() const { return m_root; }
    QString rootName() const;

    // Hands every element below the root for which wanted() is true to take(), with its content;
    // the content of a handed element is not looked at otherwise. False on a reading problem.
    bool walk(const std::function<bool(const xmlNode *)> &wanted, const std::function<void(const NsElement &)> &take);

    QString problemText() const;

private:
    XmlStreamReader m_reader;
    const xmlNode *m_root = nullptr;
};
