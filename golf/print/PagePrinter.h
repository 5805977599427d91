#pragma once

#include "golf/print/PrintOutcome.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace golf {

class PrintPageFrame;

// Which pages a printer takes, and how often: pages from 1, `from` and `to`
// 0 for all of them.
struct PageChoice
{
    int from = 0;
    int to = 0;
    int copies = 1;
    bool collate = true;
    bool lastPageFirst = false;

    // What a printer set up by the print dialog holds; copies it makes
    // itself are not repeated here.
    static PageChoice of(const QPrinter &printer);
    // The page indexes (from 0) in the order they print; empty when the
    // range holds none of the job's pages.
    std::vector<int> sequence(int pageCount) const;
};

// Puts page frames onto A4 paper, always portrait: the imageable area starts
// 56.16 pt from the left and top edges, is 482.4 pt wide and reaches the
// bottom edge; each frame is drawn from its top-left corner at 0.75 pt per
// page unit. A printer that keeps paper of its own gets the page scaled down
// to fit its printable area, footer included. Frames are built one at a time
// as they are printed.
class PagePrinter
{
public:
    using FrameBuilder = std::function<std::unique_ptr<PrintPageFrame>(int index)>;

    PagePrinter(QString jobName, int pageCount, FrameBuilder frameAt);

    // The paper and job name on a printer of the caller's.
    void setUp(QPrinter &printer) const;
    // The choices the print dialog offers: the job's page range, copies and
    // collation, but no paper or orientation, as the pages are laid out for
    // A4 portrait.
    void setUp(QPrintDialog &dialog) const;
    // Prints the pages, copies and order the printer's settings choose, on
    // a printer already set up.
    PrintOutcome print(QPrinter &printer) const;
    // Asks for the printer (or a PDF file) with the platform's dialog first.
    PrintOutcome printWithDialog(QWidget *parent) const;
    // Writes every page to a PDF file.
    PrintOutcome printToPdf(const QString &path) const;

private:
    QString jobName;
    int pages;
    FrameBuilder frameAt;
};

} // namespace golf
