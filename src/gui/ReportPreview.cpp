/*
 * Runs a modal preview of a rendered report. The QPrintPreviewWidget asks for pages by emitting
 * paintRequested, which paintPages answers by laying the report out for the printer's current page
 * layout and painting it. Printing, page setup and export all share m_printer, so a page setup
 * choice carries over to printing and to exported files. Tool buttons drive zoom and paging on the
 * preview widget, and the page label is refreshed on each preview change and page step.
 */
#include "ReportPreview.h"
#include "ui_ReportPreview.h"

#include "ReportExport.h"
#include "ReportLayout.h"
#include "ReportPainter.h"
#include "ThemeIcon.h"

#include "app/AppError.h"
#include "app/ProgramSettings.h"
#include "report/ReportFormat.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>

ReportPreview::ReportPreview(const RenderedReport &report, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ReportPreview>()), m_report(report), m_printer(QPrinter::HighResolution)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    if (!report.document.title.isEmpty())
        setWindowTitle(report.document.title);
    m_printer.setPageLayout(ReportLayout::defaultPageLayout(report.document));
    // Full-page mode lets painting cover the whole sheet rather than the printable area only.
    m_printer.setFullPage(true);
    m_printer.setDocName(report.document.title);
    // The preview paints through m_printer, so its pages follow m_printer's page layout.
    m_preview = new QPrintPreviewWidget(&m_printer, ui->previewArea);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(QStringLiteral("Страницы отчета"));
    ui->previewLayout->addWidget(m_preview);

    ui->bPrint->setIcon(ThemeIcon::get("document-print", QStyle::SP_FileIcon));
    ui->bExport->setIcon(ThemeIcon::get("document-save-as", QStyle::SP_DialogSaveButton));
    ui->bPageSetup->setIcon(ThemeIcon::get("document-page-setup", QStyle::SP_FileDialogDetailedView));
    ui->bZoomIn->setIcon(ThemeIcon::get("zoom-in", QStyle::SP_ArrowUp));
    ui->bZoomOut->setIcon(ThemeIcon::get("zoom-out", QStyle::SP_ArrowDown));
    ui->bFitWidth->setIcon(ThemeIcon::get("zoom-fit-width", QStyle::SP_ToolBarHorizontalExtensionButton));
    ui->bFitPage->setIcon(ThemeIcon::get("zoom-fit-best", QStyle::SP_TitleBarMaxButton));
    ui->bPrevPage->setIcon(ThemeIcon::get("go-previous", QStyle::SP_ArrowLeft));
    ui->bNextPage->setIcon(ThemeIcon::get("go-next", QStyle::SP_ArrowRight));
    for (QToolButton *button : {ui->bPageSetup, ui->bZoomIn, ui->bZoomOut, ui->bFitWidth, ui->bFitPage, ui->bPrevPage,
                                ui->bNextPage})
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::showPageNumber);
    connect(ui->bPrint, &QToolButton::clicked, this, &ReportPreview::printReport);
    connect(ui->bExport, &QToolButton::clicked, this, &ReportPreview::exportToFile);
    connect(ui->bPageSetup, &QToolButton::clicked, this, &ReportPreview::setUpPage);
    // clicked carries a bool that would otherwise land in zoomIn's and zoomOut's factor argument,
    // so lambdas call them with their default factor.
    connect(ui->bZoomIn, &QToolButton::clicked, m_preview, [this] { m_preview->zoomIn(); });
    connect(ui->bZoomOut, &QToolButton::clicked, m_preview, [this] { m_preview->zoomOut(); });
    connect(ui->bFitWidth, &QToolButton::clicked, m_preview, &QPrintPreviewWidget::fitToWidth);
    connect(ui->bFitPage, &QToolButton::clicked, m_preview, &QPrintPreviewWidget::fitInView);
    // Page steps go by one from the current page, and the label is then refreshed from the
    // preview's current page and page count.
    connect(ui->bPrevPage, &QToolButton::clicked, this, [this] { m_preview->setCurrentPage(m_preview->currentPage() - 1); showPageNumber(); });
    connect(ui->bNextPage, &QToolButton::clicked, this, [this] { m_preview->setCurrentPage(m_preview->currentPage() + 1); showPageNumber(); });
    connect(ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
    m_preview->fitToWidth();
}

ReportPreview::~ReportPreview() = default;

// The dialog lives on the stack, and exec blocks until it is closed.
void ReportPreview::show(QWidget *parent, const RenderedReport &report)
{
    ReportPreview preview(report, parent);
    preview.exec();
}

void ReportPreview::paintPages(QPrinter *printer)
{
    printer->setFullPage(true);
    // Layout follows the printer's page layout at the moment of painting, so changes from page
    // setup apply on the next repaint.
    ReportPainter::print(ReportLayout::layout(m_report.document, printer->pageLayout()), *printer);
}

void ReportPreview::showPageNumber()
{
    ui->lPage->setText(QStringLiteral("%1 из %2").arg(m_preview->currentPage()).arg(m_preview->pageCount()));
}

void ReportPreview::printReport()
{
    QPrintDialog dialog(&m_printer, this);
    // Pages are painted only when the print dialog is accepted, onto m_printer with the settings
    // chosen there.
    if (dialog.exec() != QDialog::Accepted)
        return;
    paintPages(&m_printer);
}

void ReportPreview::setUpPage()
{
    QPageSetupDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_preview->updatePreview();
}

void ReportPreview::exportToFile()
{
    QFileDialog dialog(this, QStringLiteral("Сохранить отчет"));
    dialog.setObjectName(QStringLiteral("exportDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const QString &format : ReportFormat::all())
        filters << ReportFormat::filter(format);
    dialog.setNameFilters(filters);
    // The format from the program settings preselects the filter and the suggested name: the
    // template name with that format's extension, in the home directory.
    const QString format = ReportFormat::fromSetting(ProgramSettings().getFormatPrint());
    dialog.selectNameFilter(ReportFormat::filter(format));
    dialog.selectFile(QDir::home().filePath(ReportFormat::withExtension(m_report.templateName, format)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The format is taken from the filter finally selected, not the one proposed, and the chosen
    // file name goes through withExtension for that format.
    const QString chosen = ReportFormat::fromFilter(dialog.selectedNameFilter());
    const QString fileName = ReportFormat::withExtension(dialog.selectedFiles().first(), chosen);
    try {
        // Export uses the printer's current page layout, so page setup also shapes the saved file.
        // An AppError is shown in a message box, and the preview stays open.
        ReportExport::save(m_report, chosen, fileName, m_printer.pageLayout());
    } catch (const AppError &e) {
        QMessageBox::critical(this, windowTitle(), e.message());
    }
}
