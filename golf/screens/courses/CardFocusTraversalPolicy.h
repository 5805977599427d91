#pragma once

#include "golf/screens/courses/CardFocusOrder.h"

#include <QObject>

#include <vector>

class QLineEdit;
class QWidget;

namespace golf {

// The Tab order of a card's cells: it takes over Tab, Shift-Tab and Return
// (as Tab) on every cell of its groups and moves the focus as
// CardFocusOrder says. A cell is
// a candidate while it is editable, enabled and shown within the owner.
// Tab from a cell with no candidate to go to leaves the focus where it is.
class CardFocusTraversalPolicy : public QObject
{
    Q_OBJECT
public:
    using Cells = std::vector<QLineEdit *>;

    // The fixed first, last and default components a card names; where it
    // names none, the first and last candidates of the groups.
    struct Ends
    {
        QWidget *first = nullptr;
        QWidget *last = nullptr;
        QWidget *byDefault = nullptr;
    };

    // Groups of cells, each in its Tab order; the owner is the card panel.
    CardFocusTraversalPolicy(QWidget *owner, std::vector<Cells> groups);
    CardFocusTraversalPolicy(QWidget *owner, std::vector<Cells> groups, Ends ends);

    QLineEdit *getComponentAfter(QWidget *cell) const;
    QLineEdit *getComponentBefore(QWidget *cell) const;
    QWidget *getFirstComponent() const;
    QWidget *getLastComponent() const;
    QWidget *getDefaultComponent() const;

    bool isCandidate(const QLineEdit &cell) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CardFocusOrder order() const;
    std::optional<CardFocusOrder::Position> positionOf(const QWidget *cell) const;
    QLineEdit *at(const std::optional<CardFocusOrder::Position> &position) const;

    QWidget *owner;
    std::vector<Cells> groups;
    Ends ends;
};

} // namespace golf
