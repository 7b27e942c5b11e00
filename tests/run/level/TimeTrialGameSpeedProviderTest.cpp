// The time trial's speed over 10/20 with decay 0.1, boost 5 and a stumble
// halving it: boosts and stumbles clamped to the range, the decay of a
// frame, overrides ignored, both speed events every frame, and a steady
// run that allocates nothing.

#include "run/level/TimeTrialGameSpeedProvider.h"

#include "allocation/AllocationCounter.h"
#include "engine/base/Errors.h"
#include "persistence/save/GameSpeedCollection.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/level/TimeTrialSpeedSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Vellgate::Persistence::Save::GameSpeedCollection;
using Vellgate::Persistence::Save::ResumeRunSaveData;
using Vellgate::Run::Level::TimeTrialGameSpeedProvider;
using Vellgate::Run::Level::TimeTrialSpeedSettings;

// Holds settings with round numbers and a provider over them, so each expected speed can be worked
// out by hand.
class TimeTrialGameSpeedProviderTest : public ::testing::Test {
protected:
    // The provider already exists when this body runs and has only the address of the settings, so
    // the values set here are the ones it reads later.
    TimeTrialGameSpeedProviderTest() {
        settings._minSpeed = 10.0f;
        settings._maxSpeed = 20.0f;
        settings._decay = 0.1f;
        settings._boost = 5.0f;
        settings._stumbleSpeedDecreaseMultiplier = 0.5f;
    }
    // The provider at this speed, as a resumed run starts it.
    void StartAt(float speed) {
        // Only the speed part of the record is filled. The record ends with this function, so the
        // provider has it just for the length of the call.
        GameSpeedCollection saved;
        saved.gameSpeed = speed;
        const ResumeRunSaveData resume(std::nullopt, saved, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        provider.InitializeSpeed(&resume);
    }

    // Declared before the provider, which keeps its address.
    TimeTrialSpeedSettings settings;
    TimeTrialGameSpeedProvider provider{&settings};
};

TEST_F(TimeTrialGameSpeedProviderTest, BoostsStumblesAndDecayStayWithinTheRange) {
    // Acts are tested with a frame of 0 s, which leaves no decay to mix in. Decay takes speed x
    // 0.1 x time: 15 x 0.1 x 0.02 = 0.03, giving 14.97. At 10.5 a whole second would lead to 9.45,
    // so the minimum holds at 10; likewise a stumble at 16 gives 8 and a boost at 18 gives 23,
    // both clamped.
    enum class Act { Boost, Stumble, None };
    struct Case {
        const char* name;
        float start;
        Act act;
        float frame;
        float speed;
    } cases[] = {
        {"a boost from the minimum", 10.0f, Act::Boost, 0.0f, 15.0f},
        {"a 0.02 s frame after it", 15.0f, Act::None, 0.02f, 14.97f},
        {"a boost at 18 stops at the maximum", 18.0f, Act::Boost, 0.0f, 20.0f},
        {"a boost at the maximum", 20.0f, Act::Boost, 0.0f, 20.0f},
        {"a stumble at 12 stops at the minimum", 12.0f, Act::Stumble, 0.0f, 10.0f},
        {"a stumble at 20 halves it", 20.0f, Act::Stumble, 0.0f, 10.0f},
        {"a stumble at 16", 16.0f, Act::Stumble, 0.0f, 10.0f},
        {"the minimum does not decay", 10.0f, Act::None, 1.0f, 10.0f},
        {"a long frame decays to the minimum, not below", 10.5f, Act::None, 1.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAt(c.start);
        EXPECT_FLOAT_EQ(provider.gameSpeed(), c.start);
        if (c.act == Act::Boost) provider.ActivateSpeedBoost();
        if (c.act == Act::Stumble) provider.Stumble();
        // Boosts and stumbles are only noted when called; DoUpdate applies them, so a reader
        // between updates sees one steady speed.
        EXPECT_FLOAT_EQ(provider.gameSpeed(), c.start) << "the change waits for the next update";
        provider.DoUpdate(c.frame);
        EXPECT_FLOAT_EQ(provider.gameSpeed(), c.speed);
        EXPECT_FLOAT_EQ(provider.runningSpeed(), c.speed);
    }
    // From a fresh start: a boost, then one frame of 0.02 s.
    provider.InitializeSpeed(nullptr);
    // Without a record the provider starts at the minimum, 10, which counts as normalized 1.
    EXPECT_FLOAT_EQ(provider.normalizedSpeed(), 1.0f) << "at the minimum";
    provider.ActivateSpeedBoost();
    provider.DoUpdate(0.0f);
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 15.0f);
    provider.DoUpdate(0.02f);
    EXPECT_FLOAT_EQ(provider.gameSpeed(), 14.97f);
    EXPECT_FLOAT_EQ(provider.GetCurrentSpeedSettings().gameSpeed, 14.97f) << "what a resume record keeps";
}

TEST_F(TimeTrialGameSpeedProviderTest, OverridesAreIgnoredAndEveryFramePublishesBothSpeedsWithoutAllocating) {
    std::vector<float> heard;
    // Room is made in advance so that the callbacks below can store their values without adding to
    // the allocation count.
    heard.reserve(16);
    Engine::Subscription game = provider.onGameSpeedChanged().Subscribe([&](float s) { heard.push_back(s); });
    // Running speeds are stored negated, so one list shows both which event spoke and in what
    // order.
    Engine::Subscription running = provider.onRunningSpeedChanged().Subscribe([&](float s) { heard.push_back(-s); });
    // Comes after subscribing, so that an event raised by starting would be heard.
    provider.InitializeSpeed(nullptr);
    EXPECT_TRUE(heard.empty()) << "starting raises nothing";

    const long long before = Vellgate::Testing::AllocationCount();
    // 30 lies above the maximum of 20, so an override that took hold would show in the published
    // values.
    provider.OverrideGameSpeed(30.0f, 1.0f);
    provider.OverrideGameSpeedContinuously(0.5f);
    provider.DoUpdate(0.02f);
    provider.EndOverride(1.0f);
    provider.DoUpdate(0.02f);
    // Checked before the list is compared, because building the expected vector allocates.
    EXPECT_EQ(Vellgate::Testing::AllocationCount(), before);
    EXPECT_EQ(heard, (std::vector<float>{10.0f, -10.0f, 10.0f, -10.0f})) << "unchanged speeds are published too";
    // At the minimum there is nothing left to decay, so the estimate stays at 10 for any time
    // ahead.
    EXPECT_FLOAT_EQ(provider.EstimatedRunSpeedForTime(100.0f), 10.0f);
    // Missing settings are refused on construction, not at the first update.
    EXPECT_THROW(TimeTrialGameSpeedProvider(nullptr), Engine::ArgumentNullError);
}

} // namespace
