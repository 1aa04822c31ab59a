#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The data behind one row of the subdivision editor's tables: what kind of row it is, which stored
// records it stands for, the ticks of the UT-class choice and an identity that survives row moves.
// Copying a TDBData copies every field, the identity included, as moving rows needs.
class TDBData
{
public:
    TDBData();

    // 1: a position row or the first row of an employee; 2: a further work period of the employee
    // above.
    qint16 rowType = 1;
    std::vector<bool> SelectedUT;
    int id = -1;
    int period_id = -1;
    std::array<int, 3> privbasis_id{-1, -1, -1};
    // Identifies the row in the message list while rows are inserted and deleted above it. Every
    // new object gets a number no other live row has, so two rows never share their messages.
    int rowId = 0;

    bool operator==(const TDBData &) const = default;

    // Ticks the UT classes named in a "; "-separated text among the fixed choices.
    void setSelectedUT(const QString &utClasses);
    void clearSelectedUT();

    // The fixed UT-class choices the ticks refer to, in order.
    static const QStringList &utTickClasses();
};
