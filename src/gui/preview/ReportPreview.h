#pragma once

#include "report/RenderedReport.h"

#include <QDialog>
#include <QPrinter>
#include <memory>

class ReportPageView;

namespace Ui {
class ReportPreview;
}

// The pages of a report as they will print, with printing, page setup, zoom, paging (first, last,
// previous, next, a page by its number) and saving to a file in RTF, ODT, PDF or HTML (the format
// of the settings chosen first).
class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    // settingsFormat: the print format of the settings, which the save offers first.
    ReportPreview(RenderedReport report, QString settingsFormat, QWidget *parent);
    ~ReportPreview() override;

    // Shows the report modally over the parent.
    static void show(QWidget *parent, RenderedReport report, const QString &settingsFormat);
    using QDialog::show;

    ReportPageView *pageView() const { return m_view; }
    Ui::ReportPreview *ui() const { return m_ui.get(); }
    // Saves the report as the file dialog's choice asks, the format offered first that of the
    // settings unless one is given; the file dialog is the child "exportDialog" while it is open.
    void exportToFile(const QString &offeredFormat = {});

private:
    void setUpButtons();
    void setUpKeys();
    void layOutPages();
    void printReport();
    void setUpPage();
    void showPageNumber(int page);

    std::unique_ptr<Ui::ReportPreview> m_ui;
    RenderedReport m_report;
    QString m_settingsFormat;
    QPrinter m_printer;
    ReportPageView *m_view = nullptr;
};
