#pragma once

#include <QString>

// What an XML file opened for import holds, told by its root element's tag name.
namespace XmlFileKind {
enum Kind {
    Perech,           // ПеречниЛьготныхПрофессий
    IndividualRecords // ЭДКЦВ or ФайлКЦВ, for the named-list import
};

// Reads the file (without validation) and tells its kind. A file that cannot be read, or whose
// root is another element, throws AppError "Обработка файла невозможна." with the reason.
Kind detect(const QString &fileName);
}
