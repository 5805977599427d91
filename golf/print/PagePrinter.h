#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace golf {

class PrintPageFrame;

// How a print ended: cancelling the printer dialog is not a failure.
struct PrintOutcome
{
    enum class Result { Printed, Cancelled, Failed };
    Result result = Result::Printed;
    // What went wrong, for the message box.
    QString detail;

    bool failed() const { return result == Result::Failed; }
};

// Puts page frames onto A4 paper, always portrait: the imageable area starts
// 56.16 pt from the left and top edges, is 482.4 pt wide and reaches the
// bottom edge; each frame is drawn from its top-left corner at 0.75 pt per
// page unit. Frames are built one at a time as they are printed.
class PagePrinter
{
public:
    using FrameBuilder = std::function<std::unique_ptr<PrintPageFrame>(int index)>;

    PagePrinter(QString jobName, int pageCount, FrameBuilder frameAt);

    // The paper and job name on a printer of the caller's.
    void setUp(QPrinter &printer) const;
    // Prints every page on a printer already set up.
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
