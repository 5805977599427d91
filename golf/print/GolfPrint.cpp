/*
 * Holds a print job whose pages are built beforehand, and wraps a page in a portrait or landscape
 * frame when one is asked for. Contents and titles sit in two lists that share one index. Framing
 * also prepares the widgets inside for paper, so buttons are hidden in the stored content itself.
 */
#include "golf/print/GolfPrint.h"

#include "golf/print/PrintPageFrame.h"
#include "golf/print/PrintPreview.h"
#include "golf/print/PrintStyle.h"
#include "golf/ui/dialogs/StandardPanel.h"

#include <QFrame>
#include <QPushButton>

#include <algorithm>

namespace golf {

GolfPrint::GolfPrint(QString name)
    : jobName(std::move(name))
{
}

GolfPrint::~GolfPrint() = default;

void GolfPrint::addPage(std::unique_ptr<QWidget> content, const QString &title)
{
    // Nothing is added for a null content, not even its title, so both lists keep the same length.
    if (!content)
        return;
    if (auto *frame = qobject_cast<QFrame *>(content.get()))
        frame->setFrameShape(QFrame::NoFrame);
    content->setAutoFillBackground(true);
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, PrintStyle::pageColour());
    content->setPalette(palette);
    pages.push_back(std::move(content));
    details << title;
}

template <typename Frame> std::unique_ptr<Frame> GolfPrint::framePage(std::unique_ptr<Frame> frame, int index)
{
    if (pages.empty())
        return nullptr;
    // An index outside the job gives the nearest page: with 3 pages, index 7 becomes 2 and is
    // numbered 3. The empty job has to be turned away first, as it has no page to clamp to.
    const int i = std::clamp(index, 0, pageCount() - 1);
    // The content is only lent to the frame and stays owned by this job, so the same page can be
    // framed again.
    frame->setPage(pages[std::size_t(i)].get(), details[i], PrintPageFrame::Content::Borrowed);
    frame->setPageNumber(i + 1);
    for (QObject *child : frame->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child))
            setComponentsToPrint(widget);
    }
    return frame;
}

std::unique_ptr<StandardPrintPagePanel> GolfPrint::getPage(int index)
{
    return framePage(std::make_unique<StandardPrintPagePanel>(true), index);
}

std::unique_ptr<StandardPrintPageLandscapePanel> GolfPrint::getLandscapePage(int index)
{
    return framePage(std::make_unique<StandardPrintPageLandscapePanel>(), index);
}

std::unique_ptr<PrintPageFrame> GolfPrint::frame(int index)
{
    if (landscape)
        return getLandscapePage(index);
    return getPage(index);
}

} // namespace golf

namespace golf {

void GolfPrint::setComponentsToPrint(QWidget *panel)
{
    // Only what lies below the given widget is treated, not the widget itself. A hidden button's
    // own children are skipped, and every other child widget is searched in turn.
    for (QObject *child : panel->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        // A push button acts on the screen; on paper it is only clutter.
        if (qobject_cast<QPushButton *>(widget)) {
            widget->hide();
            continue;
        }
        if (auto *standard = qobject_cast<StandardPanel *>(widget))
            standard->setPrintable();
        setComponentsToPrint(widget);
    }
}

void GolfPrint::displayPreview(QWidget *owner, int x, int y)
{
    PrintPreview::display(owner, *this, x, y);
}

void GolfPrint::displayLandscapePreview(QWidget *owner, int x, int y)
{
    PrintPreview::display(owner, *this, x, y);
}

} // namespace golf
