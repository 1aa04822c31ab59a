#pragma once

#include "report/RenderedReport.h"

#include <QDialog>
#include <QPrinter>
#include <memory>

class QPrintPreviewWidget;

namespace Ui {
class ReportPreview;
}

// The pages of a report as they will print, with printing, page setup, zoom, paging and saving to
// a file in RTF, ODT, PDF or HTML (the format of the settings chosen first).
class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    ReportPreview(const RenderedReport &report, QWidget *parent);
    ~ReportPreview() override;

    // Shows the report modally over the parent.
    static void show(QWidget *parent, const RenderedReport &report);
    using QDialog::show;

    QPrintPreviewWidget *previewWidget() const { return m_preview; }
    // Saves the report as the file dialog's choice asks; the file dialog is the child
    // "exportDialog" while it is open.
    void exportToFile();

private:
    void paintPages(QPrinter *printer);
    void printReport();
    void setUpPage();
    void showPageNumber();

    std::unique_ptr<Ui::ReportPreview> ui;
    RenderedReport m_report;
    QPrinter m_printer;
    QPrintPreviewWidget *m_preview = nullptr;
};
