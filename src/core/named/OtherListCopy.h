#pragma once

#include "model/EmployeeOrder.h"
#include "model/TTheList.h"

#include <QString>

#include <vector>

class IProgress;
class SqliteConnection;

// Copying the named lists of subdivisions of one stored list into subdivisions of another: the
// texts of the two trees, which drops are allowed, the question before copying, and the copying
// itself (every employee with its work periods and bases inserted anew into the target
// subdivision, never merged with the employees already there), all in one transaction.
class OtherListCopy
{
public:
    enum class NodeKind { Root, Subdivision, NamedList };

    static QString rootText(const TTheList &list);
    static QString subdivisionText(const TSubdivision &subdivision);
    static QString namedListText(int employees);

    // A drop is allowed only for a named list carried from a tree, onto a subdivision of the target
    // tree that has at most one child (its own employees or one list dropped before).
    struct DropPlace
    {
        bool inTargetTree = false;
        NodeKind kind = NodeKind::Root;
        int children = 0;
    };
    static bool canDrop(NodeKind dragged, bool draggedCarriesList, const DropPlace &target);

    // One named list to copy: the source subdivision's employees into the target subdivision.
    struct PlanEntry
    {
        int targetSubdivId = -1;
        const TSubdivision *source = nullptr;
    };
    static int employeeCount(const std::vector<PlanEntry> &plan);
    static QString nothingToCopyMessage();
    static QString question(const std::vector<PlanEntry> &plan);

    explicit OtherListCopy(SqliteConnection &connection) : m_connection(connection) {}
    // A stored list whole, its employees in the order given, for one of the two trees.
    void load(int listId, TTheList &list, EmployeeOrder order, IProgress &progress);
    // Throws AppError; then nothing of the copy is stored.
    void copy(const std::vector<PlanEntry> &plan);

private:
    void insertEmployee(int subdivId, const TEmployee &employee);

    SqliteConnection &m_connection;
};
