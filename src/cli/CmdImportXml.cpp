#include "CliContext.h"

#include "app/IProgress.h"
#include "exchange/PerechXmlImport.h"
#include "exchange/XmlFileKind.h"
#include "reference/ReferenceDataLoader.h"

namespace {
// The importer's texts break lines the way message boxes want them; a terminal wants plain LF.
QString forTerminal(QString text)
{
    return text.replace(QStringLiteral("\n\r"), QStringLiteral("\n")).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
}

// import-xml FILE [--yes]: checks a Перечень file and prints what it holds (or why it is refused);
// with --yes stores it and prints the id of the list stored.
int runImportXml(CliContext &context)
{
    const QString fileName = context.argument(0);
    if (XmlFileKind::detect(fileName) == XmlFileKind::IndividualRecords) {
        context.err << "Файл содержит сведения индивидуального учета (ЭДКЦВ или ФайлКЦВ), а не Перечень; "
                       "такие файлы загружаются в поименный список.\n";
        return CliFailure;
    }
    NullProgress progress;
    PerechXmlImport loader(context.database(), progress, ReferenceDataLoader::schemaPath(context.programFolder()));
    const QStringList problems = loader.check(fileName);
    if (!problems.isEmpty()) {
        context.err << "Ошибка в файле:\n";
        for (const QString &line : problems)
            context.err << forTerminal(line) << "\n";
        return CliFailure;
    }
    if (!context.isSet(QStringLiteral("yes"))) {
        context.out << "В файле находится\n"
                    << forTerminal(loader.hasReloadSubdivision() ? loader.getReloadInfo() : loader.getPerechInfo())
                    << "Загрузить информацию? (повторите команду с --yes)\n";
        return CliOk;
    }
    context.out << loader.loadList() << "\n";
    return CliOk;
}
