/*
 * Turns a finishing place into league points, either by counting down from the number of players
 * or by looking the place up in a table of place ranges. Table edits go through insertTableLine,
 * which keeps the ranges from overlapping and in order, so a place matches one line at most. Lines
 * are replaced rather than changed, which is what lets a clone share them.
 */
#include "golf/model/GolfLeagueScoringSystem.h"

#include "golf/model/RecordList.h"
#include "platform/objstream/ClassForm.h"

#include <utility>
#include <vector>

namespace golf {

GolfLeagueScoringSystem::GolfLeagueScoringSystem()
    : systemTable(std::make_shared<platform::JavaVector<GolfLeagueScoringTableLinePtr>>())
{
    // The vector must already exist here, since filling the table starts by clearing it.
    setStandardTable();
}

void GolfLeagueScoringSystem::setStandardTable()
{
    clearTable();
    static constexpr int lines[][3] = {
        { 1, 1, 10 },
        { 2, 2, 8 },
        { 3, 3, 6 },
        { 4, 4, 5 },
        { 5, 5, 4 },
        { 6, 6, 3 },
        { 7, 10, 2 },
    };
    for (const auto &l : lines)
        insertTableLine(std::make_shared<GolfLeagueScoringTableLine>(l[0], l[1], l[2]));
    // Both fallback scores are reset along with the table, so figures set earlier are lost.
    noCardScore = 0;
    otherScore = 1;
}

void GolfLeagueScoringSystem::clearTable()
{
    systemTable->clear();
}

void GolfLeagueScoringSystem::setScoringType(int type)
{
    // The switch is on the type being left, not the new one. Leaving point-per-place or standard
    // reloads the standard table, so a change to non-standard starts from those lines.
    switch (ScoringType) {
    case POINT_PER_PLACE:
        noCardScore = 0;
        [[fallthrough]];
    case STANDARD:
        setStandardTable();
        ScoringType = type;
        break;
    case NON_STANDARD:
        // The user's own table stays, unless the standard type is chosen:
        // that type always means the standard table.
        if (type == STANDARD)
            setStandardTable();
        ScoringType = type;
        break;
    default:
        break;
    }
}

void GolfLeagueScoringSystem::insertTableLine(const GolfLeagueScoringTableLinePtr &line)
{
    const int f = line->getFirst();
    const int l = line->getLast();

    // Lines wholly before or after the new range stay, lines wholly inside
    // it go, and the (at most two) lines overlapping it are cut or split.
    // Cut parts are new objects, as the old ones may be shared with a copy.
    std::vector<GolfLeagueScoringTableLinePtr> kept;
    const auto keepPart = [&kept](const GolfLeagueScoringTableLinePtr &old, int first, int last) {
        kept.push_back(std::make_shared<GolfLeagueScoringTableLine>(first, last, old->getPoints()));
    };
    for (const auto &existing : *systemTable) {
        if (existing->getLast() < f || existing->getFirst() > l) {
            kept.push_back(existing);
        } else if (existing->getFirst() < f) {
            keepPart(existing, existing->getFirst(), f - 1);
            if (existing->getLast() > l)
                keepPart(existing, l + 1, existing->getLast());
        } else if (existing->getLast() > l) {
            keepPart(existing, l + 1, existing->getLast());
        }
    }
    kept.push_back(line);

    // The table is emptied only now because the loop above was still reading it. The caller's line
    // object itself goes in, not a copy.
    systemTable->clear();
    for (auto &k : kept)
        systemTable->add(std::move(k));
    sortTable();
}

void GolfLeagueScoringSystem::sortTable()
{
    systemTable->stableSort([](const GolfLeagueScoringTableLinePtr &a,
                                const GolfLeagueScoringTableLinePtr &b) { return a->compareTo(*b) < 0; });
}

int GolfLeagueScoringSystem::getPtsScored(int players, int place) const
{
    // With 8 players the winner gets 8 points and the last gets 1; the table is not consulted.
    if (ScoringType == POINT_PER_PLACE)
        return players - place + 1;
    for (const auto &line : *systemTable) {
        if (line->getFirst() <= place && place <= line->getLast())
            return line->getPoints();
    }
    // Places outside every range end here: in the standard table place 8 earns 2 points, but place
    // 12 earns 1.
    return otherScore;
}

GolfLeagueScoringSystemPtr GolfLeagueScoringSystem::clone() const
{
    auto copy = std::make_shared<GolfLeagueScoringSystem>(*this);
    // Copying the object copies only the pointer to the table. The new vector lets either system
    // insert or clear lines without affecting the other, though the line objects stay shared.
    copy->systemTable = std::make_shared<platform::JavaVector<GolfLeagueScoringTableLinePtr>>(*systemTable);
    return copy;
}

namespace {

// The points lookup and the table edits read every line.
QString tableProblem(const platform::JavaVectorPtr<GolfLeagueScoringTableLinePtr> &table)
{
    // A null line would be dereferenced by the lookup and by insertTableLine.
    return missingRecord(table, QStringLiteral("a league table"), QStringLiteral("line"));
}

} // namespace

const platform::objstream::ClassForm &GolfLeagueScoringSystem::storedForm()
{
    using platform::objstream::ClassForm;
    static const auto form
        = ClassForm::build<GolfLeagueScoringSystem>(QStringLiteral("golf.GolfLeagueScoringSystem"), 11200)
              .int32(QStringLiteral("ScoringType"), &GolfLeagueScoringSystem::ScoringType)
              .vector(QStringLiteral("systemTable"), &GolfLeagueScoringSystem::systemTable)
              .int32(QStringLiteral("noCardScore"), &GolfLeagueScoringSystem::noCardScore)
              .int32(QStringLiteral("otherScore"), &GolfLeagueScoringSystem::otherScore)
              .check([](const GolfLeagueScoringSystem &system) { return tableProblem(system.systemTable); });
    return form;
}

} // namespace golf
