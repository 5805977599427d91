#pragma once

#include "golf/model/GolfCourseCard.h"
#include "golf/ui/dialogs/DialogMode.h"

#include <QString>

namespace golf {

// What the course card list shows and enables, without widgets, and the
// default-card choice made in it. The choice is held by card identity, so
// it survives the rows being rebuilt after an add, amend or delete.
class CourseCardListRules
{
public:
    static const QString DATABASETIP;
    static const QString LOCALTIP;
    static const QString DEFAULTTIP;

    static int rowY(int row) { return 20 * row + 25; }
    static int addCardY(int cards) { return 20 * cards + 40; }
    // Amend, delete, the default buttons and "Add Card" work in Add and Amend.
    static bool canChange(DialogMode mode) { return mode == DialogMode::Add || mode == DialogMode::Amend; }
    // A card that follows the online course database (its number set).
    static bool isDatabaseCard(const GolfCourseCard &card) { return card.getInetNo() >= 1; }
    static const QString &iconTip(const GolfCourseCard &card);

    // The card the user marked default; before any choice, the cards' own flags.
    void choose(const GolfCourseCardPtr &card) { chosen = card; }
    bool isDefault(const GolfCourseCardPtr &card) const;

private:
    GolfCourseCardPtr chosen;
};

} // namespace golf
