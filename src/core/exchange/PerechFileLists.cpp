/*
 * Reads every Перечень of one file into unstored lists, checking the file against the given schema
 * as it streams. read opens an XmlStreamReader bound to the schema. PerechXmlReader::readLists
 * then calls back once per list and once per subdivision part, and those callbacks rebuild each
 * subdivision whole from its parts. A reader failure, a format problem or a file with no list
 * becomes an AppError naming the file.
 */
#include "PerechFileLists.h"

#include "app/AppError.h"
#include "xml/XmlSchema.h"
#include "xml/XmlStreamReader.h"

#include <QDir>

namespace {
AppError unreadable(const QString &fileName, const QString &reason)
{
    // The path is shown with the platform's separators, so on Windows the message names the file
    // with backslashes.
    return AppError(QStringLiteral("Файл %1 не прочитан: %2").arg(QDir::toNativeSeparators(fileName), reason));
}
}

namespace PerechFileLists {

std::vector<TTheList> read(const QString &fileName, PerechXmlReader::Content content, const QString &schemaFile)
{
    const XmlSchema schema(schemaFile);
    XmlStreamReader reader(&schema);
    if (!reader.open(fileName))
        throw unreadable(fileName, reader.problem().reason);
    std::vector<TTheList> lists;
    // The parts of one subdivision come as one object, each with the next of its rows.
    const PerechXmlReader::ListParts parts{
        [&lists](TTheList &list) { lists.push_back(std::move(list)); },
        [&lists](TSubdivision &part, bool first, int) {
            // readLists hands a list out before its first subdivision, so back() is always the
            // list this part belongs to.
            std::vector<TSubdivision> &subdivisions = lists.back().subdiv;
            if (first) {
                subdivisions.push_back(part);
                return;
            }
            // A part handed over before ПоименныйСписок was met has no list type yet, so each
            // later part's value replaces the earlier one.
            TSubdivision &whole = subdivisions.back();
            whole.byNameListType = part.byNameListType;
            whole.pos.insert(whole.pos.end(), part.pos.begin(), part.pos.end());
            whole.empl.insert(whole.empl.end(), part.empl.begin(), part.empl.end());
        }};
    if (const auto problem = PerechXmlReader::readLists(reader, content, parts))
        throw unreadable(fileName, QStringLiteral("он не соответствует формату xml Перечня.\n%1\n%2")
                                       .arg(problem->reason, problem->place()));
    // A file that reads cleanly but has no Перечень element is refused here rather than returning
    // an empty vector.
    if (lists.empty())
        throw unreadable(fileName, QStringLiteral("в нем нет ни одного Перечня."));
    return lists;
}
}
