#pragma once

#include "RenderedReport.h"

#include <QString>
#include <QStringList>
#include <vector>

class IProgress;
class TReportManager;

// The prints of the employee search ("findEmpl") and of the employees reaching pension ("toPens"):
// the rows the search window shows, grouped under their subdivision. A group's "id" is the number
// of the row it starts at; rows are numbered from 1.
class SearchPrintPreparation
{
public:
    // The particulars the search windows pass: the current list's organisation name, registration
    // number and year, and the search condition as the window words it.
    struct Particulars
    {
        QString orgName;
        QString regNum;
        QString year;
        QString condition;
    };

    explicit SearchPrintPreparation(IProgress &progress) : m_progress(progress) {}

    // Each row: subdivision, section, insurance number, surname, name, patronymic, profession,
    // basis codes, list code (the employee search's result columns, without the title row).
    void prepareFindEmplReport(const Particulars &particulars, const std::vector<QStringList> &rows,
                               TReportManager &report);
    // Each row: subdivision, section, insurance number, surname, name, patronymic, pension date.
    void prepareFindToPensReport(const Particulars &particulars, const std::vector<QStringList> &rows,
                                 TReportManager &report);

    // Prepared and rendered with the template "findEmpl" or "toPens" of the program folder, for
    // the search windows' print buttons; throws AppError when the template is missing or broken.
    static RenderedReport findEmplReport(const QString &programFolder, const Particulars &particulars,
                                         const std::vector<QStringList> &rows, IProgress &progress);
    static RenderedReport toPensReport(const QString &programFolder, const Particulars &particulars,
                                       const std::vector<QStringList> &rows, IProgress &progress);

private:
    // Adds the variables, the groups and each row's common fields; detailFields adds the rest.
    template <typename DetailFields>
    void prepare(const Particulars &particulars, const std::vector<QStringList> &rows, TReportManager &report,
                 DetailFields detailFields);

    IProgress &m_progress;
};
