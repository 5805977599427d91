/*
 * Shows record nodes in a Qt tree view and finds the icon for a row. Both constructors create the
 * model and then run setUp, which loads the icons into an array indexed by TreeIcon, attaches the
 * model and sets colours and scrolling. A later lookup goes from an index through the model to its
 * node, from the node's record and open state to a TreeIcon, and from there into the array.
 */
#include "golf/ui/tree/StandardTree.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/tree/StandardTreeRenderer.h"

#include <QDir>
#include <QHeaderView>
#include <QImageReader>
#include <QPixmap>
#include <QStyle>

namespace golf {

// The model is a QObject child of the tree and is deleted with it; the model in turn owns the root
// and so the nodes below it.
StandardTree::StandardTree(std::unique_ptr<StandardTreeNode> root, QWidget *parent)
    : QTreeView(parent)
    , treeModel(new StandardTreeModel(std::move(root), this))
{
    setUp();
}

StandardTree::StandardTree(QWidget *parent)
    : QTreeView(parent)
    , treeModel(new StandardTreeModel(this))
{
    setUp();
}

void StandardTree::setUp()
{
    loadIcons();
    // Setting the model also creates the selection model that getSelectedNode reads.
    setModel(treeModel);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Whole node texts: the column is as wide as its widest text and the
    // tree scrolls sideways.
    setTextElideMode(Qt::ElideNone);
    // A tree view's header stretches its last section by default, and that overrides the resize
    // mode. The only column is also the last, so ResizeToContents works only with stretching off.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, StandardApplicationSkin::TREEBACKGROUND);
    colours.setColor(QPalette::Window, StandardApplicationSkin::TREEBACKGROUND);
    colours.setColor(QPalette::Text, StandardApplicationSkin::LABELFOREGROUNDCOLOR);
    colours.setColor(QPalette::Highlight, StandardApplicationSkin::TREESELECTEDBACKGROUND);
    colours.setColor(QPalette::HighlightedText, StandardApplicationSkin::LABELFOREGROUNDCOLOR);
    setPalette(colours);
    setAutoFillBackground(true);
    setItemDelegate(new StandardTreeRenderer(*this));
}

QString StandardTree::iconFile(TreeIcon which)
{
    switch (which) {
    case TreeIcon::PlayerClosed:
        return QStringLiteral("PlayerClosedIcon.gif");
    case TreeIcon::PlayerOpen:
        return QStringLiteral("PlayerOpenIcon.gif");
    case TreeIcon::CardClosed:
    case TreeIcon::CourseCardClosed:
        return QStringLiteral("CardClosedIcon.gif");
    case TreeIcon::CardOpen:
    case TreeIcon::CourseCardOpen:
        return QStringLiteral("CardOpenIcon.gif");
    case TreeIcon::CardsClosed:
        return QStringLiteral("CardsClosedIcon.gif");
    case TreeIcon::CardsOpen:
        return QStringLiteral("CardsOpenIcon.gif");
    case TreeIcon::CompetitionClosed:
        return QStringLiteral("CompetitionClosedIcon.gif");
    case TreeIcon::CompetitionOpen:
        return QStringLiteral("CompetitionOpenIcon.gif");
    case TreeIcon::CompetitionListClosed:
        return QStringLiteral("CompetitionListClosedIcon.gif");
    case TreeIcon::CompetitionListOpen:
        return QStringLiteral("CompetitionListOpenIcon.gif");
    case TreeIcon::CompetitorsClosed:
        return QStringLiteral("PlayersClosedIcon.gif");
    case TreeIcon::CompetitorsOpen:
        return QStringLiteral("PlayersOpenIcon.gif");
    case TreeIcon::CourseClosed:
        return QStringLiteral("CourseClosedIcon.gif");
    case TreeIcon::CourseOpen:
        return QStringLiteral("CourseOpenIcon.gif");
    case TreeIcon::File:
    case TreeIcon::DefaultClosed:
    case TreeIcon::DefaultOpen:
    case TreeIcon::DefaultLeaf:
        break;
    }
    return QString();
}

void StandardTree::loadIcons()
{
    const QDir folder(StandardApplicationSkin::SkinLocation());
    // The position is cast to TreeIcon and the array ends at DefaultLeaf, so a kind placed after
    // DefaultLeaf would have no slot.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const QString file = iconFile(TreeIcon(i));
        // File and the three default kinds have no file name; they are filled after the loop.
        if (file.isEmpty())
            continue;
        // A missing or unreadable file leaves the icon empty.
        const QImage image = QImageReader(folder.filePath(file)).read();
        if (!image.isNull())
            icons[i] = QIcon(QPixmap::fromImage(image));
    }
    if (!StandardApplicationSkin::APPLICATIONICON().isNull())
        icons[std::size_t(TreeIcon::File)] = QIcon(StandardApplicationSkin::APPLICATIONICON());
    // The style is asked only here, so a later change of style leaves these three icons as they
    // are.
    icons[std::size_t(TreeIcon::DefaultClosed)] = style()->standardIcon(QStyle::SP_DirClosedIcon);
    icons[std::size_t(TreeIcon::DefaultOpen)] = style()->standardIcon(QStyle::SP_DirOpenIcon);
    icons[std::size_t(TreeIcon::DefaultLeaf)] = style()->standardIcon(QStyle::SP_FileIcon);
}

StandardTreeNode *StandardTree::nodeAt(const QModelIndex &index) const
{
    // Asks the view's current model, not treeModel; with no model, or one of another class, the
    // cast gives null.
    const auto *shown = qobject_cast<const StandardTreeModel *>(model());
    return shown ? shown->nodeAt(index) : nullptr;
}

StandardTreeNode *StandardTree::getSelectedNode() const
{
    const QModelIndexList selected
        = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    return selected.isEmpty() ? nullptr : nodeAt(selected.first());
}

const QIcon &StandardTree::iconFor(const QModelIndex &index) const
{
    const StandardTreeNode *node = nodeAt(index);
    const TreeRecord record = node ? node->getUserObject() : TreeRecord();
    // Asks hasChildren rather than rowCount, so that choosing an icon does not run the populator
    // of a node still closed. The reference returned points into the tree's own array.
    return icon(TreeIconRules::iconFor(record, isExpanded(index), model()->hasChildren(index)));
}

} // namespace golf

#include "moc_StandardTree.cpp"
