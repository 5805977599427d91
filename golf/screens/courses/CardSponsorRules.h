#pragma once

namespace golf {

class GolfSponsor;

// When a score card, filled in or blank, shows its competition's sponsor
// block ("Sponsored by", the logo and the contact lines): exactly when the
// sponsor holds something to show. A competition keeps a sponsor record
// even when it has none, with every text empty and no logo.
class CardSponsorRules
{
public:
    CardSponsorRules() = delete;

    // A name, a web address, an e-mail address, a telephone or a logo.
    static bool showsSponsor(const GolfSponsor *sponsor);
};

} // namespace golf
