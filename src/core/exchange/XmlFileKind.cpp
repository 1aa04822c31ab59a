#include "XmlFileKind.h"

#include "xml/XmlElement.h"
#include "xml/XmlFileReader.h"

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
    XmlFileReader reader;
    if (!reader.read(fileName)) {
        const XmlProblem &problem = reader.problem();
        QString reason = problem.reason;
        if (problem.line > 0)
            reason += QStringLiteral(" Строка %1, позиция %2").arg(problem.line).arg(problem.column);
        refuse(reason);
    }
    const QString root = XmlElement(xmlDocGetRootElement(reader.document())).tagName();
    if (root == QStringLiteral("ПеречниЛьготныхПрофессий"))
        return Perech;
    if (root == QStringLiteral("ЭДКЦВ") || root == QStringLiteral("ФайлКЦВ"))
        return IndividualRecords;
    refuse(QStringLiteral("Файл не содержит сведений, предоставляемых в КЦВ"));
}

}
