/*
 * Keeps a list of page descriptors with a parallel list of titles, and builds a framed page from
 * them on request. The preview and the printer reach getPage() through frame(), and each call asks
 * the descriptor's source for new content.
 */
#include "golf/print/PrintJob.h"

#include "golf/print/GolfPrint.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/PrintPreview.h"
#include "golf/print/StandardPrintable.h"

#include <algorithm>

namespace golf {

StandardPage::StandardPage(std::shared_ptr<StandardPrintable> source, PrintObject selection, int pageOption,
    int pageNumber, bool withHeader)
    : printObject(std::move(selection))
    , object(std::move(source))
    , option(pageOption)
    , page(pageNumber)
    , header(withHeader)
{
}

std::unique_ptr<QWidget> StandardPage::getPage(GolfFile *file) const
{
    if (!object)
        return nullptr;
    return object->getPrintPage(printObject, page, file);
}

PrintJob::PrintJob(QString name, GolfFile *file)
    : jobName(std::move(name))
    , currentFile(file)
{
}

void PrintJob::addPage(StandardPage page, const QString &title)
{
    pages.push_back(std::move(page));
    details << title;
}

std::unique_ptr<StandardPrintPagePanel> PrintJob::getPage(int index)
{
    if (pages.empty())
        return nullptr;
    // The nearest page stands in for an index outside the job: with 3 pages, index 7 becomes 2 and
    // is numbered 3. The empty check above keeps the clamp's upper bound from being -1.
    const int i = std::clamp(index, 0, getPages() - 1);
    const StandardPage &descriptor = pages[std::size_t(i)];
    auto frame = std::make_unique<StandardPrintPagePanel>(descriptor.header);
    // release() passes the content to the frame's main panel as its parent; a null content leaves
    // a titled page with an empty panel.
    frame->setPage(descriptor.getPage(currentFile).release(), details[i], PrintPageFrame::Content::Owned);
    frame->setPageNumber(i + 1);
    for (QObject *child : frame->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child))
            GolfPrint::setComponentsToPrint(widget);
    }
    return frame;
}

std::unique_ptr<PrintPageFrame> PrintJob::frame(int index)
{
    return getPage(index);
}

void PrintJob::displayPreview(QWidget *owner, int x, int y)
{
    PrintPreview::display(owner, *this, x, y);
}

} // namespace golf
