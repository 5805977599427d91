#pragma once

#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/widgets/StandardComboBox.h"

#include <memory>

namespace golf {

class StandardLabel;
class StandardPanel;

// The choice of one competition of a list: one entry a competition (its
// name), in list order. The stroke-play and knock-out lists each have their
// box, a thin subclass of this one.
template <class List> class CompetitionListBox : public StandardComboBox
{
public:
    using ListPtr = std::shared_ptr<List>;
    using CompetitionPtr = typename List::RecordPtr;

    explicit CompetitionListBox(QWidget *parent = nullptr)
        : StandardComboBox(parent)
    {
        setEditable(false);
    }

    // Keeps the list and fills the box from it; filling an empty box selects
    // the first entry and signals it.
    void setListBoxEntries(ListPtr list)
    {
        clear();
        competitions = std::move(list);
        if (!competitions)
            return;
        for (const CompetitionPtr &competition : competitions->items())
            addItem(competition ? competition->toString() : QString());
    }

    // None when the box is empty, nothing is selected or the list changed
    // under the box. Read without moving the list's cursor, which the data
    // file keeps.
    CompetitionPtr getSelectedCompetition() const
    {
        const int index = currentIndex();
        if (!competitions || index < 0 || index >= competitions->size())
            return nullptr;
        return competitions->items().at(std::size_t(index));
    }

    const ListPtr &getCompetitionList() const { return competitions; }

private:
    ListPtr competitions;
};

// The frame of the "Competition Name" choice, always 325 x 40: the label and
// the room of the box, which CompetitionChooser puts there.
class CompetitionChooserFrame : public StandardFramePanel
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 325;
    static constexpr int HEIGHT = 40;

    // Keeps the position; the size is always 325 x 40.
    void setBounds(int x, int y);

protected:
    explicit CompetitionChooserFrame(QWidget *parent);

    // The panel the box is built in.
    QWidget *boxParent() const;
    // Places the box beside the label.
    void placeBox(StandardComboBox &box);

private:
    StandardPanel *innerPanel;
    StandardLabel *nameLab;
};

// The framed "Competition Name" choice of one kind of competition, whose box
// is `Box`. Owners fill the box and listen to its actions.
template <class Box> class CompetitionChooser : public CompetitionChooserFrame
{
public:
    explicit CompetitionChooser(QWidget *parent = nullptr)
        : CompetitionChooserFrame(parent)
        , NameBox(new Box(boxParent()))
    {
        placeBox(*NameBox);
    }

    Box *getNameBox() const { return NameBox; }

private:
    Box *NameBox;
};

} // namespace golf
