#pragma once

#include "golf/print/PrintDocument.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace golf {

class StandardPrintPagePanel;
class StandardPrintPageLandscapePanel;

// An eager print job: every content panel is built up front and added
// with its page title. The record print-outs, lists, graphs and the
// match-play draw (the one landscape job) are of this kind.
class GolfPrint : public PrintDocument
{
public:
    explicit GolfPrint(QString jobName);
    ~GolfPrint() override;

    // The content loses its border and gets the page colour.
    void addPage(std::unique_ptr<QWidget> content, const QString &title);

    // Frames of page i with header, portrait or landscape.
    std::unique_ptr<StandardPrintPagePanel> getPage(int index);
    std::unique_ptr<StandardPrintPageLandscapePanel> getLandscapePage(int index);

    // Landscape frames for a landscape job.
    std::unique_ptr<PrintPageFrame> frame(int index) override;
    QString getJobName() const override { return jobName; }
    int pageCount() const override { return int(pages.size()); }
    const QStringList &getDetails() const override { return details; }

    bool isLandscape() const { return landscape; }
    void setLandscape(bool turned) { landscape = turned; }

    // The preview of this job, modal, at (x, y); the orientation is the
    // job's own in both.
    void displayPreview(QWidget *owner, int x, int y);
    void displayLandscapePreview(QWidget *owner, int x, int y);

    // Prepares a panel tree for printing: plain backgrounds, no skin
    // background pictures, no push buttons.
    static void setComponentsToPrint(QWidget *panel);

private:
    template <typename Frame> std::unique_ptr<Frame> framePage(std::unique_ptr<Frame> frame, int index);

    QString jobName;
    std::vector<std::unique_ptr<QWidget>> pages;
    QStringList details;
    bool landscape = false;
};

} // namespace golf
