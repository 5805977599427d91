/*
 * Dresses a table view in the skin's colours and fonts and shows a cut cell's whole value as a
 * tool tip. Both constructors end in setStandard, which needs no model, so one may be set before
 * or after it. setRecordLook is a further step that the owner calls for itself. The tool tip path
 * measures text in cellFont, so a delegate that draws in another face needs setCellFont for its
 * cuts to be found.
 */
#include "golf/ui/widgets/StandardTable.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/CutTextTip.h"
#include "golf/ui/widgets/StandardTableCellRenderer.h"

#include <QHeaderView>
#include <QHelpEvent>

namespace golf {

StandardTable::StandardTable(QWidget *parent)
    : QTableView(parent)
{
    setStandard();
}

StandardTable::StandardTable(QAbstractItemModel *model, QWidget *parent)
    : QTableView(parent)
{
    setModel(model);
    setStandard();
}

void StandardTable::setStandard()
{
    setShowGrid(false);
    // Tab leaves the table for the dialog's next widget; the arrows move
    // between rows.
    setTabKeyNavigation(false);
    // Rows as the toolkit's tables have them: 16 high, no row header.
    verticalHeader()->setDefaultSectionSize(16);
    verticalHeader()->hide();
    QPalette look = palette();
    look.setColor(QPalette::Base, StandardApplicationSkin::TABLEBACKGROUNDCOLOR);
    look.setColor(QPalette::Window, StandardApplicationSkin::TABLEBACKGROUNDCOLOR);
    look.setColor(QPalette::Text, StandardApplicationSkin::TABLEFOREGROUNDCOLOR);
    look.setColor(QPalette::Highlight, StandardApplicationSkin::TABLEHEADERBACKGROUNDCOLOR);
    look.setColor(QPalette::HighlightedText, StandardApplicationSkin::TABLEFOREGROUNDCOLOR);
    setPalette(look);
    setFont(StandardApplicationSkin::TEXTFIELDFONT());

    // The headers are widgets with their own palette and font, so each is dressed in its own
    // right. The vertical one is hidden but gets the same look, should a table show it.
    for (QHeaderView *header : { horizontalHeader(), verticalHeader() }) {
        QPalette headerLook = header->palette();
        headerLook.setColor(QPalette::Button, StandardApplicationSkin::TABLEHEADERBACKGROUNDCOLOR);
        headerLook.setColor(QPalette::Window, StandardApplicationSkin::TABLEHEADERBACKGROUNDCOLOR);
        headerLook.setColor(QPalette::ButtonText, StandardApplicationSkin::TABLEHEADERFOREGROUNDCOLOR);
        headerLook.setColor(QPalette::WindowText, StandardApplicationSkin::TABLEHEADERFOREGROUNDCOLOR);
        header->setPalette(headerLook);
        header->setFont(StandardApplicationSkin::LABELFONT());
    }
}

void StandardTable::setRecordLook()
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setHighlightSections(false);
    // The view does not take ownership of its delegate; the table as parent is what deletes it.
    setItemDelegate(new StandardTableCellRenderer(this));
}

// Answers a tool tip request itself only over a valid cell for which the model gives no tip and
// CutTextTip::show reports true. Every other event, and every other tool tip case, goes on to
// QTableView, which shows the model's own tip.
bool StandardTable::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && model()) {
        const auto &help = *static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help.pos());
        // The room measured is the cell less 2 pixels at each side: a cell 100 wide is measured as
        // 96.
        if (index.isValid() && !index.data(Qt::ToolTipRole).isValid()
            && CutTextTip::show(help, *viewport(), QFontMetrics(cellFont()),
                index.data(Qt::DisplayRole).toString(), visualRect(index).adjusted(2, 0, -2, 0)))
            return true;
    }
    return QTableView::viewportEvent(event);
}

} // namespace golf

#include "moc_StandardTable.cpp"
