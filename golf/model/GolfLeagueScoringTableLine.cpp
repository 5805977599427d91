/*
 * Makes the lines of a points table, orders them by first place and names the fields of their
 * stored record.
 */
#include "golf/model/GolfLeagueScoringTableLine.h"

#include "platform/objstream/ClassForm.h"

namespace golf {

GolfLeagueScoringTableLine::GolfLeagueScoringTableLine(int first, int last, int points)
    : first(first)
    , last(last)
    , points(points)
{
}

int GolfLeagueScoringTableLine::compareTo(const GolfLeagueScoringTableLine &other) const
{
    // The sign gives the order: first places 4 and 7 give -3, so 4 comes first. Equal first places
    // give 0, whatever the last places.
    return first - other.first;
}

const platform::objstream::ClassForm &GolfLeagueScoringTableLine::storedForm()
{
    using platform::objstream::ClassForm;
    static const auto form = ClassForm::build<GolfLeagueScoringTableLine>(
        QStringLiteral("golf.GolfLeagueScoringTableLine"), 11201)
                                 .int32(QStringLiteral("first"), &GolfLeagueScoringTableLine::first)
                                 .int32(QStringLiteral("last"), &GolfLeagueScoringTableLine::last)
                                 .int32(QStringLiteral("points"), &GolfLeagueScoringTableLine::points);
    return form;
}

} // namespace golf
