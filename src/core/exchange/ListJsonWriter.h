#pragma once

#include "model/TTheList.h"

#include <QTextStream>

#include <vector>

// Writes a loaded list as JSON: every field of every object, in the order the model holds them,
// two blanks of indentation per level. Written by hand because QJsonObject sorts its members by
// name, and a reader of the list wants the model's order (the list's fields before its
// subdivisions, a position's before its bases).
class ListJsonWriter
{
public:
    explicit ListJsonWriter(QTextStream &out);

    // The list as one JSON object, followed by a line end.
    void write(const TTheList &list);

private:
    void writeSubdivision(const TSubdivision &s);
    void writePosition(const TListPosition &p);
    void writeEmployee(const TEmployee &e);
    void writeWorkPeriod(const TWorkPeriod &w);
    void writePeriods(const TNavOtPeriods &p);
    void writePeriod(const TPeriod &period);
    void writeBasis(const BasisSlots &slotsOf);
    void writeOfficial(const char *key, const std::optional<TOfficial> &official);

    void beginObject(const char *key = nullptr);
    void endObject();
    void beginArray(const char *key = nullptr);
    void endArray();
    void value(const char *key, const QString &text);
    void value(const char *key, int number);
    void value(const char *key, bool flag);
    void null(const char *key);
    template <typename Container>
    void array(const char *key, const Container &items)
    {
        beginArray(key);
        for (const auto &item : items)
            value(nullptr, item);
        endArray();
    }
    // Starts a member (or an array element when key is null): the comma after the one before,
    // the line break and indentation, and the quoted key.
    void member(const char *key);
    void open(const char *key, char bracket);
    void close(char bracket);
    static QString quoted(const QString &text);

    QTextStream &m_out;
    // Per open object or array: whether no member has been written into it yet.
    std::vector<bool> m_first;
};
