// Talents and perks over the real talent and bonus-effect services: ids,
// the start-up re-activation of saved ids without writing, the toggles'
// saved flags, the talent points' analytics and event, the effect sizes and
// descriptions, the mission-reward perk's recalculation, and the errors of
// broken talent data.

#include "TalentStandIn.h"
#include "core/util/TextStyleTag.h"
#include "crew/AirborneScoreMultiplierTalent.h"
#include "crew/BonusEffectLanes.h"
#include "crew/CoinUpgradeTalent.h"
#include "crew/FreeRevivalPerk.h"
#include "crew/ICrewTexts.h"
#include "crew/LaneScoreMultiplierPerk.h"
#include "crew/LaneScoreMultiplierTalent.h"
#include "crew/MissionRewardPerk.h"
#include "crew/PermanentScoreMultiplierBonusEffect.h"
#include "crew/PowerupClasses.h"
#include "crew/PowerupDurationTalent.h"
#include "crew/ScoreMultiplierAdditivePerk.h"
#include "crew/ScoreMultiplierPerTalentPointTalent.h"
#include "crew/ScoreMultiplierTalent.h"
#include "crew/SeasonPassXpMultiplierPerTalentPointsTalent.h"
#include "engine/base/Errors.h"
#include "hideout/IMissionService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace Vellgate::Tests {
namespace {

using namespace Crew;

class TableTexts final : public ICrewTexts {
public:
    // A key without an entry comes back as itself, so a test has to fill the table only for the
    // texts it reads.
    std::string Get(std::string_view key) const override {
        const auto found = texts.find(std::string(key));
        return found == texts.end() ? std::string(key) : found->second;
    }
    std::map<std::string, std::string> texts;
};

class CountingMissions final : public Hideout::IMissionService {
public:
    Engine::EventView<Hideout::IMissionService&, const Hideout::MissionStartedEventArgs&> onMissionStarted() override {
        return _started.view();
    }
    // Does no mission work: the count is all a test needs to tell a real change of the perk from a
    // repeated or start-up one.
    void RecalculateMissionRewards() override { ++recalculations; }
    int recalculations = 0;

private:
    Engine::Event<Hideout::IMissionService&, const Hideout::MissionStartedEventArgs&> _started;
};

class TalentsTest : public ::testing::Test {
protected:
    // Both types take their service through a function that reads the fixture's field when called.
    // The functions capture this fixture, so they may be used only while it lives.
    TalentsTest() {
        BonusEffectWrapper::InitializeType([this] { return texts; });
        MissionRewardPerk::InitializeType([this] { return missions; });
    }
    // The registrations belong to the types and not to an object, so each test takes its own back.
    // Otherwise the next test could reach a fixture that is gone.
    ~TalentsTest() override {
        BonusEffectWrapper::ResetTypeForTests();
        MissionRewardPerk::ResetTypeForTests();
    }
    std::size_t ActiveEffects() { return talents.bonusEffects->ActiveBonusEffects().size(); }

    std::shared_ptr<TableTexts> texts = std::make_shared<TableTexts>();
    std::shared_ptr<CountingMissions> missions = std::make_shared<CountingMissions>();
    // Declared last and so destroyed first: the talents and their service go while the texts and
    // the missions still exist.
    TalentStandIn talents;
};

// An id is the class id, an underscore and the custom id. The class id is a text of its own that
// need not match the C++ class name. Saved flags are looked up by these ids, so changing one would
// leave a player's saved talent unrecognised.
TEST_F(TalentsTest, IdsAreTheClassIdAndTheCustomId) {
    auto& score = talents.AddTalent<ScoreMultiplierTalent>("Score10", 0.1f, 0);
    auto& xp = talents.AddTalent<SeasonPassXpMultiplierPerTalentPointsTalent>("Xp1", 0.01f);
    auto& revive = talents.AddPerk<FreeRevivalPerk>("One", 1);
    EXPECT_EQ(score.id(), "ScoreMultiplierTalent_Score10");
    EXPECT_EQ(xp.id(), "SeasonPassXpMultiplierTalentPointsTalent_Xp1") << "the class id lacks Per";
    EXPECT_EQ(revive.id(), "FreeRevivalPerk_One");
    auto service = talents.Service();
    // Two and not three: perks have their own map, so they never show up among the talents.
    EXPECT_EQ(service->talentsById().size(), 2u);
    EXPECT_EQ(service->perksById().find("FreeRevivalPerk_One")->second, &revive);
    EXPECT_EQ(score.bonusEffect()->analyticsName(), "ScoreMultiplierTalent_Score10");
}

// Starting on an empty record must leave it untouched: the assets are registered, but none is
// switched on and not even a default is written.
TEST_F(TalentsTest, AFreshSaveHasNoPointsAndNoEffect) {
    talents.AddTalent<ScoreMultiplierTalent>("A", 0.1f, 1);
    talents.AddPerk<FreeRevivalPerk>("B", 1);
    auto service = talents.Service();
    EXPECT_EQ(service->talentPoints(), 0);
    EXPECT_EQ(ActiveEffects(), 0u);
    EXPECT_FALSE(service->talentsById().begin()->second->active());
    EXPECT_EQ(talents.save.writes, 0);
}

// Both saved ids come back on although the record holds 0 points and the talent's tier asks for 1:
// start-up follows the saved flag and does not test the threshold again. The talent without a flag
// stays off.
TEST_F(TalentsTest, SavedTalentAndPerkAreOnAfterInitializeWithoutAWriteAndAStaleIdIsIgnored) {
    auto& score = talents.AddTalent<ScoreMultiplierTalent>("A", 0.1f, 1);
    auto& coins = talents.AddTalent<CoinUpgradeTalent>("B", 0.05f);
    auto& revive = talents.AddPerk<FreeRevivalPerk>("C", 1);
    // Fills the map directly instead of through ActivateTalent, which would count as writes. It
    // has to happen before Service(), because the flags are read while the service initialises.
    talents.save.activated = {
        {"ScoreMultiplierTalent_A", true}, {"FreeRevivalPerk_C", true}, {"RetiredTalent_X", true}};
    talents.Service();
    EXPECT_TRUE(score.active());
    EXPECT_FALSE(coins.active());
    EXPECT_TRUE(revive.active());
    ASSERT_EQ(ActiveEffects(), 2u);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_FLOAT_EQ((talents.bonusEffects->GetAccumulativeEffect<PermanentScoreMultiplierBonusEffect, float>()), 0.1f);
    EXPECT_EQ((talents.bonusEffects->GetAccumulativeEffect<FreeReviveBonusEffect, int>()), 1);
    EXPECT_EQ(talents.save.writes, 0) << "initialising writes nothing";
    EXPECT_TRUE(talents.save.activated.at("RetiredTalent_X")) << "an id no asset has stays";
}

// A call that changes nothing adds no second effect and no write, so two calls each way make two
// writes in all. Switching off stores false and does not erase the id.
TEST_F(TalentsTest, TogglesSwitchOnceAndKeepTheirIdWithFalse) {
    auto& score = talents.AddTalent<ScoreMultiplierTalent>("A", 0.1f, 1);
    talents.Service();
    score.Activate();
    score.Activate();
    EXPECT_EQ(ActiveEffects(), 1u) << "activated twice";
    EXPECT_EQ(talents.save.writes, 1);
    score.Deactivate();
    score.Deactivate();
    EXPECT_EQ(ActiveEffects(), 0u);
    EXPECT_EQ(talents.save.writes, 2);
    // Asserted first, because at() on the next line throws when the key is missing.
    ASSERT_TRUE(talents.save.activated.contains("ScoreMultiplierTalent_A"));
    EXPECT_FALSE(talents.save.activated.at("ScoreMultiplierTalent_A"));
}

// The journal must hold exactly one pair of points and active talents for each points write. The
// activations before it log nothing. Of the four assets added, three are on, but only one of those
// is a talent, hence the 1 in each pair.
TEST_F(TalentsTest, EveryPointsWriteLogsTheActiveTalentsAndRaisesTheEvent) {
    auto& score = talents.AddTalent<ScoreMultiplierTalent>("A", 0.1f, 1);
    talents.AddTalent<CoinUpgradeTalent>("B", 0.05f);
    auto& revive = talents.AddPerk<FreeRevivalPerk>("C", 1);
    auto& additive = talents.AddPerk<ScoreMultiplierAdditivePerk>("D", 1);
    auto service = talents.Service();
    int raised = 0;
    auto changed = service->talentPointsChanged().Subscribe([&](const ITalentService& sender) {
        EXPECT_EQ(&sender, service.get());
        ++raised;
    });
    score.Activate();
    revive.Activate();
    additive.Activate();
    service->setTalentPoints(3);
    // The same value once more: the setter does not compare with the old value, so a listener must
    // cope with being told of a change that is none.
    service->setTalentPoints(3);
    EXPECT_EQ(talents.save.points, 3);
    EXPECT_EQ(raised, 2) << "also for the value it had";
    EXPECT_EQ(talents.analytics->logged, (std::vector<std::pair<int, int>>{{3, 1}, {3, 1}})) << "perks not counted";
}

// The size is formatted by each kind: a share as a signed percentage, the revival perk's as a
// plain count, the additive perk's as a signed count. A description looks up its text by key and
// puts the size in place of {0}.
TEST_F(TalentsTest, EffectSizesAndDescriptionsWrapTheSizeInTheTags) {
    texts->texts = {{"ScoreDescription", "Score multiplier {0}"}, {"PlainDescription", "No size here"}};
    auto& score = talents.AddTalent<ScoreMultiplierTalent>("A", 0.15f, 1);
    auto& perPoint = talents.AddTalent<ScoreMultiplierPerTalentPointTalent>("B", 0.01f);
    auto& revive = talents.AddPerk<FreeRevivalPerk>("C", 1);
    auto& additive = talents.AddPerk<ScoreMultiplierAdditivePerk>("D", 1);
    auto& air = talents.AddTalent<AirborneScoreMultiplierTalent>("E", 0.2f, 2);
    score._description = "ScoreDescription";
    auto service = talents.Service();

    EXPECT_EQ(perPoint.formattedEffectSize(), "+0%") << "at 0 points";
    // No talent is switched on in this test, so a size can be shown before the talent is active.
    // The per-point talent reads the points at each call: 12 × 0.01 gives +12 %.
    service->setTalentPoints(12);
    EXPECT_EQ(perPoint.formattedEffectSize(), "+12%") << "at 12 points";
    EXPECT_EQ(revive.formattedEffectSize(), "1");
    EXPECT_EQ(additive.formattedEffectSize(), "+1");
    EXPECT_EQ(air.formattedEffectSize(), "+20%");

    const Core::Util::TextStyleTag inlineStyle("InlineBonusEffect");
    // The tags go around the inserted size only and not around the whole text. With an empty list
    // the size is inserted bare.
    const Core::Util::TextTag* tags[] = {&inlineStyle};
    EXPECT_EQ(score.GetDescription(tags), "Score multiplier <style=InlineBonusEffect>+15%</style>");
    EXPECT_EQ(score.GetDescription({}), "Score multiplier +15%");
    // A text without {0} comes back unchanged, even with tags: there is no place to put the size
    // or its wrapping.
    revive._description = "PlainDescription";
    EXPECT_EQ(revive.GetDescription(tags), "No size here");
}

// Recalculating is tied to the switch and not to the call. Two calls each way add one
// recalculation each, from 0 to 1 to 2, and the re-activation from the saved flag adds none
// although the perk ends up on.
TEST_F(TalentsTest, TheMissionRewardPerkRecalculatesOnARealChangeOnly) {
    auto& perk = talents.AddPerk<MissionRewardPerk>("A", 0.25f);
    talents.save.activated["MissionRewardPerk_A"] = true;
    talents.Service();
    EXPECT_TRUE(perk.active());
    EXPECT_EQ(missions->recalculations, 0) << "the start-up re-activation";
    perk.Activate();
    EXPECT_EQ(missions->recalculations, 0) << "already on";
    perk.Deactivate();
    perk.Deactivate();
    EXPECT_EQ(missions->recalculations, 1);
    perk.Activate();
    perk.Activate();
    EXPECT_EQ(missions->recalculations, 2);
}

TEST_F(TalentsTest, BrokenTalentDataFailsWithItsErrors) {
    {
        TalentStandIn twins;
        twins.AddTalent<ScoreMultiplierTalent>("A", 0.1f, 1);
        twins.AddTalent<ScoreMultiplierTalent>("A", 0.2f);
        try {
            twins.Service();
            ADD_FAILURE() << "two talents of one id";
        } catch (const Engine::ArgumentError& error) {
            EXPECT_STREQ(error.what(),
                         "An item with the same key has already been added. Key: ScoreMultiplierTalent_A");
        }
    }
    struct Case {
        std::function<void(TalentStandIn&)> add;
        const char* parameter;
        const char* message;
    };
    const Case cases[] = {
        {[](TalentStandIn& t) {
             // The asset is made by hand because the field at fault has to be set before it is
             // added. AddTalent with a custom id and a value sets nothing else.
             auto talent = std::make_unique<PowerupDurationTalent>();
             talent->_powerup = static_cast<Interactables::PowerupType>(512); // the micro mission
             t.AddTalent(std::move(talent), 1);
         },
         "_powerup", "_powerup should be a duration powerup"},
        {[](TalentStandIn& t) {
             auto talent = std::make_unique<LaneScoreMultiplierTalent>();
             talent->_lane = Run::Character::Lane{3}; // any lane
             t.AddTalent(std::move(talent), 1);
         },
         "_lane", "_lane is not supported"},
        {[](TalentStandIn& t) {
             // A sound perk goes in first, so the error has to come from a later entry. Unlike the
             // talents, the lane perk reports no parameter name, only the general range message.
             t.AddPerk<FreeRevivalPerk>("Fine", 1);
             auto lane = std::make_unique<LaneScoreMultiplierPerk>();
             lane->_lane = Run::Character::Lane{4}; // other
             t.AddPerk(std::move(lane));
         },
         "", "Specified argument was out of the range of valid values."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TalentStandIn broken;
        c.add(broken);
        try {
            // Throwing is the expected path. The failure after this line is reached only if the
            // service accepts the data, and an error of another type escapes the catch and fails
            // the test too.
            broken.Service();
            ADD_FAILURE() << "initialised";
        } catch (const Engine::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.paramName(), c.parameter);
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Problems() looks at the data alone, so no service is made here. Each message names the place by
// tier and index, counted from 0, and sound data gives an empty list.
TEST_F(TalentsTest, TheContentCheckRefusesTalentDataTheServiceWouldFailOn) {
    struct Case {
        const char* name;
        std::function<void(TalentStandIn&)> build;
        std::vector<std::string> problems;
    };
    // The custom id is set because the message quotes the full id, LaneScoreMultiplierTalent_Lane.
    auto lane = [](Run::Character::Lane value) {
        auto talent = std::make_unique<LaneScoreMultiplierTalent>();
        talent->customId = "Lane";
        talent->_lane = value;
        return talent;
    };
    const Case cases[] = {
        {"sound data",
         [](TalentStandIn& t) {
             t.AddTalent<ScoreMultiplierTalent>("A", 0.1f, 1);
             t.AddTalent<CoinUpgradeTalent>("B", 0.05f);
             // Thresholds may repeat but not fall: 1 after 1 is accepted, while 2 after 3 is
             // refused further down.
             t.AddTalent<ScoreMultiplierTalent>("C", 0.1f, 1); // a threshold equal to the one before
             t.AddPerk<FreeRevivalPerk>("A", 1);               // perks and talents apart
         },
         {}},
        {"a talent id twice",
         [](TalentStandIn& t) {
             t.AddTalent<ScoreMultiplierTalent>("A", 0.1f, 1);
             t.AddTalent<ScoreMultiplierTalent>("A", 0.2f, 2);
         },
         {"talentTiers[1]._talents[0]: the id ScoreMultiplierTalent_A is taken by an earlier entry"}},
        {"a perk id twice",
         [](TalentStandIn& t) {
             t.AddPerk<FreeRevivalPerk>("A", 1);
             t.AddPerk<FreeRevivalPerk>("A", 2);
         },
         {"perks[1]: the id FreeRevivalPerk_A is taken by an earlier entry"}},
        {"thresholds down",
         [](TalentStandIn& t) {
             t.AddTalent<ScoreMultiplierTalent>("A", 0.1f, 3);
             t.AddTalent<ScoreMultiplierTalent>("B", 0.1f, 2);
         },
         {"talentTiers[1]._pointsToUnlock (2) is below the tier before it (3)"}},
        {"three talents in a tier",
         [](TalentStandIn& t) {
             // Only the first call gives a threshold and opens a tier. The next two join it, which
             // makes three where two are allowed.
             t.AddTalent<ScoreMultiplierTalent>("A", 0.1f, 1);
             t.AddTalent<ScoreMultiplierTalent>("B", 0.1f);
             t.AddTalent<ScoreMultiplierTalent>("C", 0.1f);
         },
         {"talentTiers[0]._talents holds 3 talents; a tier holds one or two"}},
        {"an empty tier",
         [](TalentStandIn& t) { t.data->talentTiers.emplace_back(); },
         {"talentTiers[0]._talents holds 0 talents; a tier holds one or two"}},
        {"a lane no bonus has",
         [&](TalentStandIn& t) { t.AddTalent(lane(Run::Character::Lane{3}), 1); },
         {"talentTiers[0]._talents[0] (LaneScoreMultiplierTalent_Lane): _lane is not supported (only Left, Center and "
          "Right)"}},
        {"the right lane", [&](TalentStandIn& t) { t.AddTalent(lane(BonusEffectLanes::Right), 1); }, {}},
        {"a powerup without a duration",
         [](TalentStandIn& t) {
             auto talent = std::make_unique<PowerupDurationTalent>();
             talent->customId = "Mission";
             talent->_powerup = static_cast<Interactables::PowerupType>(512);
             t.AddTalent(std::move(talent), 1);
         },
         {"talentTiers[0]._talents[0] (PowerupDurationTalent_Mission): _powerup should be a duration powerup"}},
    };
    for (const Case& c : cases) {
        TalentStandIn data;
        c.build(data);
        // Compares the whole list, so an extra problem fails the case as much as a missing one.
        EXPECT_EQ(data.data->Problems(), c.problems) << c.name;
    }
}

TEST_F(TalentsTest, TiersAreReadByIndexAndTheServiceTakesItsEffectsAlongWithoutAWrite) {
    auto& score = talents.AddTalent<ScoreMultiplierTalent>("A", 0.1f, 1);
    talents.AddTalent<CoinUpgradeTalent>("B", 0.05f, 4);
    // Set before the service exists, so that its start-up switches the talent on and there is an
    // effect to lose at the end.
    talents.save.activated["CoinUpgradeTalent_B"] = true;
    {
        // The block ends this reference before ReleaseService(). With a second owner left, the
        // reset there would not destroy the service and its effect would stay.
        auto service = talents.Service();
        ASSERT_EQ(service->numberOfTalentTiers(), 2);
        EXPECT_EQ(service->GetTalentTier(1).pointsToUnlock(), 4);
        EXPECT_EQ(service->GetTalentTier(0).talents(), std::vector<Talent*>{&score});
        EXPECT_THROW(service->GetTalentTier(2), Engine::IndexOutOfRangeError);
        EXPECT_THROW(service->GetTalentTier(-1), Engine::IndexOutOfRangeError);
        EXPECT_EQ(ActiveEffects(), 1u);
    }
    // Destroying the service takes its effects out of the bonus-effect service but is not a
    // deactivation: the saved flag stays true, so the next start would switch the talent on again.
    talents.ReleaseService();
    EXPECT_EQ(ActiveEffects(), 0u) << "no effect outlives its talent service";
    EXPECT_EQ(talents.save.writes, 0);
    EXPECT_TRUE(talents.save.IsTalentActive("CoinUpgradeTalent_B"));
    EXPECT_THROW(score.Activate(), Engine::InvalidOperationError) << "released";
}

} // namespace
} // namespace Vellgate::Tests
