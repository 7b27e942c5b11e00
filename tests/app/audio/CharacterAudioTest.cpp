// The runner's sounds: the coin chain's pitch and its break by game time
// and speed, the death clips and their delays, the hit a death replaces,
// and the powerup sounds around a pause and a resume.

#include "app/audio/CharacterAudio.h"

#include "../../run/FakeRunner.h"
#include "../../run/FakeServices.h"
#include "../../run/RunPowerups.h"
#include "app/audio/AudioDefinition.h"
#include "app/audio/IAudioInstance.h"
#include "economy/CoinParameters.h"
#include "economy/TokenParameters.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/PowerupOrigin.h"
#include "interactables/SpeedSuitPowerup.h"
#include "run/HackBallGameMode.h"
#include "run/character/CollisionType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vellgate::App::Audio::AudioDefinition;
using Vellgate::App::Audio::CharacterAudio;
using Vellgate::App::Audio::IAudioInstance;
using CollisionType = Vellgate::Run::Character::CollisionType;
using Kind = CharacterAudio::PowerupKind;

// What a sound was asked to do, in order: "play", "play@0.7", "stop".
struct Record {
    std::vector<std::string> calls;
    // Pitch and clip hold the last value set, whether or not a play followed.
    float pitch = 1.0f;
    const Engine::AudioClip* clip = nullptr;
    // One entry for each play and none for a stop, so its positions match those in calls only as
    // long as nothing was stopped.
    std::vector<const Engine::AudioClip*> clipsPlayed;
};

// Stands in for a real sound and writes what it is asked to do into a Record owned by the test. It
// keeps no time: once played it counts as playing until it is stopped, and its finished event is
// not raised. Calls without an effect on the record, such as volume, position and pause, are
// ignored.
class RecordingInstance final : public IAudioInstance {
public:
    RecordingInstance(const AudioDefinition& definition, Record& record) : _definition(definition), _record(record) {}
    bool isRegistered() const override { return false; }
    void setIsRegistered(bool) override {}
    bool isPlaying() const override { return _playing; }
    bool isPaused() const override { return false; }
    float pitch() const override { return _record.pitch; }
    float volume() const override { return 1.0f; }
    const AudioDefinition& audioDefinition() const override { return _definition; }
    Engine::EventView<> onOneshotFinished() override { return _finished.view(); }
    void Release() override {}
    void Play() override { Played("play"); }
    // The fade time is dropped, so a faded start is logged like a plain one; the same goes for a
    // faded stop.
    void Play(float) override { Played("play"); }
    void PlayWithDelay(float delay) override {
        char text[32];
        std::snprintf(text, sizeof text, "play@%.2f", delay);
        Played(text);
    }
    void Stop() override { Stopped(); }
    void Stop(float) override { Stopped(); }
    void Pause() override {}
    void SetVolume(float) override {}
    void SetPitch(float pitch) override { _record.pitch = pitch; }
    void SetFollowTarget(Engine::Transform*) override {}
    void SetPosition(Engine::Vector3) override {}
    void SetOverrideAudioClip(const Engine::AudioClip* clip) override { _record.clip = clip; }
    void Update() override {}

private:
    void Played(const std::string& call) {
        _playing = true;
        _record.calls.push_back(call);
        // The clip is noted at the moment of the play, so setting another one later does not
        // change what was heard before.
        _record.clipsPlayed.push_back(_record.clip);
    }
    void Stopped() {
        _playing = false;
        _record.calls.push_back("stop");
    }
    const AudioDefinition& _definition;
    Record& _record;
    bool _playing = false;
    Engine::Event<> _finished;
};

// Each definition's instances record into one entry, named after the field.
class RecordingAudio : public CharacterAudio {
public:
    std::map<const AudioDefinition*, std::string> names;
    std::map<std::string, Record> records;

protected:
    // Takes the place of the component's own way to make instances, so the sounds it asks for
    // become recorders. A null definition throws, which the test with the missing definition
    // relies on, and a definition that was not named in SetUp makes the map lookup throw.
    std::unique_ptr<IAudioInstance> CreateInstance(const AudioDefinition* definition) override {
        if (!definition) throw Engine::ArgumentError("definition");
        const std::string name = names.at(definition);
        // Asking for the name creates its record if there is none yet. Entries of a std::map stay
        // where they are when others are added, so the reference held by the instance remains
        // valid. Two instances of one definition write into the same record.
        return std::make_unique<RecordingInstance>(*definition, records[name]);
    }
};

class CharacterAudioTest : public ::testing::Test {
protected:
    // Wires the component completely before a frame runs, because it initializes in the first
    // frame, which Started runs. Tests that need other fields, or a missing definition, change
    // them between SetUp and that frame.
    void SetUp() override {
        Engine::Console::setEcho(false);
        audio = Engine::SceneObject::Create("Runner")->AddComponent<RecordingAudio>();
        audio->_character = &runner;
        audio->_gameTime = &gameTime;
        // Pairs the address of each definition field with the name its calls are recorded under.
        // With the address the loop below can fill the field itself.
        const std::pair<const AudioDefinition**, const char*> fields[] = {
            {&audio->_jumpDefinition, "jump"},
            {&audio->_doubleJumpDefinition, "doubleJump"},
            {&audio->_rollDefinition, "roll"},
            {&audio->_sideStepDefinition, "sideStep"},
            {&audio->_hitObstacleDefinition, "hit"},
            {&audio->_stumbleDefinition, "stumble"},
            {&audio->_deathDefinition, "death"},
            {&audio->_reviveDefinition, "revive"},
            {&audio->_droneRideStartDefinition, "droneRideStart"},
            {&audio->_droneRideEndDefinition, "droneRideEnd"},
            {&audio->_droneRideLoopDefinition, "droneRideLoop"},
            {&audio->_shieldDemolishDefinition, "shieldDemolish"},
            {&audio->_powerupEndingDefinition, "powerupEnding"},
            {&audio->_powerupStartedDefinition, "powerupStarted"},
            {&audio->_coinPickedUpDefinition, "coin"},
            {&audio->_tokenPickedUpDefinition, "token"},
            {&audio->_hammerPickedUpDefinition, "hammer"},
            {&audio->_coinBagPickedUpDefinition, "coinBag"},
            {&audio->_shieldStartedDefinition, "shieldStarted"},
            {&audio->_shieldLoopDefinition, "shieldLoop"},
            {&audio->_shieldEndedDefinition, "shieldEnded"},
            {&audio->_magnetStartedDefinition, "magnetStarted"},
            {&audio->_magnetLoopDefinition, "magnetLoop"},
            {&audio->_magnetEndedDefinition, "magnetEnded"},
            {&audio->_speedSuitLoopDefinition, "speedSuitLoop"},
            {&audio->_slowFallLoopDefinition, "slowFallLoop"},
            {&audio->_powerGloveLoopDefinition, "powerGloveLoop"},
            {&audio->_powerGloveDemolishDefinition, "powerGloveDemolish"},
            {&audio->_hackBallPickupDefinition, "hackBall"},
            {&audio->_speedBoostPickupDefinition, "speedBoost"},
            {&audio->_getAwayDronePickupDefinition, "getAwayDrone"},
        };
        // Sized once, before an address is taken. Growing the vector later would move the
        // definitions and leave both the fields and the keys of the name map pointing at the old
        // places.
        definitions.resize(std::size(fields));
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            *fields[i].first = &definitions[i];
            audio->names[&definitions[i]] = fields[i].second;
        }
        audio->_deathClipDefault = &deathDefault;
        audio->_deathClipHitCamera = &hitCamera;
        audio->_deathClipFallBack = &fallBack;
        audio->_deathClipFallForward = &fallForward;
        audio->_deathClipFalling = &falling;
    }
    void TearDown() override {
        // The runtime is the first member and would be destroyed last. Resetting it here takes the
        // scene and the component down while the runner, the clock and the definitions they point
        // to still exist.
        runtime.reset();
        Engine::Console::Reset();
    }
    // Runs the frame in which the component initializes. A failed ASSERT in a helper leaves only
    // the helper, so the test itself goes on after it.
    void Started() {
        runtime->RunFrames(1);
        ASSERT_TRUE(audio->initialized());
    }
    // Looking up a sound that was never asked for adds an empty record, so its calls compare as an
    // empty list instead of failing.
    std::vector<std::string>& Calls(const std::string& name) { return audio->records[name].calls; }
    // Hands over the coin currency directly; the game time at the call decides whether the coin
    // counts and whether the chain goes on.
    void Coin() { audio->OnCurrencyPickedUp(&coins); }

    // Before the runner, whose scene object needs a running scene.
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
    RunTest::FakeRunner runner;
    RunTest::ManualGameTime gameTime;
    RecordingAudio* audio = nullptr;
    std::vector<AudioDefinition> definitions;
    Engine::AudioClip deathDefault, hitCamera, fallBack, fallForward, falling;
    Vellgate::Economy::CoinParameters coins;
    Vellgate::Economy::TokenParameters tokens;
};

TEST_F(CharacterAudioTest, ACoinChainClimbsAQuarterSemitoneACoinFromTheFifthUpToTheFortyEighth) {
    Started();
    // The 48th root of 2: an octave has 12 semitones, so a quarter of one is 1/48 of an octave.
    const float step = 1.0145453f;
    for (int coin = 1; coin <= 60; ++coin) {
        // Each coin needs a game time of its own, since a second one at the same time makes no
        // sound.
        gameTime.Advance(0.1f);
        Coin();
        // The exponent is the coin's number less 4, held at 44. Coin 4 plays at 1, coin 5 at one
        // step, about 1.0145, coin 48 at 44 steps, and coin 60 no higher than coin 48.
        const float expected = coin < 5 ? 1.0f : std::pow(step, static_cast<float>(std::min(coin, 48) - 4));
        ASSERT_FLOAT_EQ(audio->records["coin"].pitch, expected) << coin;
    }
    // 44 of the 48 steps to the octave, about 1.888.
    EXPECT_NEAR(audio->records["coin"].pitch, std::pow(2.0f, 44.0f / 48.0f), 1e-4f);
    EXPECT_EQ(Calls("coin").size(), 60u);
}

TEST_F(CharacterAudioTest, TheChainBreaksAfterItsGapInGameSecondsTimesTheSpeed) {
    Started();
    for (int coin = 1; coin <= 6; ++coin) {
        gameTime.Advance(0.1f);
        Coin();
    }
    EXPECT_GT(audio->records["coin"].pitch, 1.0f);
    // The gap is measured as seconds times normalized speed, so at 2 the limit of 1.5 is reached
    // in half the time.
    runner.normalizedSpeed = 2.0f;
    gameTime.Advance(0.74f);
    Coin(); // 1.48 < 1.5: the chain goes on
    EXPECT_EQ(audio->pickupCoinCount(), 7);
    gameTime.Advance(0.75f);
    Coin(); // 1.5 at twice the speed: broken
    // The limit itself already breaks the chain. The coin that breaks it leaves the count at 0,
    // not at 1, and plays at the basic pitch.
    EXPECT_EQ(audio->pickupCoinCount(), 0);
    EXPECT_FLOAT_EQ(audio->records["coin"].pitch, 1.0f);
}

TEST_F(CharacterAudioTest, TwoCoinsInOneFramePlayOneSoundAndOtherCurrenciesTheirOwn) {
    Started();
    gameTime.Advance(0.1f);
    Coin();
    // The clock has not moved since the first coin, so this one is swallowed.
    Coin();
    EXPECT_EQ(Calls("coin").size(), 1u);
    audio->OnCurrencyPickedUp(&tokens);
    // A null currency is accepted and plays nothing, as the counts below show.
    audio->OnCurrencyPickedUp(nullptr);
    EXPECT_EQ(Calls("token").size(), 1u);
    EXPECT_EQ(Calls("coin").size(), 1u);
}

TEST_F(CharacterAudioTest, EachDeathPlaysItsClipAndAFallWaitsItsDelay) {
    Started();
    struct Row {
        CollisionType type;
        const Engine::AudioClip* clip;
        const char* call;
    };
    // Types without a special clip get the default one, and of these rows only the fall into the
    // void of the falling clip waits. The expected call is always the delayed form, since even an
    // immediate death is recorded with a delay of zero.
    const Row rows[] = {
        {CollisionType::Default, &deathDefault, "play@0.00"},
        {CollisionType::StraightLow, &fallForward, "play@0.00"},
        {CollisionType::StraightHigh, &fallBack, "play@0.00"},
        {CollisionType::StraightLowHigh, &deathDefault, "play@0.00"},
        {CollisionType::Moving, &hitCamera, "play@0.00"},
        {CollisionType::Stumble, &fallForward, "play@0.00"},
        {CollisionType::GrazingLeft, &fallForward, "play@0.00"},
        {CollisionType::GrazingRight, &fallForward, "play@0.00"},
        {CollisionType::HardLeft, &fallForward, "play@0.00"},
        {CollisionType::HardRight, &fallForward, "play@0.00"},
        {CollisionType::Fall, &falling, "play@0.70"},
        {CollisionType::Fallback, &deathDefault, "play@0.00"},
    };
    // The deaths are published one after another on the same component, so the last entry is the
    // one that belongs to the row.
    for (const Row& row : rows) {
        runner.death.Publish(row.type);
        // Stops the test before back() would be called on an empty list.
        ASSERT_FALSE(audio->records["death"].clipsPlayed.empty());
        EXPECT_EQ(audio->records["death"].clipsPlayed.back(), row.clip) << static_cast<int>(row.type);
        EXPECT_EQ(Calls("death").back(), row.call) << static_cast<int>(row.type);
    }
    // A backwards fall: the fall-forward clip at once and the falling clip
    // 0.7 s later, each from its own play.
    runner.death.Publish(CollisionType::FallBackwards);
    Record& all = audio->records["death"];
    // The sizes are unsigned, so subtracting 2 from a shorter list would wrap round to a huge
    // index.
    ASSERT_GE(all.clipsPlayed.size(), 2u);
    EXPECT_EQ(all.clipsPlayed[all.clipsPlayed.size() - 2], &fallForward);
    EXPECT_EQ(all.clipsPlayed.back(), &falling);
    EXPECT_EQ(all.calls[all.calls.size() - 2], "play@0.00");
    EXPECT_EQ(all.calls.back(), "play@0.70");
}

TEST_F(CharacterAudioTest, ADeathOnTheFirstContactPlaysNoHitSound) {
    Started();
    // The hit is heard by the end of the next frame when nothing else happens.
    audio->OnObstacleFirstHit();
    runtime->RunFrames(1);
    EXPECT_EQ(Calls("hit").size(), 1u);
    audio->OnObstacleFirstHit();
    // The death arrives before the frame that would play the second hit. The count stays at 1, so
    // the waiting hit has been given up and not merely put off.
    runner.death.Publish(CollisionType::Default);
    runtime->RunFrames(1);
    EXPECT_EQ(Calls("hit").size(), 1u);
}

TEST_F(CharacterAudioTest, APauseAndAResumePlayNoStartOrEndSoundButTheLoopStopsAndPlays) {
    Started();
    const std::pair<Kind, const char*> loops[] = {{Kind::CoinMagnet, "magnetLoop"},
                                                  {Kind::SpeedSuit, "speedSuitLoop"},
                                                  {Kind::PowerGloves, "powerGloveLoop"},
                                                  {Kind::Shield, "shieldLoop"}};
    // The last two arguments are the new state and the one before it: 1 is running, 2 is paused
    // and 0 is not started. Only the change from 0 to 1 is a start; from 2 to 1 is a resume,
    // though the new state is the same.
    for (auto [kind, loop] : loops) {
        audio->OnPowerupStateChanged(kind, 1, 0); // started
        // The count grows with each kind, so it is taken after the start and compared after the
        // resume.
        const std::size_t started = Calls("powerupStarted").size();
        audio->OnPowerupStateChanged(kind, 2, 1); // paused
        audio->OnPowerupStateChanged(kind, 1, 2); // resumed
        EXPECT_EQ(Calls("powerupStarted").size(), started) << loop;
        EXPECT_TRUE(Calls("powerupEnding").empty()) << loop;
        // The loop is the one sound that follows each change: it plays at the start, stops at the
        // pause and plays again at the resume.
        EXPECT_EQ(Calls(loop), (std::vector<std::string>{"play", "stop", "play"})) << loop;
    }
    // The shield marks its own pause and resume.
    EXPECT_EQ(Calls("shieldEnded").size(), 1u);
    EXPECT_EQ(Calls("shieldStarted").size(), 2u);
    // A restart counts as a fresh start.
    audio->OnPowerupStateChanged(Kind::CoinMagnet, 1, 0);
    EXPECT_EQ(Calls("magnetStarted").size(), 2u);
}

// Raises the mode's class-wide pickup event as the mode does.
struct HackBalls : Vellgate::Run::HackBallGameMode {
    using HackBallGameMode::RaiseHackBallPickedUp;
};

TEST_F(CharacterAudioTest, TheSuitsSpeedDownTheRidesDescentAndHackBallsAreHeardByTheirEvents) {
    namespace I = Vellgate::Interactables;
    // Real powerups are used here instead of bare state numbers, because speeding down and
    // descending are phases inside an active powerup that the state callback alone would not show.
    auto suit = RunTest::MakePowerup<I::SpeedSuitPowerup>();
    auto ride = RunTest::MakePowerup<I::DroneRidePowerup>();
    auto handler = RunTest::HandlerInARun({.droneRide = ride, .speedSuit = suit});
    // The handler and the two end clips are set before Started, so the component finds them when
    // it initializes.
    runner.handler = handler.get();
    Engine::AudioClip regular, crash;
    audio->_droneRideEndRegularClip = &regular;
    audio->_droneRideEndCrashClip = &crash;
    Started();

    suit->Start(I::PowerupOrigin::Pickup);
    EXPECT_EQ(Calls("speedSuitLoop"), (std::vector<std::string>{"play"}));
    // At most 600 steps of 0.1 s, one minute of run time, so a suit that never slows down cannot
    // hang the test. The assertion after the loop tells that case from success.
    for (int i = 0; i < 600 && !suit->isSpeedingDown(); ++i)
        handler->Update(0.1f);
    ASSERT_TRUE(suit->isSpeedingDown());
    // The state is still active, so the stop cannot have come from a change of state; it comes
    // from the event for speeding down.
    EXPECT_EQ(Calls("speedSuitLoop"), (std::vector<std::string>{"play", "stop"}));
    EXPECT_EQ(suit->state(), I::Powerup::State::Active) << "still active while it slows down";

    ride->Start(I::PowerupOrigin::Pickup);
    // Bounded in the same way, at 200 steps or 20 s.
    for (int i = 0; i < 200 && !ride->descending(); ++i)
        handler->Update(0.1f);
    ASSERT_TRUE(ride->descending());
    // The loop stops and the end sound plays as the descent begins, not when the powerup is over.
    EXPECT_EQ(Calls("droneRideLoop"), (std::vector<std::string>{"play", "stop"}));
    EXPECT_EQ(Calls("droneRideEnd"), (std::vector<std::string>{"play"}));
    // The two end clips are separate objects, so comparing addresses shows which of them was
    // picked.
    EXPECT_EQ(audio->records["droneRideEnd"].clip, &regular) << "a ride without hits";

    // Needs no running mode, because the event belongs to the class and not to one object.
    HackBalls::RaiseHackBallPickedUp();
    EXPECT_EQ(Calls("hackBall"), (std::vector<std::string>{"play"}));
}

TEST_F(CharacterAudioTest, AMissingDefinitionLeavesTheComponentUninitialized) {
    // One missing definition is enough: making its instance throws an ArgumentError, the frame
    // still completes, and the component remains uninitialized.
    audio->_reviveDefinition = nullptr;
    runtime->RunFrames(1);
    EXPECT_FALSE(audio->initialized());
    // Taking down a component that was initialized only in part must work too, and the frame after
    // it lets the destruction happen inside the test.
    Engine::SceneObject::Destroy(audio->sceneObject());
    runtime->RunFrames(1);
}

} // namespace
