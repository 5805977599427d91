/*
 * Prints a document by handing its job name, page count and frame builder to a temporary
 * PagePrinter.
 */
#include "golf/print/PrintDocument.h"

#include "golf/print/PrintPageFrame.h"

namespace golf {

PagePrinter PrintDocument::pagePrinter()
{
    // The builder captures this, so the document must outlive the returned printer.
    return PagePrinter(getJobName(), pageCount(), [this](int index) { return frame(index); });
}

PrintOutcome PrintDocument::print(QWidget *parent)
{
    return pagePrinter().printWithDialog(parent);
}

PrintOutcome PrintDocument::printToPdf(const QString &path)
{
    return pagePrinter().printToPdf(path);
}

} // namespace golf
