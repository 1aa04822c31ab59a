#include "XmlFileKind.h"

#include "xml/XmlStreamReader.h"

#include "app/AppError.h"

namespace {
[[noreturn]] void refuse(const QString &reason)
{
    throw AppError(QStringLiteral("Обработка файла невозможна.\n\r") + reason);
}
}

namespace XmlFileKind {

Kind detect(const QString &fileName)
{
    // The whole file is read, so that a file that is not well-formed is refused here, but as a stream:
    // only the root's name is kept.
    XmlStreamReader reader;
    QString root;
    if (reader.open(fileName) && reader.nextElement())
        root = reader.element().tagName();
    if (!reader.readToEnd()) {
        const XmlProblem &problem = reader.problem();
        QString reason = problem.reason;
        if (problem.line > 0)
            reason += QLatin1Char(' ') + problem.place();
        refuse(reason);
    }
    if (root == QStringLiteral("ПеречниЛьготныхПрофессий"))
        return Perech;
    if (root == QStringLiteral("ЭДКЦВ") || root == QStringLiteral("ФайлКЦВ"))
        return IndividualRecords;
    refuse(QStringLiteral("Файл не содержит сведений, предоставляемых в КЦВ"));
}

}
