#pragma once

#include "golf/print/PrintDocument.h"
#include "golf/ui/dialogs/PrintRequest.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace golf {

class GolfFile;
class StandardPrintable;
class StandardPrintPagePanel;

// One page of a lazy job: the source builds its content when the page is
// previewed or printed.
struct StandardPage
{
    StandardPage(std::shared_ptr<StandardPrintable> source, PrintObject selection, int pageOption,
        int pageNumber, bool withHeader);

    // The source's content for this page; none without a source.
    std::unique_ptr<QWidget> getPage(GolfFile *file) const;

    PrintObject printObject;
    std::shared_ptr<StandardPrintable> object;
    int option = 0;
    // From 1, as the source numbers its pages.
    int page = 1;
    bool header = true;
};

// A lazy print job: page descriptors whose content is built again each time
// a page is shown or printed. The stroke-play competition prints this way.
class PrintJob : public PrintDocument
{
public:
    PrintJob(QString jobName, GolfFile *file);

    void addPage(StandardPage page, const QString &title);
    int getPages() const { return int(pages.size()); }
    std::unique_ptr<StandardPrintPagePanel> getPage(int index);
    QString getJobName() const override { return jobName; }
    const QStringList &getDetails() const override { return details; }
    const StandardPage &descriptor(int index) const { return pages.at(std::size_t(index)); }

    int pageCount() const override { return getPages(); }
    std::unique_ptr<PrintPageFrame> frame(int index) override;

    // The modal preview of this job at (x, y).
    void displayPreview(QWidget *owner, int x, int y);

private:
    QString jobName;
    QStringList details;
    std::vector<StandardPage> pages;
    GolfFile *currentFile;
};

} // namespace golf
