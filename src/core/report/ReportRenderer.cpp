#include "ReportRenderer.h"

#include "ReportDocumentReader.h"
#include "TemplateErrorText.h"
#include "TReportManager.h"

#include "app/AppError.h"
#include "app/FileErrorText.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <kainjow/mustache.hpp>

namespace mustache = kainjow::mustache;

namespace {
std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The library copies every value it is given, and grows its lists by copying them whole: a named
// list of tens of thousands of records would be copied several times over. Records go in empty
// instead and are filled where they stand; the library hands its values out read-only, though
// none of them is a constant object.
mustache::data &inPlace(const mustache::data &value)
{
    return const_cast<mustache::data &>(value);
}

void fillRecord(mustache::data &data, const ReportRecord &record)
{
    for (const ReportValue &value : record.values())
        data.set(utf8(value.fKey), utf8(reportText(value.fValue)));
}

// A list under the name in `parent`, of the records in their order.
void setList(mustache::data &parent, const std::string &name, const std::vector<const ReportRecord *> &records)
{
    parent.set(name, mustache::data(mustache::data::type::list));
    mustache::data &list = inPlace(*parent.get(name));
    for (size_t i = 0; i < records.size(); ++i)
        list.push_back(mustache::data());
    for (size_t i = 0; i < records.size(); ++i)
        fillRecord(inPlace(list.list_value()[i]), *records[i]);
}

std::vector<const ReportRecord *> recordsOf(const ReportTable &table)
{
    std::vector<const ReportRecord *> records;
    records.reserve(table.records().size());
    for (const ReportRecord &record : table.records())
        records.push_back(&record);
    return records;
}

// Each group with its detail records: those of table 2 with the group's "id", in their order.
void setGroups(mustache::data &parent, const TReportManager &report)
{
    const QString id = QStringLiteral("id");
    QHash<QString, std::vector<const ReportRecord *>> detailsById;
    for (const ReportRecord &detail : report.fDataReport2.records())
        detailsById[detail.text(id)].push_back(&detail);
    setList(parent, "groups", recordsOf(report.fDataReport1));
    const mustache::data &groups = *parent.get("groups");
    for (size_t i = 0; i < report.fDataReport1.records().size(); ++i) {
        const ReportRecord &record = report.fDataReport1.records()[i];
        setList(inPlace(groups.list_value()[i]), "rows", detailsById.value(record.text(id)));
    }
}

AppError templateError(const QString &templateName, const mustache::mustache &compiled)
{
    return AppError(QStringLiteral("Ошибка в шаблоне отчета %1: %2")
                        .arg(templateName, TemplateErrorText::ofTemplate(QString::fromStdString(compiled.error_message()))));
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
        for (const ReportValue &variable : report.fVariables())
            data.set(utf8(variable.fKey), utf8(reportText(variable.fValue)));
        setGroups(data, report);
        setList(data, "extra", recordsOf(report.fDataReport3));
        data.set("hasGroups", flag(report.fDataReport1.count() > 0));
        data.set("hasExtra", flag(report.fDataReport3.count() > 0));
        page = compiled.render(data);
    }
    if (!compiled.is_valid())
        throw templateError(templateName, compiled);
    QByteArray xhtml = QByteArray::fromRawData(page.data(), static_cast<qsizetype>(page.size()));
    QBuffer device(&xhtml);
    device.open(QIODevice::ReadOnly);
    return {templateName, ReportDocumentReader::read(device, templateName)};
}

QString ReportRenderer::templateFile(const QString &programFolder, const QString &templateName)
{
    return programFolder + QStringLiteral("templates/") + templateName + QStringLiteral(".html");
}

RenderedReport ReportRenderer::renderFromProgramFolder(const QString &programFolder, const QString &templateName,
                                                       const TReportManager &report)
{
    QFile file(templateFile(programFolder, templateName));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Не удалось открыть шаблон отчета %1: %2").arg(file.fileName(), FileErrorText::ofFailedRead(file)));
    if (file.size() > kMaxTemplateSize)
        throw AppError(QStringLiteral("Шаблон отчета %1 слишком велик (%2 КБ); допускается не более %3 КБ.")
                           .arg(file.fileName())
                           .arg((file.size() + 1023) / 1024)
                           .arg(kMaxTemplateSize / 1024));
    return render(templateName, QString::fromUtf8(file.readAll()), report);
}
