// The meta score multiplier: tokens to levels, one event per call, the
// bonus effect on top, and the guards against caps of 0 and negative
// counts.

#include "run/MultiplierService.h"

#include "BonusEffectSizes.h"
#include "MemorySaveGame.h"
#include "analytics/IMultiplierAnalytics.h"
#include "core/logging/Log.h"
#include "crew/IBonusEffectService.h"
#include "crew/ScoreMultiplierAdditiveBonusEffect.h"
#include "economy/Loot.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "run/MultiplierChangedEventArgs.h"
#include "run/MultiplierParameters.h"
#include "run/MultiplierSnapshot.h"
#include "run/MultiplierTokenLootParameters.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using Run::MultiplierParameters;
using Run::MultiplierService;

// Keeps each reported level in order, so a test sees how often the service reported as well as the
// last value. The base needs its full name, since Analytics alone already means this class here.
class Analytics final : public Vellgate::Analytics::IMultiplierAnalytics {
public:
    void OnMultiplierChanged(float newMultiplier) override { levels.push_back(newMultiplier); }
    std::vector<float> levels;
};

class MultiplierServiceTest : public ::testing::Test {
protected:
    // These numbers give 10 + 5 × level tokens for the next level, at most 100, and the worked
    // counts in the tests rest on them. A test that wants others imports again.
    MultiplierServiceTest() {
        parameters->Import(10.0f, 5.0f, 10, 100);
        Engine::Console::setEcho(false);
    }
    // The console's echo setting is static and outlives the fixture, so it is put back after each
    // test.
    ~MultiplierServiceTest() override { Engine::Console::Reset(); }

    // Call it after the save and parameters are prepared, because the service adjusts the saved
    // level while it is built. The subscription comes after construction, so a level gained there
    // never reaches events.
    MultiplierService& Make() {
        service = std::make_unique<MultiplierService>(save, parameters, analytics, effects);
        subscription = service->multiplierChanged().Subscribe(
            [this](const Run::IMultiplierService&, const Run::MultiplierChangedEventArgs& e) {
                events.push_back(e.multiplier);
            });
        return *service;
    }

    std::shared_ptr<MemorySaveGame> save = std::make_shared<MemorySaveGame>();
    std::shared_ptr<MultiplierParameters> parameters = std::make_shared<MultiplierParameters>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    // Declared before effects, whose initializer reads bonus.service; members are initialized in
    // the order they are declared.
    TestSupport::BonusEffectSizes bonus;
    std::shared_ptr<Crew::IBonusEffectService> effects = bonus.service;
    std::unique_ptr<MultiplierService> service;
    // Declared after service so that it is destroyed first, while the service it listens to still
    // exists.
    Engine::Subscription subscription;
    std::vector<float> events;
};

// Level 1 needs 10 + 5 = 15 and level 2 needs 20. Level 30 would need 160 and is held at 100.
TEST_F(MultiplierServiceTest, TokensNeededFollowStartIncreaseAndCaps) {
    EXPECT_EQ(parameters->GetTokensToAdvance(1), 15);
    EXPECT_EQ(parameters->GetTokensToAdvance(2), 20);
    EXPECT_EQ(parameters->GetTokensToAdvance(0), 10);
    EXPECT_EQ(parameters->GetTokensToAdvance(30), 100);
    parameters->Import(0.5f, 2.0f, 0, 100); // 2.5 and 4.5 round to even
    EXPECT_EQ(parameters->GetTokensToAdvance(1), 2);
    EXPECT_EQ(parameters->GetTokensToAdvance(2), 4);
}

// From level 1, 40 tokens pay 15 and then 20, which leaves 5 at level 3. The events list has to
// hold 3 alone, without a 2 for the level passed on the way.
TEST_F(MultiplierServiceTest, SeveralLevelsInOneCallRaiseOneEvent) {
    auto& s = Make();
    ASSERT_EQ(s.scoreMultiplierCharacters(), 1);
    s.AddScoreMultiplierTokens(40);
    EXPECT_EQ(s.scoreMultiplierCharacters(), 3);
    EXPECT_EQ(s.scoreMultiplierTokens(), 5);
    EXPECT_EQ(events, std::vector<float>{3.0f});
    EXPECT_EQ(analytics->levels, std::vector<float>{3.0f});
    EXPECT_EQ(s.scoreMultiplierTokensForNextLevel(), 25);
}

TEST_F(MultiplierServiceTest, ExactAndShortCounts) {
    auto& s = Make();
    s.AddScoreMultiplierTokens(10);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(s.scoreMultiplierTokens(), 10);
    s.AddScoreMultiplierTokens(5); // exactly the missing tokens
    EXPECT_EQ(s.scoreMultiplierCharacters(), 2);
    EXPECT_EQ(s.scoreMultiplierTokens(), 0);
    EXPECT_EQ(events, std::vector<float>{2.0f});
}

TEST_F(MultiplierServiceTest, StartRaisesASavedLevelOfZeroAndLevelsAFullBar) {
    save->multiplier().setScoreMultiplier(0);
    save->multiplier().setScoreMultiplierTokens(0);
    EXPECT_EQ(Make().scoreMultiplierCharacters(), 1);

    // The save is changed behind the first service's back, and only a newly built one looks at it:
    // 17 - 15 gives level 2 with 2 tokens over.
    save->multiplier().setScoreMultiplier(1);
    save->multiplier().setScoreMultiplierTokens(17); // the bar shrank to 15
    auto& s = Make();
    EXPECT_EQ(s.scoreMultiplierCharacters(), 2);
    EXPECT_EQ(s.scoreMultiplierTokens(), 2);
}

// The saved 3 and the effect's 2 make 5, while scoreMultiplierCharacters stays at 3, so the bonus
// is not mixed into the level.
TEST_F(MultiplierServiceTest, BonusEffectAddsToTheRunsBase) {
    save->multiplier().setScoreMultiplier(3);
    bonus.Set<Crew::ScoreMultiplierAdditiveBonusEffect>(2);
    auto& s = Make();
    EXPECT_FLOAT_EQ(s.scoreMultiplier(), 5.0f);
    EXPECT_EQ(s.scoreMultiplierCharacters(), 3);
}

// A need of 0 tokens would never use up the bar. Counting at least one per level, 3 tokens move
// level 1 to 4 and leave none.
TEST_F(MultiplierServiceTest, CapsOfZeroCountOneTokenPerLevel) {
    parameters->Import(0.0f, 0.0f, 0, 0);
    auto& s = Make();
    s.AddScoreMultiplierTokens(3);
    EXPECT_EQ(s.scoreMultiplierCharacters(), 4);
    EXPECT_EQ(s.scoreMultiplierTokens(), 0);
    EXPECT_EQ(events, std::vector<float>{4.0f});
}

TEST_F(MultiplierServiceTest, NegativeCountIsLoggedAndIgnored) {
    auto& s = Make();
    s.AddScoreMultiplierTokens(10);
    std::vector<std::string> errors;
    // Subscribed after the valid call, so the errors collected can only come from the negative
    // one.
    auto logged = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
            if (level == Core::Logging::LogLevel::Error) errors.emplace_back(message);
        });
    s.AddScoreMultiplierTokens(-4);
    EXPECT_EQ(s.scoreMultiplierTokens(), 10);
    EXPECT_EQ(s.scoreMultiplierCharacters(), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("-4"), std::string::npos);
}

TEST_F(MultiplierServiceTest, NullArgumentsAreNamed) {
    // The fallback text contains none of the names searched for, so a constructor that does not
    // throw fails the check. Both returns must have the same type for the lambda to compile.
    auto name = [](auto make) {
        try {
            make();
        } catch (const Engine::ArgumentNullError& e) {
            return e.paramName();
        }
        return std::string("no error");
    };
    EXPECT_NE(name([&] { MultiplierService(nullptr, parameters, analytics, effects); }).find("save"),
              std::string::npos);
    EXPECT_NE(name([&] { MultiplierService(save, nullptr, analytics, effects); }).find("parameters"),
              std::string::npos);
    EXPECT_NE(name([&] { MultiplierService(save, parameters, nullptr, effects); }).find("multiplierAnalytics"),
              std::string::npos);
}

TEST_F(MultiplierServiceTest, SnapshotAndDebugTexts) {
    auto& s = Make();
    s.AddScoreMultiplierTokens(20);
    // 20 tokens pay the 15 for level 2 and leave 5 of the 20 needed next.
    EXPECT_EQ(Run::MultiplierSnapshot::Of(s).ToString(), "5/20, 2x");

    std::string text;
    auto received = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType) { text = message; });
    parameters->DebugMath();
    // rfind with position 0 can only match at the start, which makes this a prefix check.
    EXPECT_EQ(text.rfind("MultiplierMath:\n1to2:15\n2to3:20\n", 0), 0u);
    EXPECT_NE(text.find("49to50:100\n"), std::string::npos);
    EXPECT_EQ(text.find("50to51"), std::string::npos);
}

// A multiplier token reward pays its amount into the service's tokens.
TEST_F(MultiplierServiceTest, MultiplierTokenRewardsAddTheirAmountAsTokens) {
    auto& s = Make();
    Run::MultiplierTokenLootParameters tokens;
    tokens.setName("MultiplierTokens");
    // The service belongs to the fixture's unique_ptr, so this shared_ptr gets a deleter that does
    // nothing; a normal one would delete the service twice.
    Run::MultiplierTokenLootParameters::InitializeType(
        [this] { return std::shared_ptr<Run::IMultiplierService>(service.get(), [](auto*) {}); });
    const auto paid = Economy::Loot(&tokens, 17).Payout("Journey");
    // The provider captures the fixture and is static. It is reset before the first ASSERT, which
    // could otherwise leave the test early and skip the reset.
    Run::MultiplierTokenLootParameters::ResetTypeForTests();
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->amount(), 17);
    EXPECT_EQ(s.scoreMultiplierCharacters(), 2); // 15 to the next level, 2 left over
    EXPECT_EQ(s.scoreMultiplierTokens(), 2);
}

} // namespace
} // namespace Vellgate::Tests
