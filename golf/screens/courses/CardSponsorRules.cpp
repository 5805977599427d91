/*
 * Tests a sponsor record for content: null gives false, and a logo counts only if its picture is
 * set and hasPhoto() holds.
 */
#include "golf/screens/courses/CardSponsorRules.h"

#include "golf/model/GolfSponsor.h"

namespace golf {

bool CardSponsorRules::showsSponsor(const GolfSponsor *sponsor)
{
    if (!sponsor)
        return false;
    const GolfPicturePtr &logo = sponsor->getPicture();
    return !sponsor->getName().isEmpty() || !sponsor->getWebsite().isEmpty() || !sponsor->getEmail().isEmpty()
        || !sponsor->getTelephone().isEmpty() || (logo && logo->hasPhoto());
}

} // namespace golf
