#pragma once

#include "RecordBuilders.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace matchplaytest {

using golf::fixtures::player;

// Players whose surnames sort in the order given, so competitor i is the
// i-th name.
inline golf::GolfPlayerListPtr playerList(const std::vector<std::pair<QString, QString>> &names)
{
    auto list = std::make_shared<golf::GolfPlayerList>();
    for (const auto &[first, surname] : names)
        list->add(player(first, surname));
    return list;
}

inline golf::GolfPlayerListPtr numberedPlayers(int count)
{
    auto list = std::make_shared<golf::GolfPlayerList>();
    for (int i = 0; i < count; ++i)
        list->add(player(QStringLiteral("P"), QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'))));
    return list;
}

// A repeatable random source that counts how often the draw asks it.
class CountingRandom
{
public:
    explicit CountingRandom(std::uint64_t seed)
        : state(std::make_shared<State>(seed))
    {
    }

    golf::GolfMatchPlayCompetition::RandomSource source() const
    {
        auto s = state;
        return [s] {
            ++s->calls;
            return double(s->engine() >> 11) * 0x1.0p-53;
        };
    }

    long calls() const { return state->calls; }
    void resetCalls() { state->calls = 0; }

private:
    struct State
    {
        explicit State(std::uint64_t seed)
            : engine(seed)
        {
        }
        std::mt19937_64 engine;
        long calls = 0;
    };
    std::shared_ptr<State> state;
};

// A competition of `count` numbered competitors drawing from `random`.
inline golf::GolfMatchPlayCompetitionPtr competition(
    int count, const CountingRandom &random, bool allowByeVBye = false)
{
    auto c = std::make_shared<golf::GolfMatchPlayCompetition>();
    c->setCompetitors(*numberedPlayers(count));
    c->setRandomSource(random.source());
    c->setAllowByeVBye(allowByeVBye);
    return c;
}

} // namespace matchplaytest
