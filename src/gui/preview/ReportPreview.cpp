/*
 * Previews a rendered report and prints or exports it, with m_printer holding the paper chosen.
 * The pages are laid out for the printer's page layout and handed to a ReportPageView. Page setup
 * changes that layout and lays the pages out again. Printing lays them out anew for whatever the
 * print dialog chose, and export uses the same layout. The navigation buttons and the page spin
 * box call the view's setCurrentPage. The view's currentPageChanged comes back through
 * showPageNumber, which sets the spin box under a signal blocker so the change does not travel
 * round again.
 */
#include "preview/ReportPreview.h"
#include "ui_ReportPreview.h"

#include "widgets/EnterKeyFilter.h"
#include "ReportExport.h"
#include "ReportLayout.h"
#include "preview/ReportPageView.h"
#include "ReportPainter.h"
#include "app/ThemeIcon.h"

#include "app/AppError.h"
#include "report/ReportFormat.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QShortcut>

ReportPreview::ReportPreview(RenderedReport report, QString settingsFormat, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ReportPreview>()), m_report(std::move(report)),
      m_settingsFormat(std::move(settingsFormat)),
      m_printer(QPrinter::HighResolution)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    if (!m_report.document.title.isEmpty())
        setWindowTitle(m_report.document.title);
    // Until page setup or printing changes it, the paper comes from the document's own defaults.
    m_printer.setPageLayout(ReportLayout::defaultPageLayout(m_report.document));
    // Full page places the origin at the paper's corner rather than at the printable area's.
    m_printer.setFullPage(true);
    m_printer.setDocName(m_report.document.title);
    // Created before setUpButtons, because several of the connections made there target m_view.
    m_view = new ReportPageView(m_ui->previewArea);
    m_view->setObjectName(QStringLiteral("preview"));
    m_view->setAccessibleName(QStringLiteral("Страницы отчета"));
    m_ui->previewLayout->addWidget(m_view);
    setUpButtons();
    setUpKeys();
    // Connected before the first layout, so the page changes made by setPages reach the page box
    // and the buttons.
    connect(m_view, &ReportPageView::currentPageChanged, this, &ReportPreview::showPageNumber);
    layOutPages();
    m_view->setFocus();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::show(QWidget *parent, RenderedReport report, const QString &settingsFormat)
{
    // Runs modally on the stack and returns once the window is closed.
    ReportPreview preview(std::move(report), settingsFormat, parent);
    preview.exec();
}

void ReportPreview::setUpButtons()
{
    m_ui->bPrint->setIcon(ThemeIcon::get("document-print", QStyle::SP_FileIcon));
    m_ui->bExport->setIcon(ThemeIcon::get("document-save-as", QStyle::SP_DialogSaveButton));
    m_ui->bExportXlsx->setIcon(ThemeIcon::get("x-office-spreadsheet", QStyle::SP_FileDialogListView));
    m_ui->bPageSetup->setIcon(ThemeIcon::get("document-page-setup", QStyle::SP_FileDialogDetailedView));
    m_ui->bZoomIn->setIcon(ThemeIcon::get("zoom-in", QStyle::SP_ArrowUp));
    m_ui->bZoomOut->setIcon(ThemeIcon::get("zoom-out", QStyle::SP_ArrowDown));
    m_ui->bFitWidth->setIcon(ThemeIcon::get("zoom-fit-width", QStyle::SP_ToolBarHorizontalExtensionButton));
    m_ui->bFitPage->setIcon(ThemeIcon::get("zoom-fit-best", QStyle::SP_TitleBarMaxButton));
    m_ui->bFirstPage->setIcon(ThemeIcon::get("go-first", QStyle::SP_MediaSkipBackward));
    m_ui->bPrevPage->setIcon(ThemeIcon::get("go-previous", QStyle::SP_ArrowLeft));
    m_ui->bNextPage->setIcon(ThemeIcon::get("go-next", QStyle::SP_ArrowRight));
    m_ui->bLastPage->setIcon(ThemeIcon::get("go-last", QStyle::SP_MediaSkipForward));
    // Print, Export and Export xlsx keep the style set in the form.
    for (QToolButton *button : {m_ui->bPageSetup, m_ui->bZoomIn, m_ui->bZoomOut, m_ui->bFitWidth, m_ui->bFitPage,
                                m_ui->bFirstPage, m_ui->bPrevPage, m_ui->bNextPage, m_ui->bLastPage})
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);

    connect(m_ui->bPrint, &QToolButton::clicked, this, &ReportPreview::printReport);
    // Going through a lambda lets the empty default format apply, which later means the settings
    // format.
    connect(m_ui->bExport, &QToolButton::clicked, this, [this] { exportToFile(); });
    connect(m_ui->bExportXlsx, &QToolButton::clicked, this, [this] { exportToFile(QStringLiteral("xlsx")); });
    connect(m_ui->bPageSetup, &QToolButton::clicked, this, &ReportPreview::setUpPage);
    connect(m_ui->bZoomIn, &QToolButton::clicked, m_view, &ReportPageView::zoomIn);
    connect(m_ui->bZoomOut, &QToolButton::clicked, m_view, &ReportPageView::zoomOut);
    connect(m_ui->bFitWidth, &QToolButton::clicked, m_view, &ReportPageView::fitToWidth);
    connect(m_ui->bFitPage, &QToolButton::clicked, m_view, &ReportPageView::fitInView);
    connect(m_ui->bFirstPage, &QToolButton::clicked, m_view, [this] { m_view->setCurrentPage(1); });
    // On page 1 this asks for page 0, which setCurrentPage raises to 1, and the button is disabled
    // there anyway.
    connect(m_ui->bPrevPage, &QToolButton::clicked, m_view, [this] { m_view->setCurrentPage(m_view->currentPage() - 1); });
    connect(m_ui->bNextPage, &QToolButton::clicked, m_view, [this] { m_view->setCurrentPage(m_view->currentPage() + 1); });
    connect(m_ui->bLastPage, &QToolButton::clicked, m_view, [this] { m_view->setCurrentPage(m_view->pageCount()); });
    // A new value scrolls the view. The view's signal then reaches showPageNumber, whose blocker
    // stops the echo.
    connect(m_ui->sbPage, &QSpinBox::valueChanged, m_view, &ReportPageView::setCurrentPage);
    // Enter takes the number typed, and does not close the window through its default button.
    EnterKeyFilter::runOnEnter(m_ui->sbPage, [this] {
        m_ui->sbPage->interpretText();
        m_view->setFocus();
    });
    connect(m_ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
}

// The keys work wherever the focus is in the window.
void ReportPreview::setUpKeys()
{
    // Standard sequences, so the keys follow the platform's own bindings.
    m_ui->bPrint->setShortcut(QKeySequence::Print);
    m_ui->bExport->setShortcut(QKeySequence::Save);
    m_ui->bFirstPage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
    m_ui->bLastPage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
    m_ui->bPrevPage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    m_ui->bNextPage->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    // Focusing the box and selecting its text lets a typed number replace the current one, and
    // Enter then applies it.
    auto *goToPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    connect(goToPage, &QShortcut::activated, this, [this] {
        m_ui->sbPage->setFocus(Qt::ShortcutFocusReason);
        m_ui->sbPage->selectAll();
    });
}

// The pages are laid out once for the paper chosen; only those in view are painted.
void ReportPreview::layOutPages()
{
    const QPageLayout pageLayout = m_printer.pageLayout();
    m_view->setPages(ReportLayout::layout(m_report.document, pageLayout), pageLayout);
    const int count = m_view->pageCount();
    {
        // setRange may clamp the value. Blocking stops that clamp from scrolling the view, and
        // showPageNumber sets the real page just after.
        const QSignalBlocker blocker(m_ui->sbPage);
        // With no pages the range is 0..0, so the box shows 0.
        m_ui->sbPage->setRange(count > 0 ? 1 : 0, count);
    }
    m_ui->lPage->setText(QStringLiteral("из %1").arg(count));
    showPageNumber(m_view->currentPage());
}

void ReportPreview::showPageNumber(int page)
{
    const QSignalBlocker blocker(m_ui->sbPage);
    m_ui->sbPage->setValue(page);
    // With page 0 and no pages, all four buttons are disabled.
    m_ui->bFirstPage->setEnabled(page > 1);
    m_ui->bPrevPage->setEnabled(page > 1);
    m_ui->bNextPage->setEnabled(page < m_view->pageCount());
    m_ui->bLastPage->setEnabled(page < m_view->pageCount());
}

void ReportPreview::printReport()
{
    // Choices made in the dialog stay in m_printer and are reused by page setup and export.
    QPrintDialog dialog(&m_printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Set again after the dialog, so the pages go to the printer in full-page coordinates like
    // those laid out.
    m_printer.setFullPage(true);
    // The printer's own paper may differ from the one shown: the pages are laid out for it.
    ReportPainter::print(ReportLayout::layout(m_report.document, m_printer.pageLayout()), m_printer);
}

void ReportPreview::setUpPage()
{
    QPageSetupDialog dialog(&m_printer, this);
    // On cancel the pages are left as they are. On accept, setPages keeps the current page when it
    // still exists.
    if (dialog.exec() == QDialog::Accepted)
        layOutPages();
}

void ReportPreview::exportToFile(const QString &offeredFormat)
{
    QFileDialog dialog(this, QStringLiteral("Сохранить отчет"));
    dialog.setObjectName(QStringLiteral("exportDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const QString &format : ReportFormat::all())
        filters << ReportFormat::filter(format);
    dialog.setNameFilters(filters);
    // A format offered by the button wins over the one from the settings.
    const QString format = ReportFormat::fromSetting(offeredFormat.isEmpty() ? m_settingsFormat : offeredFormat);
    dialog.selectNameFilter(ReportFormat::filter(format));
    // The file offered sits in the home directory and is named from the report title, the template
    // name and the format.
    dialog.selectFile(QDir::home().filePath(
        ReportFormat::suggestedFileName(m_report.document.title, m_report.templateName, format)));
    // Cancelling, or accepting with no file, saves nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The format saved is the filter left selected by the user, which may differ from the one
    // offered.
    const QString chosen = ReportFormat::fromFilter(dialog.selectedNameFilter());
    const QString fileName = ReportFormat::withExtension(dialog.selectedFiles().first(), chosen);
    try {
        // The file gets the paper currently chosen for the printer.
        ReportExport::save(m_report, chosen, fileName, m_printer.pageLayout());
    } catch (const AppError &e) {
        // Only AppError is caught here. The message is shown, and the preview stays open.
        QMessageBox::critical(this, windowTitle(), e.message());
    }
}
