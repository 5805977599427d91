/*
 * Turns a job's page indexes into pages on a QPrinter or in a PDF file. Both entry points set the
 * printer up and end in print(), which reads the printer's settings through PageChoice, expands
 * them into a list of indexes and draws one frame for each entry. Each frame is recorded as a
 * QPicture and played back at the printer's scale. setUp() has to come before print(), as the
 * drawing origin lies at its margins.
 */
#include "golf/print/PagePrinter.h"

#include "golf/print/PageRenderer.h"
#include "golf/print/PrintPageFrame.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace golf {

namespace {

constexpr double PaperWidth = 594.72;
constexpr double ImageableX = 56.16;
constexpr double ImageableY = 56.16;
constexpr double ImageableWidth = 482.4;
// The frame down to its footer's lower edge, in points.
constexpr double FrameHeightPoints = PrintPageFrame::FrameHeight * double(PrintPageFrame::scale);

QPageLayout paperLayout()
{
    const QPageSize a4(QPageSize::A4);
    // A4 is 595 pt wide in whole points, so this gives 595 - 56.16 - 482.4 = 56.44 pt; the clamp
    // below keeps a negative margin out of the layout.
    const double rightMargin = a4.size(QPageSize::Point).width() - ImageableX - ImageableWidth;
    return QPageLayout(a4, QPageLayout::Portrait,
        QMarginsF(ImageableX, ImageableY, std::max(0.0, rightMargin), 0.0), QPageLayout::Point);
}

PrintOutcome failure(const QString &detail)
{
    return { PrintCause::Failed, detail };
}

// Down-scaling that fits the A4 page into what the printer can print on.
double fitToPaper(const QPrinter &printer)
{
    const QRectF printable = printer.pageLayout().paintRectPoints();
    // An empty rectangle would give a scale of 0 and a blank page, so the full size is kept.
    if (printable.isEmpty())
        return 1.0;
    // The tighter side decides, and 1.0 keeps the page from growing: a printable height of 700 pt
    // gives 700 / 750 = 0.933 if the width fits.
    return std::min({ 1.0, printable.width() / ImageableWidth, printable.height() / FrameHeightPoints });
}

} // namespace

PageChoice PageChoice::of(const QPrinter &printer)
{
    PageChoice choice;
    if (printer.printRange() == QPrinter::PageRange) {
        choice.from = printer.fromPage();
        choice.to = printer.toPage();
    }
    // A printer that makes copies itself gets one pass here; repeating pages as well would
    // multiply the copies.
    choice.copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    choice.collate = printer.collateCopies();
    choice.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    return choice;
}

std::vector<int> PageChoice::sequence(int pageCount) const
{
    const int first = from > 0 ? from : 1;
    // A range past the end is cut: 2 to 9 of 5 pages gives indexes 1 to 4, while 6 to 9 gives
    // none.
    const int last = to > 0 ? std::min(to, pageCount) : pageCount;
    std::vector<int> range;
    for (int page = first; page <= last; ++page)
        range.push_back(page - 1);
    // Reversing before copying keeps each collated set whole: two copies of three pages give 2, 1,
    // 0, 2, 1, 0, and uncollated 2, 2, 1, 1, 0, 0.
    if (lastPageFirst)
        std::reverse(range.begin(), range.end());
    std::vector<int> order;
    const int times = std::max(1, copies);
    if (collate) {
        for (int copy = 0; copy < times; ++copy)
            order.insert(order.end(), range.begin(), range.end());
    } else {
        for (int page : range)
            order.insert(order.end(), std::size_t(times), page);
    }
    return order;
}

PagePrinter::PagePrinter(QString name, int pageCount, FrameBuilder builder)
    : jobName(std::move(name))
    , pages(pageCount)
    , frameAt(std::move(builder))
{
    static_assert(PaperWidth > ImageableX + ImageableWidth);
}

void PagePrinter::setUp(QPrinter &printer) const
{
    printer.setDocName(jobName);
    printer.setFullPage(false);
    printer.setPageLayout(paperLayout());
}

void PagePrinter::setUp(QPrintDialog &dialog) const
{
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
        | QAbstractPrintDialog::PrintCollateCopies);
    dialog.setMinMax(1, std::max(1, pages));
}

PrintOutcome PagePrinter::print(QPrinter &printer) const
{
    if (pages <= 0)
        return failure(QStringLiteral("The print job has no pages."));
    // Worked out before the painter begins, so a range without pages fails before a job is started
    // on the printer.
    const std::vector<int> order = PageChoice::of(printer).sequence(pages);
    if (order.empty()) {
        return failure(
            QStringLiteral("The pages chosen lie beyond the print job's last page, page %1.").arg(pages));
    }
    if (!printer.isValid())
        return failure(QStringLiteral("No printer is available."));
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            return failure(QStringLiteral("The file %1 could not be written.").arg(printer.outputFileName()));
        return failure(QStringLiteral("The printer %1 could not be started.").arg(printer.printerName()));
    }
    // Painter units: points scaled to page units, from the imageable origin.
    const double pointsToDevice = printer.resolution() / 72.0 * fitToPaper(printer);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // begin() has already opened the first page, so only later entries ask for a new one.
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return failure(QStringLiteral("Page %1 could not be started.").arg(order[i] + 1));
        }
        const std::unique_ptr<PrintPageFrame> frame = frameAt(order[i]);
        const QPicture picture = PageRenderer::record(frame.get());
        // A picture plays back scaled from its own resolution to the
        // printer's; one page unit is to be 0.75 pt.
        const double factor
            = pointsToDevice * PrintPageFrame::scale * picture.logicalDpiX() / printer.logicalDpiX();
        // At 1200 dpi without fitting, pointsToDevice is 16.67 and a page unit should cover 12.5
        // dots. Playback of a 96 dpi picture already scales by 1200 / 96 = 12.5, so factor is 1.
        // save() and restore() keep the factors of successive pages from multiplying.
        painter.save();
        painter.scale(factor, factor);
        painter.drawPicture(0, 0, picture);
        painter.restore();
    }
    if (!painter.end())
        return failure(QStringLiteral("The print job could not be finished."));
    if (printer.printerState() == QPrinter::Error)
        return failure(QStringLiteral("The printer reported an error."));
    return {};
}

PrintOutcome PagePrinter::printWithDialog(QWidget *parent) const
{
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    setUp(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return { PrintCause::Cancelled, QString() };
    // A printer's own default may have come with it; a printer without A4
    // keeps its paper, and the page is fitted to that.
    printer.setPageLayout(paperLayout());
    return print(printer);
}

PrintOutcome PagePrinter::printToPdf(const QString &path) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUp(printer);
    const PrintOutcome outcome = print(printer);
    // A print that reported no failure still counts as failed when there is no regular file at the
    // path.
    if (outcome.cause() != PrintCause::Failed && !QFileInfo(path).isFile())
        return failure(QStringLiteral("The file %1 could not be written.").arg(path));
    return outcome;
}

} // namespace golf
