#pragma once

#include <QtGlobal>

namespace golf {

// A competition's scoring type, as the data file stores it. Only stroke-play
// cards count for handicap, and a card's scores are checked by its
// competition's type.
enum CompType : qint32 { STROKE_PLAY = 0, STABLEFORD = 1 };

} // namespace golf
