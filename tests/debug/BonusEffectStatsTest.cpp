// The bonus-effect stats as a model: the six groups in display order, a
// headline only above a shown line, light and dark lines restarting in
// every group, fractions as percentages, counts as counts, the season and
// weekend lines on their own figures, values read at every walk.
#include "debug/BonusEffectStats.h"

#include "crew/BonusEffectService.h"
#include "crew/FreeReviveBonusEffect.h"
#include "crew/MissionRewardBonusEffect.h"
#include "crew/PermanentScoreMultiplierBonusEffect.h"
#include "crew/QuestRewardBonusEffect.h"
#include "crew/VaultRewardBonusEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Debug {
namespace {

using Kind = BonusEffectStatsGroup::Kind;
using Row = BonusEffectStats::Row;

// The sources handed to Build capture `this`, so a fixture must stay where it was constructed: a
// copy's groups would still read the first object's fields. A field changed after construction
// takes effect at the next Rows() call.
struct StatsFixture {
    std::shared_ptr<Crew::BonusEffectService> service = std::make_shared<Crew::BonusEffectService>();
    std::optional<std::string> season;
    // A factor, where 1.0 means no bonus and 1.25 is shown as 25%. The weekend figure below is a
    // plain fraction instead, where 0 means no bonus and 0.5 is shown as 50%.
    float seasonMultiplier = 1.0f;
    float weekend = 0.0f;
    std::vector<BonusEffectStatsGroup> groups;

    StatsFixture() {
        BonusEffectStats::Sources sources;
        sources.bonusEffects = service;
        sources.currentSeasonId = [this] { return season; };
        sources.seasonBaseXpMultiplier = [this](const std::string&) { return seasonMultiplier; };
        sources.weekendXpBonus = [this] { return weekend; };
        sources.stumbleTimes = [] { return std::pair<float, float>{1.0f, 0.5f}; };
        // The formats are matched by position, so their order matters. The first turns a score
        // effect of 0.25 into "25%" and the last turns two free revives into "x2".
        groups = BonusEffectStats::Build(sources, {"{0}%", "+{0}%", "+{0}", "{0} coins", "-{0}s", "x{0}"});
    }
    // Walks the groups anew on each call and returns the rows by value, so an earlier result
    // doesn't follow later changes.
    std::vector<Row> Rows() const { return BonusEffectStats::Rows(groups); }
};

TEST(BonusEffectStats, GroupsComeInDisplayOrderWithTheirLines) {
    StatsFixture f;
    std::vector<std::pair<Kind, std::size_t>> shape;
    for (const auto& g : f.groups)
        shape.emplace_back(g.kind, g.lines.size());
    // The sizes count the lines that are built, shown or not: 13 + 4 + 9 + 3 + 5 + 6 = 40 lines
    // exist here while Rows() is still empty.
    EXPECT_EQ(shape, (std::vector<std::pair<Kind, std::size_t>>{{Kind::Score, 13},
                                                                {Kind::Coins, 4},
                                                                {Kind::PowerupDurations, 9},
                                                                {Kind::Xp, 3},
                                                                {Kind::Rewards, 5},
                                                                {Kind::Gameplay, 6}}));
    EXPECT_TRUE(f.Rows().empty()) << "no active effect, no season multiplier, no weekend";
}

TEST(BonusEffectStats, ShownLinesAlternateLightAndDarkWithinTheirGroup) {
    StatsFixture f;
    const Crew::PermanentScoreMultiplierBonusEffect score(0.25f, "score");
    const Crew::QuestRewardBonusEffect quest(0.1f, "quest");
    const Crew::MissionRewardBonusEffect mission(0.5f, "mission");
    const Crew::VaultRewardBonusEffect vault(1.5f, "vault");
    const Crew::FreeReviveBonusEffect revive(2, "revive");
    // Activated in an order unlike the display order, so the rows below can only come out right if
    // the groups decide the order and not the service.
    for (const Crew::IBonusEffect* e :
         std::initializer_list<const Crew::IBonusEffect*>{&quest, &vault, &revive, &score, &mission})
        f.service->ActivateEffect(*e);
    // The last field marks a dark line. The three reward lines go false, true, false, and the
    // gameplay line starts at false again rather than carrying on with true. Headlines have an
    // empty value and don't count in the alternation. The vault's 1.5 gives "150%", so percentages
    // aren't capped at 100.
    EXPECT_EQ(f.Rows(), (std::vector<Row>{
                            {true, Kind::Score, "ScoreBonusBonusEffectHeadline", "", false},
                            {false, Kind::Score, "PermanentScoreBonusEffectName", "25%", false},
                            {true, Kind::Rewards, "RewardBonusEffectHeadline", "", false},
                            {false, Kind::Rewards, "QuestRewardBonusEffectName", "10%", false},
                            {false, Kind::Rewards, "MissionRewardBonusEffectName", "50%", true},
                            {false, Kind::Rewards, "VaultsRewardBonusEffectName", "150%", false},
                            {true, Kind::Gameplay, "GameplayBonusEffectHeadline", "", false},
                            {false, Kind::Gameplay, "FreeReviveGameplayBonusEffectName", "x2", false},
                        }));
    // Read again at the next walk: one effect gone, nothing of it remains.
    f.service->DeactivateEffect(score);
    // The score line was the only one shown in its group, so its headline goes with it and the
    // rewards headline moves to the front.
    EXPECT_EQ(f.Rows().front().key, "RewardBonusEffectHeadline");
}

TEST(BonusEffectStats, TheSeasonAndWeekendLinesFollowTheirOwnFigures) {
    struct Case {
        std::optional<std::string> season;
        float multiplier;
        float weekend;
        std::vector<std::string> shown;
    };
    // The season line shows what the factor adds: 1.25 - 1 = 0.25, so 25%, and a factor of 1.0
    // hides it. The last case has a weekend bonus of 0.5 but no season, and then the weekend line
    // stays hidden as well.
    const Case cases[] = {
        {std::string("s1"), 1.25f, 0.0f, {"XPBonusEffectHeadline", "SeasonPassXpBonusEffectName=25%"}},
        {std::string("s1"), 1.0f, 0.0f, {}},
        {std::string("s1"), 1.0f, 0.5f, {"XPBonusEffectHeadline", "WeekendXpBonusEffectName=50%"}},
        {std::nullopt, 1.0f, 0.5f, {}},
    };
    for (const Case& c : cases) {
        StatsFixture f;
        f.season = c.season;
        f.seasonMultiplier = c.multiplier;
        f.weekend = c.weekend;
        std::vector<std::string> shown;
        for (const Row& r : f.Rows())
            shown.push_back(r.headline ? r.key : r.key + "=" + r.value);
        EXPECT_EQ(shown, c.shown) << c.multiplier << " " << c.weekend;
    }
}

TEST(BonusEffectStatsInfo, ValueTextGoesIntoItsFormat) {
    const BonusEffectStatsInfo<float> line(
        "Name", "+{0}%", [] { return 12.5f; }, [] { return true; }, true);
    EXPECT_EQ(line.GetDisplayValueFormatted(), "+12.5%");
    // One third as a float is about 0.33333334, and the text stops after seven digits.
    const BonusEffectStatsInfo<float> precise(
        "Name", "{0}", [] { return 1.0f / 3.0f; }, [] { return true; }, true);
    EXPECT_EQ(precise.GetDisplayValueFormatted(), "0.3333333") << "at most seven significant digits";
    // The final constructor argument decides whether there is a value text: with false the result
    // is empty, although the line itself is active and has a value of 1.
    const BonusEffectStatsInfo<float> hidden(
        "Name", "{0}", [] { return 1.0f; }, [] { return true; }, false);
    EXPECT_EQ(hidden.GetDisplayValueFormatted(), "");
    // Just one value is passed to the format, as {0}, so {1} refers to nothing. The text comes
    // back unchanged instead of an exception reaching the menu.
    const BonusEffectStatsInfo<float> broken(
        "Name", "{1}", [] { return 1.0f; }, [] { return true; }, true);
    EXPECT_EQ(broken.GetDisplayValueFormatted(), "{1}") << "a broken format shows as written";
}

} // namespace
} // namespace Vellgate::Debug
