#pragma once

#include "golf/print/PagePrinter.h"

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace golf {

class PrintPageFrame;

// A print job as the preview and the printer see it: a number of pages and
// the frame of each, built again every time it is asked for.
class PrintDocument
{
public:
    virtual ~PrintDocument() = default;

    virtual QString getJobName() const = 0;
    virtual int pageCount() const = 0;
    // The pages' titles, one a page.
    virtual const QStringList &getDetails() const = 0;
    // The frame of page i (0-based), numbered i + 1; an index outside the
    // job gives the nearest page, and a job without pages gives none.
    virtual std::unique_ptr<PrintPageFrame> frame(int index) = 0;

    // Every page, to the printer the user picks in the platform's dialog.
    PrintOutcome print(QWidget *parent = nullptr);
    PrintOutcome printToPdf(const QString &path);

protected:
    PagePrinter pagePrinter();
};

} // namespace golf
