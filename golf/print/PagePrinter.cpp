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

QPageLayout paperLayout()
{
    const QPageSize a4(QPageSize::A4);
    const double rightMargin = a4.size(QPageSize::Point).width() - ImageableX - ImageableWidth;
    return QPageLayout(a4, QPageLayout::Portrait,
        QMarginsF(ImageableX, ImageableY, std::max(0.0, rightMargin), 0.0), QPageLayout::Point);
}

PrintOutcome failure(const QString &detail)
{
    return { PrintOutcome::Result::Failed, detail };
}

} // namespace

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

PrintOutcome PagePrinter::print(QPrinter &printer) const
{
    if (pages <= 0)
        return failure(QStringLiteral("The print job has no pages."));
    if (!printer.isValid())
        return failure(QStringLiteral("No printer is available."));
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            return failure(QStringLiteral("The file %1 could not be written.").arg(printer.outputFileName()));
        return failure(QStringLiteral("The printer %1 could not be started.").arg(printer.printerName()));
    }
    // Painter units: points scaled to page units, from the imageable origin.
    const double pointsToDevice = printer.resolution() / 72.0;
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return failure(QStringLiteral("Page %1 could not be started.").arg(i + 1));
        }
        const std::unique_ptr<PrintPageFrame> frame = frameAt(i);
        const QPicture picture = PageRenderer::record(frame.get());
        // A picture plays back scaled from its own resolution to the
        // printer's; one page unit is to be 0.75 pt.
        const double factor
            = pointsToDevice * PrintPageFrame::scale * picture.logicalDpiX() / printer.logicalDpiX();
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
    if (dialog.exec() != QDialog::Accepted)
        return { PrintOutcome::Result::Cancelled, QString() };
    // The dialog may have replaced the paper; the pages are laid out for A4.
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
    if (!outcome.failed() && !QFileInfo(path).isFile())
        return failure(QStringLiteral("The file %1 could not be written.").arg(path));
    return outcome;
}

} // namespace golf
