// The bonus-effect fold over one table of cases: nothing active gives 0 for
// every kind; kinds add up; a base kind sees all its kinds, a lane or a
// closed powerup kind only its own; the conditional kinds read the run and
// the powerup at the moment of the fold, their display values the whole
// fraction; the per-point kinds read the live talent points. Then the
// capped stumble time, the shield's coin collection, every kind's text form
// and a fold that allocates nothing.

#include "CrewServices.h"
#include "TalentStandIn.h"
#include "allocation/AllocationCounter.h"
#include "crew/AccelerationIncreaseBonusEffect.h"
#include "crew/AirborneScoreMultiplierBonusEffect.h"
#include "crew/AllPowerupsDurationBonusEffect.h"
#include "crew/BonusEffectService.h"
#include "crew/CenterLaneScoreMultiplierBonusEffect.h"
#include "crew/CoinBagMultiplierBonusEffect.h"
#include "crew/CoinMultiplierPerTalentPointBonusEffect.h"
#include "crew/CoinUpgradeBonusEffect.h"
#include "crew/DoublePowerupBonusEffect.h"
#include "crew/DoubleTokenChanceBonusEffect.h"
#include "crew/DroneRideExtraLifeBonusEffect.h"
#include "crew/FreeReviveBonusEffect.h"
#include "crew/IBonusEffectPowerup.h"
#include "crew/IBonusEffectPowerups.h"
#include "crew/IBonusEffectRun.h"
#include "crew/LeftLaneScoreMultiplierBonusEffect.h"
#include "crew/MilestoneVaultUpgradeBonusEffect.h"
#include "crew/MissionRewardBonusEffect.h"
#include "crew/PermanentScoreMultiplierBonusEffect.h"
#include "crew/PowerupDurationBonusEffect.h"
#include "crew/PowerupScoreMultiplierBonusEffect.h"
#include "crew/PunchScoreIncreaseBonusEffect.h"
#include "crew/QuestRewardBonusEffect.h"
#include "crew/ReduceStumbleTimeBonusEffect.h"
#include "crew/RightLaneScoreMultiplierBonusEffect.h"
#include "crew/ScoreMultiplierAdditiveBonusEffect.h"
#include "crew/ScoreMultiplierPerTalentPointBonusEffect.h"
#include "crew/SeasonPassXpMultiplierPerTalentPointBonusEffect.h"
#include "crew/ShieldCoinCollection.h"
#include "crew/ShieldCoinCollectionBonusEffect.h"
#include "crew/SpeedSuitExtraLifeBonusEffect.h"
#include "crew/SpeedSuitScoreMultiplierIncreaseBonusEffect.h"
#include "crew/TalentTier.h"
#include "crew/VaultRewardBonusEffect.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using namespace Crew;
using Interactables::CoinMagnetPowerup;
using Interactables::ShieldPowerup;

// The run as a test sets it: none (the menu), or a runner grounded or not
// in one lane.
class ScriptedRun final : public IBonusEffectRun {
public:
    // Without a run the answer is false whatever the other two fields say, so a test can leave
    // them set while it stands in the menu.
    bool IsRunnerAirborne() const override { return inRun && !grounded; }
    bool IsRunnerInLane(Run::Character::Lane current) const override { return inRun && lane == current; }
    bool inRun = false;
    bool grounded = true;
    Run::Character::Lane lane = BonusEffectLanes::Center;
};

class ScriptedPowerup final : public IBonusEffectPowerup {
public:
    // Paused counts as not active, the same as Inactive.
    bool isActive() const override { return state == 1; }
    const std::string& lowerCaseName() const override { return name; }
    int state = 0; // Inactive 0, Active 1, Paused 2
    std::string name = "coinmagnetpowerup";
};

class ScriptedPowerups final : public IBonusEffectPowerups {
public:
    // Knows one powerup and answers null for any other class name; the test with the drone ride
    // relies on that null.
    const IBonusEffectPowerup* FindBonusEffectPowerup(std::string_view className) const override {
        return className == "CoinMagnetPowerup" ? &magnet : nullptr;
    }
    ScriptedPowerup magnet;
};

// Owns the effects, while the service under test lists them by address. Helpers activate an effect
// and read the score sum in its counted and its shown form.
class BonusEffectsTest : public ::testing::Test {
protected:
    BonusEffectsTest() {
        // The source of the run belongs to the effect type and not to one effect, so it is set
        // before any effect is built. The function returns the member at each call, so changes to
        // the run are seen at the next fold.
        AirborneScoreMultiplierBonusEffect::InitializeType([this] { return run; });
        LaneScoreMultiplierBonusEffect::InitializeType([this] { return run; });
    }
    ~BonusEffectsTest() override {
        // The service holds plain pointers, and the owned list is destroyed before the service
        // because it is declared after it. Taking the effects out here keeps the service from
        // pointing at destroyed ones.
        for (const auto& effect : owned)
            service.DeactivateEffect(*effect);
        // The functions set in the constructor hold this fixture's address and would otherwise
        // outlive it into the next test.
        AirborneScoreMultiplierBonusEffect::ResetTypeForTests();
        LaneScoreMultiplierBonusEffect::ResetTypeForTests();
    }
    template <class T, class... Args>
    T& Activate(Args&&... args) {
        // Each effect has its own allocation, so neither the returned reference nor the service's
        // pointer changes when the list grows.
        owned.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        service.ActivateEffect(*owned.back());
        return static_cast<T&>(*owned.back());
    }
    // The sum that counts at this moment: conditional effects whose condition fails add 0 to it.
    float Score() const { return service.GetAccumulativeEffect<ScoreMultiplierBonusEffect, float>(); }
    // The sum a player is shown: conditional effects add their whole fraction whether or not the
    // condition holds.
    float ScoreShown() const { return service.GetDisplayEffect<ScoreMultiplierBonusEffect, float>(); }

    std::shared_ptr<ScriptedRun> run = std::make_shared<ScriptedRun>();
    std::shared_ptr<ScriptedPowerups> powerups = std::make_shared<ScriptedPowerups>();
    TalentStandIn talents;
    BonusEffectService service;
    std::vector<std::unique_ptr<IBonusEffect>> owned;
};

// Sums one kind both ways; with nothing active both are the zero.
template <class TEffect>
void ExpectNothing(const IBonusEffectService& service, const char* name) {
    using V = typename TEffect::ValueType;
    // The zero is that of the kind's own value type, so kinds counted in whole numbers and kinds
    // with fractions go through the same check.
    EXPECT_EQ((service.GetAccumulativeEffect<TEffect, V>()), V{}) << name;
    EXPECT_EQ((service.GetDisplayEffect<TEffect, V>()), V{}) << name;
    // A sum of 0 does not prove that nothing is active, as a conditional effect may be active and
    // add 0. This asks for it directly.
    EXPECT_FALSE(service.IsEffectActive<TEffect>()) << name;
}

TEST_F(BonusEffectsTest, NothingActiveFoldsToZeroForEveryKind) {
// Names the kind once and uses it both as the type and as the text shown on failure. The variadic
// form would also accept a type with a comma in it.
#define VG_NOTHING(...) ExpectNothing<__VA_ARGS__>(service, #__VA_ARGS__)
    VG_NOTHING(ScoreMultiplierBonusEffect);
    VG_NOTHING(PermanentScoreMultiplierBonusEffect);
    VG_NOTHING(ScoreMultiplierPerTalentPointBonusEffect);
    VG_NOTHING(AirborneScoreMultiplierBonusEffect);
    VG_NOTHING(LaneScoreMultiplierBonusEffect);
    VG_NOTHING(LeftLaneScoreMultiplierBonusEffect);
    VG_NOTHING(CenterLaneScoreMultiplierBonusEffect);
    VG_NOTHING(RightLaneScoreMultiplierBonusEffect);
    VG_NOTHING(PowerupScoreMultiplierBonusEffect<CoinMagnetPowerup>);
    VG_NOTHING(ScoreMultiplierAdditiveBonusEffect);
    VG_NOTHING(CoinMultiplierBonusEffect);
    VG_NOTHING(CoinMultiplierPerTalentPointBonusEffect);
    VG_NOTHING(CoinBagMultiplierBonusEffect);
    VG_NOTHING(CoinUpgradeBonusEffect);
    VG_NOTHING(DoublePowerupBonusEffect);
    VG_NOTHING(DoubleTokenChanceBonusEffect);
    VG_NOTHING(PowerupDurationBonusEffect<>);
    VG_NOTHING(PowerupDurationBonusEffect<ShieldPowerup>);
    VG_NOTHING(AllPowerupsDurationBonusEffect);
    VG_NOTHING(ShieldCoinCollectionBonusEffect);
    VG_NOTHING(ReduceStumbleTimeBonusEffect);
    VG_NOTHING(AccelerationIncreaseBonusEffect);
    VG_NOTHING(PunchScoreIncreaseBonusEffect);
    VG_NOTHING(FreeReviveBonusEffect);
    VG_NOTHING(DroneRideExtraLifeBonusEffect);
    VG_NOTHING(SpeedSuitExtraLifeBonusEffect);
    VG_NOTHING(SpeedSuitScoreMultiplierIncreaseBonusEffect);
    VG_NOTHING(SeasonPassXpMultiplierBonusEffect);
    VG_NOTHING(SeasonPassXpMultiplierPerTalentPointBonusEffect);
    VG_NOTHING(QuestRewardBonusEffect);
    VG_NOTHING(MissionRewardBonusEffect);
    VG_NOTHING(VaultRewardBonusEffect);
    VG_NOTHING(MilestoneVaultUpgradeBonusEffect);
#undef VG_NOTHING
}

TEST_F(BonusEffectsTest, KindsAddUpAndABaseKindSeesAllItsKindsButNoOthers) {
    Activate<PermanentScoreMultiplierBonusEffect>(0.1f, "ScoreMultiplierTalent_A");
    Activate<PermanentScoreMultiplierBonusEffect>(0.05f, "ScoreMultiplierPerk_B");
    EXPECT_FLOAT_EQ(Score(), 0.15f) << "two score effects of 0.1 and 0.05";

    // The setup makes every condition but the right lane's hold: 10 points at 0.01 give 0.1, the
    // runner is in the air over the left lane, and the magnet is active.
    talents.save.points = 10;
    run->inRun = true;
    run->grounded = false;
    run->lane = BonusEffectLanes::Left;
    powerups->magnet.state = 1;
    Activate<ScoreMultiplierPerTalentPointBonusEffect>(0.01f, *talents.Service(), "PerPoint");
    Activate<AirborneScoreMultiplierBonusEffect>(0.2f, "Airborne");
    Activate<LeftLaneScoreMultiplierBonusEffect>(0.3f, "Left");
    Activate<RightLaneScoreMultiplierBonusEffect>(0.4f, "Right");
    Activate<PowerupScoreMultiplierBonusEffect<CoinMagnetPowerup>>(0.5f, powerups, "Magnet");
    // These two durations and the coin upgrade are not score effects. They are here to show that
    // the score sums leave them out.
    Activate<PowerupDurationBonusEffect<ShieldPowerup>>(0.25f, "Shield");
    Activate<PowerupDurationBonusEffect<CoinMagnetPowerup>>(0.75f, "MagnetDuration");
    Activate<CoinUpgradeBonusEffect>(0.05f, "Coins");

    // The parts add up to 1.25; the right lane adds nothing, as the runner is in the left one.
    EXPECT_FLOAT_EQ(Score(), 0.15f + 0.1f + 0.2f + 0.3f + 0.5f) << "permanent, per point, airborne, lane, powerup";
    // The same sum plus the right lane's 0.4, so 1.65.
    EXPECT_FLOAT_EQ(ScoreShown(), 0.15f + 0.1f + 0.2f + 0.3f + 0.4f + 0.5f) << "the right lane shows, not counts";
    EXPECT_FLOAT_EQ((service.GetAccumulativeEffect<LeftLaneScoreMultiplierBonusEffect, float>()), 0.3f);
    // The common lane kind sees left and right: 0.3 for the lane the runner is in and 0 for the
    // other.
    EXPECT_FLOAT_EQ((service.GetAccumulativeEffect<LaneScoreMultiplierBonusEffect, float>()), 0.3f);
    EXPECT_FLOAT_EQ((service.GetAccumulativeEffect<PowerupDurationBonusEffect<ShieldPowerup>, float>()), 0.25f);
    // With no powerup named, the kind is the base of all the single ones: 0.25 for the shield and
    // 0.75 for the magnet.
    EXPECT_FLOAT_EQ((service.GetAccumulativeEffect<PowerupDurationBonusEffect<>, float>()), 1.0f);
    EXPECT_FLOAT_EQ((service.GetAccumulativeEffect<CoinUpgradeBonusEffect, float>()), 0.05f);
    // The bonus for all powerups is a kind of its own. It does not collect the durations of single
    // powerups, so it stays 0.
    EXPECT_EQ((service.GetAccumulativeEffect<AllPowerupsDurationBonusEffect, float>()), 0.0f);
    std::vector<std::string> names;
    for (const IBonusEffect* effect : service.ActiveBonusEffects())
        names.push_back(effect->analyticsName());
    EXPECT_EQ(names,
              (std::vector<std::string>{"ScoreMultiplierTalent_A", "ScoreMultiplierPerk_B", "PerPoint", "Airborne",
                                        "Left", "Right", "Magnet", "Shield", "MagnetDuration", "Coins"}))
        << "activation order";
}

TEST_F(BonusEffectsTest, ConditionalKindsCountOnlyWhileTheirConditionHoldsAndShowTheWholeFraction) {
    // One state of the run and the powerup, followed by what each of the three effects should add
    // in it.
    struct Case {
        const char* name;
        bool inRun, grounded;
        Run::Character::Lane lane;
        int powerupState;
        float airborne, left, powerup;
    };
    const auto Left = BonusEffectLanes::Left;
    const auto Center = BonusEffectLanes::Center;
    // The menu row puts the lane on Left and the powerup on Active: the lane effect needs a run
    // and adds 0, while the powerup effect asks just its powerup and adds 0.5.
    const Case cases[] = {
        {"the menu: no run", false, true, Left, 1, 0.0f, 0.0f, 0.5f},
        {"on the ground in the centre lane", true, true, Center, 0, 0.0f, 0.0f, 0.0f},
        {"in a jump over the left lane", true, false, Left, 0, 0.2f, 0.1f, 0.0f},
        {"the powerup Active", true, true, Center, 1, 0.0f, 0.0f, 0.5f},
        {"the powerup Paused", true, true, Center, 2, 0.0f, 0.0f, 0.0f},
    };
    // Activated once for all cases. The loop changes nothing but the run and the powerup, so a
    // differing result shows that the conditions are read at each fold.
    auto& airborne = Activate<AirborneScoreMultiplierBonusEffect>(0.2f, "Airborne");
    auto& left = Activate<LeftLaneScoreMultiplierBonusEffect>(0.1f, "Left");
    auto& magnet = Activate<PowerupScoreMultiplierBonusEffect<CoinMagnetPowerup>>(0.5f, powerups, "Magnet");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run->inRun = c.inRun;
        run->grounded = c.grounded;
        run->lane = c.lane;
        powerups->magnet.state = c.powerupState;
        // Starting from 0 isolates what this one effect adds, before the service's sum is checked.
        // In the jump over the left lane that is 0.2 and 0.1, together 0.3.
        EXPECT_FLOAT_EQ(airborne.AccumulatedWith(0.0f), c.airborne);
        EXPECT_FLOAT_EQ(left.AccumulatedWith(0.0f), c.left);
        EXPECT_FLOAT_EQ(magnet.AccumulatedWith(0.0f), c.powerup);
        EXPECT_FLOAT_EQ(Score(), c.airborne + c.left + c.powerup);
        // The shown sum is 0.8 in each case, even where nothing counts.
        EXPECT_FLOAT_EQ(ScoreShown(), 0.2f + 0.1f + 0.5f);
        EXPECT_TRUE(service.IsEffectActive<ScoreMultiplierBonusEffect>()) << "active even while it adds nothing";
    }
}

TEST_F(BonusEffectsTest, APerPointKindFollowsTheLivePoints) {
    auto& perPoint = Activate<ScoreMultiplierPerTalentPointBonusEffect>(0.01f, *talents.Service(), "PerPoint");
    // The effect is active here but has nothing to multiply: 0 points at 0.01.
    EXPECT_EQ(Score(), 0.0f) << "0 points";
    EXPECT_EQ(ScoreShown(), 0.0f);
    // Changes the points after the activation. A value computed when the effect was switched on
    // would stay at 0; read at the fold, 12 points at 0.01 give 0.12.
    talents.Service()->setTalentPoints(12);
    EXPECT_FLOAT_EQ(Score(), 0.12f) << "without being switched again";
    EXPECT_FLOAT_EQ(ScoreShown(), 0.12f);
    // The text follows the live points too, not the 1% per point the effect was built with.
    EXPECT_EQ(perPoint.ToString(), "Score multiplier bonus: +12% (Increases with talents)");
}

TEST_F(BonusEffectsTest, DeactivationRemovesTheFirstOccurrenceAndIgnoresAnAbsentEffect) {
    // Locals, not owned by the fixture, so the test has to deactivate them itself before they are
    // destroyed.
    PermanentScoreMultiplierBonusEffect a(0.1f, "A"), b(0.2f, "B");
    service.ActivateEffect(a);
    service.ActivateEffect(b);
    // The same effect may be active twice. The list is now A, B, A, and one deactivation takes the
    // front A, leaving B, A.
    service.ActivateEffect(a);
    service.DeactivateEffect(a);
    ASSERT_EQ(service.ActiveBonusEffects().size(), 2u);
    EXPECT_EQ(service.ActiveBonusEffects()[0], &b);
    EXPECT_EQ(service.ActiveBonusEffects()[1], &a);
    PermanentScoreMultiplierBonusEffect absent(0.5f, "C");
    // Not in the list, so nothing happens; the two calls after it then take out the remaining A
    // and B.
    service.DeactivateEffect(absent);
    service.DeactivateEffect(a);
    service.DeactivateEffect(b);
    EXPECT_TRUE(service.ActiveBonusEffects().empty());
}

TEST_F(BonusEffectsTest, APowerupScoreKindNeedsItsPowerupInTheHandler) {
    try {
        // The constructor looks its powerup up by class name, and the scripted handler answers
        // null for this one. The effect is refused when built, not at its first fold.
        PowerupScoreMultiplierBonusEffect<Interactables::DroneRidePowerup> effect(0.1f, powerups, "Drone");
        FAIL() << "built without its powerup";
    } catch (const Engine::TypeAccessError& error) {
        // The name in the message is the bare class name without its namespace, the same form the
        // lookup uses.
        EXPECT_STREQ(error.what(), "No powerup of type: DroneRidePowerup");
    }
}

TEST_F(BonusEffectsTest, TheStumbleTimeIsShortenedByTheReductionsUpToTheCap) {
    // The expected time is 2 s times one minus the smaller of the summed reductions and the cap.
    // With 0.3 it is 2 x 0.7 = 1.4.
    struct Case {
        float cap;
        std::vector<float> reductions;
        float time;
    };
    const Case cases[] = {
        {0.5f, {}, 2.0f},
        {0.5f, {0.3f}, 1.4f},
        {0.5f, {0.2f, 0.3f}, 1.0f}, // exactly the cap
        {0.5f, {0.3f, 0.4f}, 1.0f}, // 0.7 above the cap 0.5: half the time
    };
    for (const Case& c : cases) {
        // A service for each case, so the reductions of one case do not add to those of the next.
        BonusEffectService stumble;
        std::vector<std::unique_ptr<ReduceStumbleTimeBonusEffect>> effects;
        for (float r : c.reductions) {
            // Held by pointer because the service keeps the address while the vector grows with
            // the second reduction.
            effects.push_back(std::make_unique<ReduceStumbleTimeBonusEffect>(r, "Stumble"));
            stumble.ActivateEffect(*effects.back());
        }
        EXPECT_FLOAT_EQ(ReduceStumbleTimeBonusEffect::GetStumbleTime(&stumble, 2.0f, c.cap), c.time);
        for (const auto& effect : effects)
            stumble.DeactivateEffect(*effect);
    }
    // Without a service there are no reductions, and the time comes back unchanged.
    EXPECT_FLOAT_EQ(ReduceStumbleTimeBonusEffect::GetStumbleTime(nullptr, 2.0f, 0.5f), 2.0f) << "no service";
}

TEST(ShieldCoinCollection, ShowsActiveSecondsTimesTheRateHalfToEvenAndPaysOutByItsEventOnly) {
    CrewServices services; // the crew's wallet, as a journal
    // Three coins per active second.
    ShieldCoinCollection collection(3.0f);
    std::vector<int> shown, paid;
    auto changed = collection.onCollectedAmountChanged().Subscribe([&](int amount) { shown.push_back(amount); });
    auto payout = collection.onPayout().Subscribe([&](int amount) { paid.push_back(amount); });
    collection.OnUpdate(0.5f);
    EXPECT_EQ(collection.amount(), 2) << "1.5 coins show the even 2";
    // The total is 0.75 s, so 2.25 coins. The amount comes from the summed time, not from the
    // rounded number: adding 0.75 coins to the shown 2 would give 2.75 and show 3 too early.
    collection.OnUpdate(0.25f);
    EXPECT_EQ(collection.amount(), 2) << "2.25";
    collection.OnUpdate(0.25f);
    EXPECT_EQ(collection.amount(), 3) << "after 1 s";
    // Three updates but two events, as the middle one left the shown amount at 2.
    EXPECT_EQ(shown, (std::vector<int>{2, 3}));
    collection.Payout();
    // One event, carrying the shown whole number.
    EXPECT_EQ(paid, std::vector<int>{3});
    EXPECT_TRUE(services.journal.empty()) << "the payout's subscriber pays, not the collection";

    // 1.5 rounds to 2 under half-up as well as half-to-even. 2.5 tells them apart, as half-up
    // would give 3.
    ShieldCoinCollection half(5.0f);
    half.OnUpdate(0.5f);
    EXPECT_EQ(half.amount(), 2) << "2.5 coins show the even 2";
}

TEST_F(BonusEffectsTest, EveryKindWritesItsTextFormWithEnglishPercentages) {
    // 12 points at 0.01 each explain the 12% in the three rows for effects that grow with talents.
    talents.save.points = 12;
    // No run is going on and the powerup is inactive, so the conditional effects would add nothing
    // now. Their texts still name the full percentage.
    run->inRun = false;
    struct Case {
        // A function and not a finished string, so the effect is built, read and destroyed when
        // the loop reaches its row.
        std::function<std::string()> text;
        const char* expected;
    };
    // The effect passed in is a temporary that lives until the call's full expression ends. The
    // text is returned by value and does not depend on it.
    auto text = [](const IBonusEffect& effect) { return effect.ToString(); };
    const Case cases[] = {
        {[&] { return text(ScoreMultiplierBonusEffect(0.15f, "x")); }, "Score multiplier: +15%"},
        {[&] { return text(PermanentScoreMultiplierBonusEffect(0.1f, "x")); }, "Score multiplier: +10%"},
        {[&] { return text(ScoreMultiplierPerTalentPointBonusEffect(0.01f, *talents.Service(), "x")); },
         "Score multiplier bonus: +12% (Increases with talents)"},
        {[&] { return text(AirborneScoreMultiplierBonusEffect(0.2f, "x")); },
         "Score multiplier while in the air: +20%"},
        {[&] { return text(LeftLaneScoreMultiplierBonusEffect(0.1f, "x")); }, "Score multiplier when in Left: +10%"},
        {[&] { return text(CenterLaneScoreMultiplierBonusEffect(0.1f, "x")); },
         "Score multiplier when in Center: +10%"},
        {[&] { return text(RightLaneScoreMultiplierBonusEffect(0.1f, "x")); }, "Score multiplier when in Right: +10%"},
        {[&] { return text(PowerupScoreMultiplierBonusEffect<CoinMagnetPowerup>(0.3f, powerups, "x")); },
         "Score multiplier with coinmagnetpowerup: +30%"},
        {[&] { return text(ScoreMultiplierAdditiveBonusEffect(1, "x")); }, "Score multiplier: +1"},
        {[&] { return text(CoinMultiplierBonusEffect(0.05f, "x")); },
         "Coin multiplier bonus: +5% (Increases with talents)"},
        {[&] { return text(CoinMultiplierPerTalentPointBonusEffect(0.01f, *talents.Service(), "x")); },
         "Coin multiplier bonus: +12% (Increases with talents)"},
        {[&] { return text(CoinBagMultiplierBonusEffect(0.5f, "x")); }, "Coin bag multiplier: +50%"},
        {[&] { return text(CoinUpgradeBonusEffect(0.05f, "x")); }, "Chance to upgrade coins in run: +5%"},
        {[&] { return text(DoublePowerupBonusEffect(0.1f, "x")); }, "Chance to get double powerups: +10%"},
        {[&] { return text(DoubleTokenChanceBonusEffect(0.25f, "x")); }, "Chance for double token: +25%"},
        {[&] { return text(PowerupDurationBonusEffect<ShieldPowerup>(0.2f, "x")); },
         "Powerup Duration - ShieldPowerup: +20%"},
        {[&] { return text(AllPowerupsDurationBonusEffect(0.1f, "x")); }, "Duration for all powerups: +10%"},
        {[&] { return text(ShieldCoinCollectionBonusEffect(3.0f, "x")); },
         "Gain +3 coins per second while shield is active"},
        {[&] { return text(ReduceStumbleTimeBonusEffect(0.3f, "x")); }, "Stumble time: -30%"},
        {[&] { return text(AccelerationIncreaseBonusEffect(0.2f, "x")); }, "Acceleration in run: +20%"},
        {[&] { return text(PunchScoreIncreaseBonusEffect(0.5f, "x")); }, "Punching score increase: +50%"},
        {[&] { return text(FreeReviveBonusEffect(1, "x")); }, "Free revives: +1"},
        {[&] { return text(DroneRideExtraLifeBonusEffect(2, "x")); }, "Drone Ride Extra Lives: +2"},
        {[&] { return text(SpeedSuitExtraLifeBonusEffect(1, "x")); }, "Speed Suit Extra Lives: +1"},
        {[&] { return text(SpeedSuitScoreMultiplierIncreaseBonusEffect(0.25f, "x")); },
         "Spawn +1 multipliers 25% faster while speed juice is active"},
        {[&] { return text(SeasonPassXpMultiplierBonusEffect(0.1f, "x")); }, "XP multiplier bonus: +10%"},
        {[&] { return text(SeasonPassXpMultiplierPerTalentPointBonusEffect(0.01f, *talents.Service(), "x")); },
         "XP multiplier bonus: +12% (Increases with talents)"},
        {[&] { return text(QuestRewardBonusEffect(0.25f, "x")); }, "Quest Reward: +25%"},
        {[&] { return text(MissionRewardBonusEffect(0.25f, "x")); }, "Mission rewards: +25%"},
        {[&] { return text(VaultRewardBonusEffect(0.3f, "x")); }, "Vault rewards: +30%"},
        {[&] { return text(MilestoneVaultUpgradeBonusEffect(0.05f, "x")); },
         "Chance to upgrade vaults received at milestones: 5%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text(), c.expected);
}

// Mixes effects that count, effects whose condition fails and one of another kind, so the fold
// meets each sort while allocations are counted.
TEST_F(BonusEffectsTest, AFoldOfARunStepAllocatesNothing) {
    run->inRun = true;
    talents.save.points = 7;
    Activate<PermanentScoreMultiplierBonusEffect>(0.1f, "A");
    Activate<ScoreMultiplierPerTalentPointBonusEffect>(0.01f, *talents.Service(), "B");
    Activate<AirborneScoreMultiplierBonusEffect>(0.2f, "C");
    Activate<LeftLaneScoreMultiplierBonusEffect>(0.1f, "D");
    Activate<PowerupScoreMultiplierBonusEffect<CoinMagnetPowerup>>(0.5f, powerups, "E");
    Activate<CoinUpgradeBonusEffect>(0.05f, "F");
    float sum = 0.0f;
    // Read after the activations, because building and listing the effects allocates.
    const long long before = Testing::AllocationCount();
    for (int step = 0; step < 100; ++step) {
        // On the ground at even steps and in the air at odd ones, so the airborne condition
        // changes from fold to fold.
        run->grounded = step % 2 == 0;
        // The score is asked together with kinds that have no active effect, so folds that find
        // nothing are measured too.
        sum += Score() + service.GetAccumulativeEffect<PowerupDurationBonusEffect<CoinMagnetPowerup>, float>() +
               service.GetAccumulativeEffect<AllPowerupsDurationBonusEffect, float>() +
               static_cast<float>(service.GetAccumulativeEffect<ScoreMultiplierAdditiveBonusEffect, int>()) +
               (service.IsEffectActive<MissionRewardBonusEffect>() ? 1.0f : 0.0f);
    }
    EXPECT_EQ(Testing::AllocationCount(), before);
    // Uses the result, so the folds cannot be skipped as unused work. An even step gives 0.1 +
    // 0.07 = 0.17 and an odd one 0.2 more, about 27 over the hundred steps.
    EXPECT_GT(sum, 0.0f);
}

} // namespace
} // namespace Vellgate::Tests
