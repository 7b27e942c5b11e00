// The powerup bonus talents over the real powerup handler: a powerup score
// bonus counts only while its powerup is Active, a duration talent lengthens
// only its own powerup, and the talents name the flags they refuse.

#include "../crew/TalentStandIn.h"
#include "PowerupFixture.h"
#include "crew/PowerupDurationTalent.h"
#include "crew/PowerupScoreMultiplierTalent.h"
#include "crew/ScoreMultiplierBonusEffect.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/InteractablesTypes.h"
#include "interactables/PowerupType.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using Interactables::PowerupOrigin;
using Interactables::PowerupType;

// Joins the talents to the powerups: both sides work on one bonus service and the score talent
// finds the real handler, so a change of a powerup's state is visible in the talents' effects.
struct PowerupTalents {
    PowerupTalents() {
        Interactables::RegisterInteractablesTypes(Engine::TypeRegistry::Default());
        talents.bonusEffects = powerups.bonus;
        powerups.handler->OnRunStarted(nullptr, true);
        // Borrows the handler with a deleter that does nothing; the powerup fixture remains its
        // owner.
        auto handler = std::shared_ptr<Interactables::PowerupHandler>(powerups.handler.get(), [](auto*) {});
        Crew::PowerupScoreMultiplierTalent::InitializeType([handler] { return handler; });
    }
    // The static provider holds a borrowed pointer that would dangle after this fixture, so it is
    // dropped while the handler still exists.
    ~PowerupTalents() { Crew::PowerupScoreMultiplierTalent::ResetTypeForTests(); }
    template <class T>
    T& Add(PowerupType powerup, float fraction) {
        auto talent = std::make_unique<T>();
        talent->customId = "Test";
        talent->_powerup = powerup;
        // The two talent classes name their fraction differently, so the branch is chosen at
        // compile time; an ordinary if would not compile for either class.
        if constexpr (std::is_same_v<T, Crew::PowerupScoreMultiplierTalent>)
            talent->_scoreMultiplierIncreaseFraction = fraction;
        else talent->_durationIncreaseFraction = fraction;
        return talents.AddTalent(std::move(talent), 0);
    }

    // Declared before the talents, so it is destroyed after them and the shared service and
    // handler outlast their users.
    PowerupFixture powerups;
    TalentStandIn talents;
};

TEST(PowerupBonusTalents, AScoreBonusCountsOnlyWhileItsPowerupIsActive) {
    PowerupTalents f;
    auto& talent = f.Add<Crew::PowerupScoreMultiplierTalent>(PowerupType::CoinMagnet, 0.5f);
    // Service initialises the added talents, which is also where a bad flag throws, so it comes
    // before Activate.
    f.talents.Service();
    talent.Activate();
    auto score = [&] {
        return f.talents.bonusEffects->GetAccumulativeEffect<Crew::ScoreMultiplierBonusEffect, float>();
    };
    // The display value leaves out the state check that the accumulated value makes, so the two
    // differ while the magnet is paused: 0.5 against 0.
    auto shown = [&] { return f.talents.bonusEffects->GetDisplayEffect<Crew::ScoreMultiplierBonusEffect, float>(); };
    Interactables::CoinMagnetPowerup& magnet = *f.powerups.set.coinMagnet;
    EXPECT_EQ(score(), 0.0f) << "Inactive";
    magnet.Start(PowerupOrigin::Pickup);
    ASSERT_EQ(magnet.state(), Interactables::Powerup::State::Active);
    EXPECT_FLOAT_EQ(score(), 0.5f) << "Active";
    magnet.Pause();
    EXPECT_EQ(score(), 0.0f) << "Paused";
    EXPECT_FLOAT_EQ(shown(), 0.5f) << "shown whatever the state";
    magnet.Resume();
    magnet.End();
    EXPECT_EQ(score(), 0.0f) << "ended";
    // The effect is still listed after the powerup has ended; the state changes what it
    // contributes, not whether it is registered. The fraction 0.5 is printed as +50%.
    EXPECT_EQ(f.talents.bonusEffects->ActiveBonusEffects()[0]->ToString(),
              "Score multiplier with coinmagnetpowerup: +50%");
}

TEST(PowerupBonusTalents, ADurationTalentLengthensOnlyItsOwnPowerup) {
    PowerupTalents f;
    auto& shield = f.Add<Crew::PowerupDurationTalent>(PowerupType::Shield, 0.25f);
    f.talents.Service();
    shield.Activate();
    // The factor is one plus the talent's fraction: 1 + 0.25 = 1.25. The magnet has no talent and
    // keeps the neutral 1.
    EXPECT_FLOAT_EQ(f.powerups.set.shield->accumulatedDurationBonusEffectFactor(), 1.25f);
    EXPECT_FLOAT_EQ(f.powerups.set.coinMagnet->accumulatedDurationBonusEffectFactor(), 1.0f);
    EXPECT_EQ(shield.bonusEffect()->ToString(), "Powerup Duration - ShieldPowerup: +25%");
}

TEST(PowerupBonusTalents, UnsupportedFlagsFailWithTheirMessages) {
    struct Case {
        bool score;
        PowerupType powerup;
        const char* message;
    };
    // Which flags are refused depends on the talent: Shield fails here for a score talent, yet the
    // duration talent above accepts it.
    const Case cases[] = {
        {true, PowerupType::ScoreBoost, "ScoreBoost is not supported"},
        {true, PowerupType::Shield, "Shield is not supported"},
        {false, PowerupType::MicroMission, "_powerup should be a duration powerup"},
        {false, PowerupType::None, "_powerup should be a duration powerup"},
        {false, static_cast<PowerupType>(3), "_powerup should be a duration powerup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A fresh fixture for each case, so that a refused talent does not remain to fail the next
        // one.
        PowerupTalents f;
        if (c.score) f.Add<Crew::PowerupScoreMultiplierTalent>(c.powerup, 0.1f);
        else f.Add<Crew::PowerupDurationTalent>(c.powerup, 0.1f);
        // The data check reports the problem without throwing, before Service runs into it.
        EXPECT_TRUE(f.talents.data->Problems().size() == 1) << "the content check says so too";
        try {
            f.talents.Service();
            ADD_FAILURE() << "initialised";
        } catch (const Engine::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.paramName(), "_powerup");
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
} // namespace Vellgate::Tests
