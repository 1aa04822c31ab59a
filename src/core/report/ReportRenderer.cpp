#include "ReportRenderer.h"

#include "ReportDocumentReader.h"
#include "TReportManager.h"

#include "app/AppError.h"
#include "app/ProgramDir.h"

#include <QFile>
#include <QHash>
#include <kainjow/mustache.hpp>

namespace mustache = kainjow::mustache;

namespace {
std::string utf8(const QString &text)
{
    return text.toStdString();
}

mustache::data recordData(const TSetVariables &record)
{
    mustache::data data;
    for (const TVariable &value : record.fList())
        data.set(utf8(value.fKey), utf8(reportText(value.fValue)));
    return data;
}

mustache::data listData(const TMasVariables &table)
{
    mustache::data list{mustache::data::type::list};
    for (const TSetVariables &record : table.fList())
        list.push_back(recordData(record));
    return list;
}

// Each group with its detail records: those of table 2 with the group's "id", in their order.
mustache::data groupsData(const TReportManager &report)
{
    const QString id = QStringLiteral("id");
    QHash<QString, std::vector<const TSetVariables *>> detailsById;
    for (const TSetVariables &detail : report.fDataReport2.fList())
        detailsById[detail.text(id)].push_back(&detail);
    mustache::data groups{mustache::data::type::list};
    for (const TSetVariables &record : report.fDataReport1.fList()) {
        mustache::data group = recordData(record);
        mustache::data rows{mustache::data::type::list};
        for (const TSetVariables *detail : detailsById.value(record.text(id)))
            rows.push_back(recordData(*detail));
        group.set("rows", rows);
        groups.push_back(group);
    }
    return groups;
}

AppError templateError(const QString &templateName, const mustache::mustache &compiled)
{
    return AppError(QStringLiteral("Ошибка в шаблоне отчета %1: %2")
                        .arg(templateName, QString::fromStdString(compiled.error_message())));
}

mustache::data flag(bool on)
{
    return on ? mustache::data(mustache::data::type::bool_true) : mustache::data(mustache::data::type::bool_false);
}
}

RenderedReport ReportRenderer::render(const QString &templateName, const QString &templateText,
                                      const TReportManager &report)
{
    mustache::mustache compiled(utf8(templateText));
    if (!compiled.is_valid())
        throw templateError(templateName, compiled);
    // Each stage is let go as soon as the next one has it: a named list of tens of thousands of
    // rows is large in every one of them.
    std::string page;
    {
        mustache::data data;
        for (const TVariable &variable : report.fVariables())
            data.set(utf8(variable.fKey), utf8(reportText(variable.fValue)));
        data.set("groups", groupsData(report));
        data.set("extra", listData(report.fDataReport3));
        data.set("hasGroups", flag(report.fDataReport1.count() > 0));
        data.set("hasExtra", flag(report.fDataReport3.count() > 0));
        page = compiled.render(data);
    }
    if (!compiled.is_valid())
        throw templateError(templateName, compiled);
    QString xhtml = QString::fromStdString(page);
    std::string().swap(page);
    return {templateName, ReportDocumentReader::read(xhtml, templateName)};
}

QString ReportRenderer::templateFile(const QString &templateName)
{
    return programDir() + QStringLiteral("templates/") + templateName + QStringLiteral(".html");
}

RenderedReport ReportRenderer::renderFromProgramDir(const QString &templateName, const TReportManager &report)
{
    QFile file(templateFile(templateName));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Не удалось открыть шаблон отчета %1: %2").arg(file.fileName(), file.errorString()));
    return render(templateName, QString::fromUtf8(file.readAll()), report);
}
