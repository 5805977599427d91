/*
 * Moves the keyboard focus among a card's line edits. Key presses on the cells arrive in
 * eventFilter, which finds the cell's group and index, asks a freshly built CardFocusOrder for the
 * neighbour, and turns that position back into a widget. Positions are plain indices into the
 * groups given at construction, so those groups and their order must stay as they are.
 */
#include "golf/screens/courses/CardFocusTraversalPolicy.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace golf {

CardFocusTraversalPolicy::CardFocusTraversalPolicy(QWidget *ownerPanel, std::vector<Cells> cellGroups)
    : CardFocusTraversalPolicy(ownerPanel, std::move(cellGroups), Ends {})
{
}

CardFocusTraversalPolicy::CardFocusTraversalPolicy(
    QWidget *ownerPanel, std::vector<Cells> cellGroups, Ends fixedEnds)
    : QObject(ownerPanel)
    , owner(ownerPanel)
    , groups(std::move(cellGroups))
    , ends(fixedEnds)
{
    // The cells must be non-null here and, being held as bare pointers, must outlive any later use
    // of the groups.
    for (const Cells &group : groups) {
        for (QLineEdit *cell : group)
            cell->installEventFilter(this);
    }
}

bool CardFocusTraversalPolicy::isCandidate(const QLineEdit &cell) const
{
    // isVisibleTo looks only at hiding below the owner, so the cells of a card not yet on screen
    // still count.
    return !cell.isReadOnly() && cell.isEnabled() && cell.isVisibleTo(owner);
}

CardFocusOrder CardFocusTraversalPolicy::order() const
{
    // Built anew for each request, so changes in editability or visibility count at once; the
    // lambdas refer to this object's groups, so the result must not outlive it.
    std::vector<CardFocusOrder::Group> ruled;
    for (const Cells &group : groups) {
        ruled.push_back(
            { int(group.size()), [this, &group](int i) { return isCandidate(*group[std::size_t(i)]); } });
    }
    return CardFocusOrder(std::move(ruled));
}

std::optional<CardFocusOrder::Position> CardFocusTraversalPolicy::positionOf(const QWidget *cell) const
{
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t i = 0; i < groups[g].size(); ++i) {
            // Example: hole 3's yards cell has index (3 - 1) * 3 + 1 = 7 in a course group, so in
            // group 0 it gives { 0, 7 }.
            if (groups[g][i] == cell)
                return CardFocusOrder::Position { int(g), int(i) };
        }
    }
    return std::nullopt;
}

QLineEdit *CardFocusTraversalPolicy::at(const std::optional<CardFocusOrder::Position> &position) const
{
    if (!position)
        return nullptr;
    return groups[std::size_t(position->group)][std::size_t(position->index)];
}

QLineEdit *CardFocusTraversalPolicy::getComponentAfter(QWidget *cell) const
{
    const auto position = positionOf(cell);
    return position ? at(order().after(*position)) : nullptr;
}

QLineEdit *CardFocusTraversalPolicy::getComponentBefore(QWidget *cell) const
{
    const auto position = positionOf(cell);
    return position ? at(order().before(*position)) : nullptr;
}

QWidget *CardFocusTraversalPolicy::getFirstComponent() const
{
    // A fixed end is returned as it is, without the isCandidate test.
    return ends.first ? ends.first : at(order().first());
}

QWidget *CardFocusTraversalPolicy::getLastComponent() const
{
    return ends.last ? ends.last : at(order().last());
}

QWidget *CardFocusTraversalPolicy::getDefaultComponent() const
{
    return ends.byDefault ? ends.byDefault : getFirstComponent();
}

bool CardFocusTraversalPolicy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Return in a cell goes on to the next cell as Tab does: a card is
    // filled hole by hole, and Return there presses no button.
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool forward = enter || (key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
    // Qt usually reports Shift-Tab as Key_Backtab, but Key_Tab with Shift held is taken the same
    // way.
    const bool backward = key->key() == Qt::Key_Backtab
        || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!forward && !backward)
        return QObject::eventFilter(watched, event);
    auto *cell = qobject_cast<QWidget *>(watched);
    if (QLineEdit *target = forward ? getComponentAfter(cell) : getComponentBefore(cell))
        target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Swallowed even without a target, otherwise Qt's own focus chain would move on or Return
    // could press a default button.
    return true;
}

} // namespace golf

#include "moc_CardFocusTraversalPolicy.cpp"
