/*
 * Writes what happens in play to the saved store and gives out medals when their conditions are
 * met. Medals take one of two paths: a flag is set once and announced, while a counter goes up by
 * one and is announced when it reaches its threshold. No state is kept here, so each decision
 * reads the store afresh.
 */
#include "game/board/Progress.h"

#include "game/board/Medals.h"
#include "game/events/Broadcaster.h"
#include "game/events/GeneralEvents.h"
#include "game/qfgameapi/QFGameAPI.h"
#include "game/utils/SavedKeys.h"
#include "game/utils/SharedObjectManager.h"

#include <algorithm>

namespace game::progress {
namespace {

constexpr int MEDAL_SCORE = 10'000'000;

constexpr std::array<std::pair<int, Medal>, 4> MILESTONES{
    {{40, medals::LEVEL_40}, {80, medals::LEVEL_80}, {120, medals::LEVEL_120}, {160, medals::LEVEL_160}}};
constexpr std::array STAR_TIERS{medals::ONE_STAR_LEVELS, medals::TWO_STAR_LEVELS, medals::THREE_STAR_LEVELS};
/// The flags of the kinds that have been fired, in the order of the kinds.
constexpr std::array<std::string_view, settings::POWERUP_KINDS> FIRED_KEYS{"boomerType1", "boomerType2", "boomerType4",
                                                                           "boomerType3"};

bool isEarned(const Medal& medal)
{
    return medal.isEarned(savedData().getData(medal.key));
}

void announce(const Medal& medal)
{
    Broadcaster::broadcast(GeneralEvents::SHOW_MEDALSNOTIFICATION);
    QFGameAPI::grantAchievement(medal.key);
}

void grant(const Medal& flag)
{
    if (isEarned(flag))
        return;
    // Stored before it is announced, so a listener that reads the store already finds the medal
    // earned.
    savedData().setData(flag.key, true);
    announce(flag);
}

void count(const Medal& counter)
{
    const int value = savedData().getInteger(counter.key) + 1;
    savedData().setData(counter.key, value);
    // Equality, not "at least": a counter that runs on past its threshold, as the completions may,
    // is announced only on the step that reaches it.
    if (value == counter.threshold)
        announce(counter);
}

void countUntilEarned(const Medal& counter)
{
    if (!isEarned(counter))
        count(counter);
}

} // namespace

void recordSwap()
{
    countUntilEarned(medals::SWAPS);
}

void recordScore(int score)
{
    if (score >= MEDAL_SCORE)
        grant(medals::TEN_MILLION_POINTS);
}

void recordFiring(settings::Kind kind)
{
    grant(medals::FIRST_POWER_UP);
    // The kind's distance from the first power-up kind is the index, so the keys must stay in the
    // order of the kinds. An index past the end throws.
    savedData().setData(FIRED_KEYS.at(kind - settings::POWERUP_HORIZONTAL_EXPLODE), true);
}

void recordFiringDone()
{
    if (std::ranges::all_of(FIRED_KEYS, [](std::string_view key) { return savedData().getFlag(key); }))
        grant(medals::EVERY_POWER_UP);
}

void recordChainedFiring()
{
    count(medals::CHAINED_POWER_UPS);
}

void recordLevelMedals(int level, bool hintShowed)
{
    if (level == 1)
        grant(medals::LEVEL_1);
    countUntilEarned(medals::LEVELS_IN_A_ROW);
    for (const auto& [milestone, medal] : MILESTONES)
        if (level == milestone)
            grant(medal);

    // A shown hint sets the count back to 0, but only until the medal is earned. Resetting it
    // later would lose the medal and let it be announced again.
    if (!hintShowed)
        countUntilEarned(medals::LEVELS_WITHOUT_HINT);
    else if (!isEarned(medals::LEVELS_WITHOUT_HINT))
        savedData().setData(medals::LEVELS_WITHOUT_HINT.key, 0);
}

void recordLevelResult(int level, int stars)
{
    unlockLevelAfter(level);
    count(medals::COMPLETIONS);

    const std::string key = keys::earnedStars(level);
    const int best = savedData().getInteger(key);
    if (best >= stars)
        return;
    // Only tiers that are new for this level count. With a best of 1 and now 3 stars, tiers 1 and
    // 2 run, so the two-star and three-star counters go up and the one-star counter does not.
    for (int tier = best; tier < stars; ++tier)
        count(STAR_TIERS.at(tier));
    savedData().setData(key, stars);
}

void unlockLevelAfter(int level)
{
    // Never lowers the stored level: replaying level 3 with 10 unlocked changes nothing, while
    // finishing 10 stores 11.
    if (savedData().getInteger(keys::LEVEL_UNLOCKED) <= level)
        savedData().setData(keys::LEVEL_UNLOCKED, level + 1);
}

} // namespace game::progress
