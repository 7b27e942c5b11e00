/*
 * Moves a run clock by hand and checks when spawned coins change value after the multiplier
 * powerup starts, pauses, resumes or ends. The fixture owns the clock and the updater; starting or
 * ending the handler's powerup launches a wave, and running frames carries it from the nearest
 * coin to the farthest. Two time bases run side by side: waves are timed on the run clock, coin
 * animations on engine frames. Two tests bypass the powerup, one by running a wave routine
 * directly and one by animating a single coin.
 */
#include "interactables/CoinMultiplierUpdater.h"

#include "PickupFixture.h"
#include "core/app/RoutineUtil.h"
#include "core/util/Easings.h"
#include "engine/tween/TweenManager.h"
#include "interactables/ICoinMultiplierContext.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Vellgate;
using namespace Vellgate::Interactables;
using State = Powerup::State;

const Engine::Quaternion Identity = Engine::QuaternionIdentity;

// A run clock advanced by the test, frame by frame.
class ScriptedWaveContext final : public ICoinMultiplierContext {
public:
    float runnerWorldZ() const override { return runnerZ; }
    float normalizedSpeed() const override { return speed; }
    float gameTime() const override { return time; }
    float gameTimeScale() const override { return scale; }
    // Tests rewrite these between frames. With the runner left at z 0, a coin's z is also its
    // distance ahead.
    float runnerZ = 0.0f, speed = 1.0f, time = 0.0f, scale = 1.0f;
};

struct WaveFixture : Tests::PickupFixture {
    WaveFixture() {
        // Only the echo goes: messageReceived still delivers, which the negative wait test depends
        // on.
        Engine::Console::setEcho(false);
        updater.Enable();
    }
    ~WaveFixture() {
        updater.Disable();
        // Routines are reached through static calls, so one still pending at a test's end must not
        // leak into the next test.
        Core::App::RoutineUtil::ResetForTests();
    }
    CoinPickup* CoinAt(float z) { return CoinPickup::Spawn(track, Engine::Vector3(0, 0, z), Identity); }
    CoinMultiplierPowerup& powerup() { return *handler->coinMultiplierPowerup(); }
    // One engine frame (a sixtieth of a second for the tweens); the run clock
    // moves by dt x its scale.
    void Frame(float dt = Step) {
        // The clock moves first, so a wave resumed by this frame already reads the new time.
        context.time += dt * context.scale;
        runtime.RunFrame();
    }
    // Frames until the wave is over; the run clock when each coin first
    // showed the value.
    std::map<CoinPickup*, float> RunWave(const std::vector<CoinPickup*>& coins, int value, float limit = 10.0f) {
        std::map<CoinPickup*, float> switched;
        auto look = [&] {
            for (CoinPickup* c : coins)
                if (!switched.count(c) && c->value() == value) switched[c] = context.time;
        };
        // Catches the coins that switched inside Start or End itself, before a frame has run, and
        // stamps them with the time of that call.
        look();
        while (updater.waveRunning() && context.time < limit) {
            Frame();
            look();
        }
        return switched;
    }

    static constexpr float Step = 0.002f;
    ScriptedWaveContext context;
    // Declared after context, so it is built from a live context and destroyed before it; the
    // handler belongs to the base, which outlives both.
    CoinMultiplierUpdater updater{context, *handler};
};

TEST(CoinMultiplierUpdater, AWaveSpansItsConstantOverTheSquaredSpeedNearestCoinsFirst) {
    struct Case {
        const char* name;
        bool stopping;
        float speed, timeScale, k;
    };
    // 41 coins two units apart: every increment stays below the step cap.
    for (const Case& c : std::vector<Case>{{"start at speed 1", false, 1, 1, 2.5f},
                                           {"stop at speed 1", true, 1, 1, 2.0f},
                                           {"start at speed 2: a quarter", false, 2, 1, 2.5f},
                                           {"waits are game time times the scale", false, 1, 0.5f, 2.5f}}) {
        SCOPED_TRACE(c.name);
        WaveFixture f;
        std::vector<CoinPickup*> coins;
        // Coins spawn from far to near but are stored nearest first, from z 2 to z 82, so a
        // nearest-first wave cannot come from the spawn order.
        for (int i = 40; i >= 0; --i)
            coins.insert(coins.begin(), f.CoinAt(2.0f + 2.0f * static_cast<float>(i)));
        f.context.speed = c.speed;
        f.context.scale = c.timeScale;
        const float startTime = f.context.time;
        f.powerup().Start(PowerupOrigin::Pickup);
        if (c.stopping) {
            f.RunWave(coins, 2);
            f.powerup().End();
        }
        // No frame runs between End and this line, so the clock still shows the moment the stop
        // wave began.
        const float t0 = c.stopping ? f.context.time : startTime;
        std::map<CoinPickup*, float> switched = f.RunWave(coins, c.stopping ? 1 : 2);
        // Ends the test here if a coin did not switch in time; the lookups below would otherwise
        // insert it with time 0.
        ASSERT_EQ(switched.size(), coins.size());
        for (CoinPickup* coin : coins)
            EXPECT_EQ(coin->value(), c.stopping ? 1 : 2);
        // The first two start together; the second coin's target is the
        // first increment, which nothing waits for.
        EXPECT_EQ(switched[coins[0]], t0);
        EXPECT_EQ(switched[coins[1]], t0);
        for (std::size_t i = 1; i < coins.size(); ++i)
            EXPECT_LE(switched[coins[i - 1]], switched[coins[i]]);
        // The second coin lies at 1/40 of the depth range. At speed 2 the whole wave is 2.5 / 4 =
        // 0.625 instead of 2.5.
        const float second = c.k / (c.speed * c.speed) * Core::Util::Easings::QuadraticEaseOut(1.0f / 40.0f);
        // The second coin's increment is not waited for, so the last coin switches that much
        // earlier. A scale of 0.5 halves the waits on the run clock: the full 2.5 becomes 1.25.
        const float span = (c.k / (c.speed * c.speed) - second) * c.timeScale;
        // A wait can overshoot by up to one frame, so the tolerance allows a frame per coin: 41 x
        // 0.002 = 0.082.
        EXPECT_NEAR(switched[coins.back()] - t0, span, 41 * WaveFixture::Step);
    }
}

TEST(CoinMultiplierUpdater, CoinsOutsideTheWindowOrAllAtOneDepthSwitchAtOnce) {
    WaveFixture f;
    CoinPickup* atRunner = f.CoinAt(0);
    CoinPickup* atTheEdge = f.CoinAt(100);
    CoinPickup* beyond = f.CoinAt(150);
    CoinPickup* near = f.CoinAt(10);
    CoinPickup* middle = f.CoinAt(20);
    CoinPickup* far = f.CoinAt(30);
    f.powerup().Start(PowerupOrigin::Pickup);
    EXPECT_EQ(atRunner->value(), 2);
    EXPECT_EQ(atTheEdge->value(), 2);
    EXPECT_EQ(beyond->value(), 2);
    EXPECT_EQ(near->value(), 2) << "the first two start together";
    // This also shows that the coin at the runner is outside the window: if it counted, it and the
    // coin at 10 would be the pair that starts together, and this one would wait.
    EXPECT_EQ(middle->value(), 2);
    EXPECT_EQ(far->value(), 1) << "the third waits its step";
    f.RunWave({far}, 2);
    EXPECT_EQ(far->value(), 2);
}

// Equal depths leave a range of zero to divide by, so no coin can be given a fraction of the wave.
TEST(CoinMultiplierUpdater, CoinsAllAtOneDepthStartAtOnce) {
    WaveFixture f;
    std::vector<CoinPickup*> row = {f.CoinAt(40), f.CoinAt(40), f.CoinAt(40)};
    f.powerup().Start(PowerupOrigin::Pickup);
    for (CoinPickup* coin : row)
        EXPECT_EQ(coin->value(), 2) << "zN = z0: every coin at once";
    EXPECT_FALSE(f.updater.waveRunning());
}

TEST(CoinMultiplierUpdater, PauseAndResumeStartNoWaveAndALaterStartTakesOverAStopWave) {
    WaveFixture f;
    std::vector<CoinPickup*> coins;
    for (int i = 0; i < 20; ++i)
        coins.push_back(f.CoinAt(5.0f + 4.0f * static_cast<float>(i)));
    f.powerup().Start(PowerupOrigin::Pickup);
    f.RunWave(coins, 2);
    f.powerup().Pause();
    EXPECT_FALSE(f.updater.waveRunning());
    f.powerup().Resume();
    EXPECT_FALSE(f.updater.waveRunning());
    EXPECT_EQ(f.updater.currentMultiplierCount(), 1);

    f.powerup().Pause();
    f.powerup().End();
    EXPECT_TRUE(f.updater.waveRunning()) << "ending a paused powerup starts the stop wave";
    EXPECT_EQ(f.updater.currentMultiplierCount(), 0);
    // Ten frames move the clock by 0.02, a hundredth of the 2.0 a stop wave takes at speed 1.
    for (int i = 0; i < 10; ++i)
        f.Frame();
    ASSERT_EQ(coins.back()->value(), 2) << "the stop wave has not reached the far coins yet";
    f.powerup().Start(PowerupOrigin::Pickup);
    // Runs until no wave is left; a stop wave that survived the new start would have turned coins
    // back to 1 by then.
    f.RunWave(coins, 2);
    for (CoinPickup* coin : coins)
        EXPECT_EQ(coin->value(), 2);
}

TEST(CoinMultiplierUpdater, ACoinSpawnedDuringThePowerupIsDoubledAtOnceAndDespawnedCoinsAreForgotten) {
    WaveFixture f;
    f.powerup().Start(PowerupOrigin::Pickup);
    CoinPickup* coin = f.CoinAt(50);
    auto* five = FiveCoinPickup::Spawn(f.track, Engine::Vector3(0, 0, 60), Identity);
    EXPECT_EQ(coin->value(), 2);
    EXPECT_TRUE(coin->coinsDoubled());
    EXPECT_EQ(five->value(), 10);
    EXPECT_EQ(f.updater.activeCoinCount(), 2);
    five->Despawn();
    EXPECT_EQ(f.updater.activeCoinCount(), 1);
    f.powerup().End();
    f.RunWave({coin}, 1);
    EXPECT_EQ(coin->value(), 1);
}

TEST(CoinMultiplierUpdater, ANegativeTargetIsReportedOnTheConsole) {
    WaveFixture f;
    std::vector<std::string> warnings;
    Engine::Subscription messages = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Warning) warnings.push_back(message);
        });
    f.CoinAt(10);
    f.CoinAt(20);
    // The routine runs up to its first wait inside StartRoutine, so no frame is needed. Two coins
    // give a single warning, and the trailing space belongs to the text.
    Core::App::RoutineUtil::StartRoutine(f.updater.Wave(-1.0f, 0.2f, true));
    EXPECT_EQ(warnings, std::vector<std::string>{"wait is negative -1 "});
}

TEST(CoinMultiplierUpdater, ACoinsValueChangesOnlyAtTheEndOfItsAnimation) {
    WaveFixture f;
    // Declared after the fixture, so it is destroyed before the loop it was given.
    Engine::TweenManager tweens(&f.runtime.loop());
    CoinPickupMultiplierAnimationData animation;
    animation._animationMagnitudeX = 0.3f;
    animation._animationMagnitudeY = 0.5f;
    CoinPickup* coin = f.CoinAt(10);
    coin->_multiplierAnimation = &animation;
    Engine::Transform* models = coin->transform();
    auto shown = [&](int i) { return models->GetChild(i)->sceneObject()->activeSelf(); };

    // While the animation runs, coinsDoubled() and value() disagree on purpose: the look changes
    // at once, the worth at the end.
    coin->PowerUpStartAnimation(1);
    EXPECT_TRUE(coin->coinsDoubled());
    EXPECT_TRUE(shown(1) && shown(2)) << "the extra models show from the start";
    f.Frame();
    EXPECT_EQ(coin->value(), 1) << "collected now it counts single";
    EXPECT_GT(models->GetChild(2)->localPosition().y, 0.0f) << "hopping";
    // With the frame above this makes 16 sixtieths, about 0.27 s, enough for the animation to
    // finish.
    for (int i = 0; i < 15; ++i)
        f.Frame();
    EXPECT_EQ(coin->value(), 2);
    // The models end at the animation's own X magnitude, to opposite sides.
    EXPECT_NEAR(models->GetChild(0)->localPosition().x, 0.3f, 1e-5f);
    EXPECT_NEAR(models->GetChild(1)->localPosition().x, -0.3f, 1e-5f);
    EXPECT_EQ(models->GetChild(2)->localPosition().y, 0.0f) << "the level's spread place";

    // The way back mirrors the start: the extra models and the value of 2 both last until the
    // animation ends.
    coin->PowerUpEndAnimation(0);
    f.Frame();
    EXPECT_EQ(coin->value(), 2);
    EXPECT_TRUE(shown(1));
    for (int i = 0; i < 15; ++i)
        f.Frame();
    EXPECT_EQ(coin->value(), 1);
    EXPECT_FALSE(coin->coinsDoubled());
    EXPECT_FALSE(shown(1) || shown(2));
    EXPECT_NEAR(models->GetChild(1)->localPosition().x, 0.0f, 1e-5f);
}

} // namespace
