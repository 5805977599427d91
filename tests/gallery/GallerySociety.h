#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/shell/GolfFile.h"

#include <QString>

namespace gallery {

// The society of the gallery: the records the reference classes wrote
// (players, courses and their tees, web-site details), and everything the
// program derives from them made again by its own engines, as a user's
// entries would have made it: each competition entered by several members,
// every card and handicap amendment entered in date order through its
// dialog's rules (playing handicaps from the players' handicap histories,
// the competition's allowance, strokes that follow the player's handicap),
// closed competitions completed as the completion does, knock-outs drawn
// and played through the draw, and members, trophies and sponsors with
// pictures as a user's photographs give them, at the size they take in
// their boxes. Saved and opened again, so that it is a file as the program
// writes it.
class GallerySociety
{
public:
    GallerySociety() = delete;

    // The society rebuilt from the reference classes' file at `written`,
    // saved as `saved`: its members, courses, competitions and sponsors
    // named as a secretary names them, unless it holds the long values,
    // which keep their texts. Throws when any step is refused.
    static void make(const QString &written, const QString &saved, bool longValues);

    // The next `rounds` rounds of a drawn knock-out played: every open tie
    // won by 3 and 2, alternately on either side, as the results panel
    // records it, and the round after drawn.
    static void playRounds(golf::GolfMatchPlayCompetition &competition, int rounds);
    // The same chance for every draw of the gallery.
    static void setRepeatableChance(golf::GolfMatchPlayCompetition &competition, quint32 seed);
};

} // namespace gallery
