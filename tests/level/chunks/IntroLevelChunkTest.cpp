/*
 * Tests IntroLevelChunk against fakes that stand in for the runner, guard, camera rig,
 * presentation, sounds and menu. The fakes write their calls into one shared CallLog, stamped with
 * engine time, and the fixture adds the animator triggers it finds raised after each frame. A test
 * builds a chunk with Make, usually prepares it with InitIntroChunk, sets the log's mark, starts
 * or skips the intro and then drives frames by hand. What happened is then read back as time
 * windows of the log or as state of the fakes. The getters passed to InitializeType must be in
 * place before a chunk is made, which is why SetUp installs them.
 */
#include "level/chunks/IntroLevelChunk.h"

#include "core/camera/CameraTransformData.h"
#include "core/logging/Log.h"
#include "core/values/DataObjectSelector.h"
#include "core/values/EventVariable.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/base/Random.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "level/chunks/IIntroAudio.h"
#include "level/chunks/IIntroCameraRig.h"
#include "level/chunks/IIntroGuard.h"
#include "level/chunks/IIntroMenu.h"
#include "level/chunks/IIntroPresentation.h"
#include "level/chunks/IIntroRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::AnimatorController;
using Vellgate::Level::IntroLevelChunk;

// Every call the intro makes, with the seconds since the test's mark.
struct CallLog {
    // Engine time that counts as second 0. Tests move it right before the call under test, so
    // logged times read as offsets from that call; left at 0, times are plain engine time.
    double mark = 0.0;
    std::vector<std::pair<float, std::string>> calls;
    void Add(const std::string& what) {
        calls.emplace_back(static_cast<float>(Engine::Time::timeAsDouble() - mark), what);
    }
    // Returns the calls in [from, to), in the order they were made. The lower bound gives way by
    // 1e-4 because frame times are sums of rounded steps: a call stamped 5.99995 still belongs to
    // a window starting at 6.0. The upper bound has no such slack, so that same call would also
    // show up in a window ending at 6.0.
    std::vector<std::string> At(float from, float to) const {
        std::vector<std::string> out;
        for (const auto& [t, what] : calls)
            if (t >= from - 1e-4f && t < to) out.push_back(what);
        return out;
    }
};

// Plays the runner. It never ends its intro animation by itself: a test publishes `ended` at the
// moment the runner should reach its start, which lets that moment fall before, during or after
// the cinematic.
class Runner : public Vellgate::Level::IIntroRunner {
public:
    explicit Runner(CallLog& log) : _log(&log) {}
    void StartIntroSequence() override { _log->Add("runner intro"); }
    void PlayIdleVariation(int clipIndex) override {
        idles.push_back(clipIndex);
        _log->Add("runner idle " + std::to_string(clipIndex));
    }
    void ToggleHackBombsActive(int n) override { _log->Add("hack balls " + std::to_string(n)); }
    // Reports what IncreaseDangerState stored, and nothing here sets it back to false. Tests that
    // expect no danger therefore rely on the fresh runner each fixture brings.
    bool isInDangerState() const override { return danger; }
    void IncreaseDangerState() override {
        danger = true;
        _log->Add("danger");
    }
    void ToggleDangerEffectActive(bool active) override {
        _log->Add(active ? "danger effect on" : "danger effect off");
    }
    Engine::EventView<> introSequenceEnded() override { return ended.view(); }
    bool danger = false;
    std::vector<int> idles;
    Engine::Event<> ended;

private:
    // Not owned. The fixture declares its log before the fakes, so the log is built first and
    // outlives them.
    CallLog* _log;
};

class Guard : public Vellgate::Level::IIntroGuard {
public:
    explicit Guard(CallLog& log) : _log(&log) {}
    void StartIntroSequence() override { _log->Add("guard intro"); }
    void ToggleVisuals(bool show) override { _log->Add(show ? "guard shown" : "guard hidden"); }
    void DisableGuard() override { _log->Add("guard disabled"); }
    void BeginFollow() override { _log->Add("guard follows"); }

private:
    CallLog* _log;
};

// Tells the two ways of scaling the root apart by their log text: the plain overload logs "rig
// scale", the one taking a duration and a curve logs "rig scale back". Both store the target at
// once, with no animation in between.
class Rig : public Vellgate::Level::IIntroCameraRig {
public:
    explicit Rig(CallLog& log) : _log(&log) {}
    void StartCameraIntroSequenceAnimation() override { _log->Add("rig intro"); }
    void ToggleCameraAnimation(bool active) override { _log->Add(active ? "rig animation on" : "rig animation off"); }
    void SetRootScale(Engine::Vector3 s) override {
        scale = s;
        _log->Add("rig scale");
    }
    void SetRootScale(Engine::Vector3 s, float, Engine::AnimationCurve) override {
        scale = s;
        _log->Add("rig scale back");
    }
    void SetIntroThemeOverride(bool active) override { _log->Add(active ? "intro theme on" : "intro theme off"); }
    Engine::Vector3 scale{0.0f};

private:
    CallLog* _log;
};

class Look : public Vellgate::Level::IIntroPresentation {
public:
    explicit Look(CallLog& log) : _log(&log) {}
    void ApplyIntroBend() override { _log->Add("intro bend"); }
    void ApplyDefaultBend(float seconds) override { _log->Add("default bend " + fmtSeconds(seconds)); }
    void ResetEffects(const Vellgate::Level::IntroProps*) override { _log->Add("effects reset"); }
    void PlayBreakoutEffects(const Vellgate::Level::IntroProps*) override { _log->Add("breakout effects"); }
    void PlayTireSmoke(const Vellgate::Level::IntroProps*) override { _log->Add("tyre smoke"); }

private:
    // Keeps the logged text short and stable: 0.25 becomes "0.250000" and is cut to "0.25", while
    // exactly 0 gives "0". Longer values are cut off after four characters, not rounded.
    static std::string fmtSeconds(float s) { return s == 0.0f ? "0" : std::to_string(s).substr(0, 4); }
    CallLog* _log;
};

// The sounds: what plays, and the menu volume (-1 while never set).
class Sounds : public Vellgate::Level::IIntroAudio {
public:
    explicit Sounds(CallLog& log) : _log(&log) {}
    // Clears both playing flags, so a later isTossPlaying or isIdleVariationPlaying answers as if
    // nothing had been started.
    void StopMenuSounds() override {
        toss = false;
        variation = -1;
        _log->Add("menu sounds stop");
    }
    bool isTossPlaying() const override { return toss; }
    bool CanPlayToss() const override { return true; }
    void PlayToss() override {
        toss = true;
        _log->Add("toss");
    }
    void StopToss() override {
        toss = false;
        _log->Add("toss stop");
    }
    // Only logs. The toss still counts as playing after a fade, until StopToss or StopMenuSounds
    // clears the flag, so a test can see whether the chunk really stops it.
    void FadeOutToss(float) override { _log->Add("toss fade"); }
    // A variation has no length here: once started it counts as playing until another one starts
    // or StopMenuSounds runs. Index -1 means none.
    bool isIdleVariationPlaying(int index) const override { return variation == index; }
    void PlayIdleVariation(int index) override {
        variation = index;
        _log->Add("idle sound " + std::to_string(index));
    }
    // Stored but not logged, so volume changes don't appear in the call lists the tests compare.
    void SetMenuVolume(float v) override { volume = v; }
    void PlayCinematic(Engine::Transform*) override { _log->Add("cinematic sounds"); }
    bool toss = false;
    int variation = -1;
    float volume = -1.0f;

private:
    CallLog* _log;
};

// Changing `showing` has no effect by itself; the test must publish `changed` afterwards, as the
// menu tests do.
class Menu : public Vellgate::Level::IIntroMenu {
public:
    bool isMainMenuShowing() const override { return showing; }
    Engine::EventView<> menuChanged() override { return changed.view(); }
    bool showing = false;
    Engine::Event<> changed;
};

// Builds a minimal controller: the given triggers, one looping clip of one second and one "Idle"
// state without transitions. Raising a trigger therefore moves no state. With idleSlot the clip
// gets the name "start_sequence_hide_ball", the slot under which the free idle test later looks up
// the overriding variation.
std::shared_ptr<AnimatorController> Props(std::vector<std::string> triggers, bool idleSlot = false) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Props";
    for (const auto& t : triggers)
        c->parameters.push_back({t, AnimatorController::ParameterType::Trigger});
    c->clips.push_back(std::make_shared<AnimatorController::Clip>(
        AnimatorController::Clip{idleSlot ? "start_sequence_hide_ball" : "loop", 1.0f, true, {}}));
    c->states.push_back({"Idle", c->clips.front()->name, 1.0f, {}});
    return c;
}

class IntroLevelChunkTest : public ::testing::Test {
protected:
    // The clock and the shared random generator are reset first, so frame times start alike and
    // the random idle choices repeat from run to run. The getters are installed last, and they
    // hand out the fixture's own fakes.
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Random::ResetShared(11);
        runtime = std::make_unique<Engine::Runtime>();
        IntroLevelChunk::InitializeType([this] { return &rig; });
        IntroLevelChunk::InitializeType([this] { return &look; }, [this] { return &sounds; }, [this] { return &menu; });
    }
    // The installed getters capture this fixture, so they are replaced with null before it goes
    // away. Otherwise the static hooks would keep pointers to a dead fixture into the next test.
    void TearDown() override {
        IntroLevelChunk::InitializeType(nullptr);
        IntroLevelChunk::InitializeType(nullptr, nullptr, nullptr);
        runtime.reset();
    }

    // The chunk template with its five animated props, instantiated.
    IntroLevelChunk* Make(std::size_t idleClips = 3, bool allowFreeIdles = true,
                          std::vector<std::string> securityTriggers = {"RandomIdleVariation", "StartRun", "Reset"},
                          std::vector<std::string> idleClipNames = {}) {
        Engine::SceneManager* scenes = Engine::SceneManager::active();
        Engine::SceneObject* root = scenes->CreateTemplate("IntroChunk");
        auto* chunk = root->AddComponent<IntroLevelChunk>();
        auto prop = [&](const char* name, std::vector<std::string> triggers, bool idleSlot = false) {
            auto* animator = scenes->CreateObject(name, root->transform())->AddComponent<Engine::Animator>();
            animator->setRuntimeAnimatorController(Props(std::move(triggers), idleSlot));
            return animator;
        };
        chunk->_securityCameraAnimator = prop("SecurityCamera", securityTriggers, true);
        chunk->_screenAnimator = prop("Screen", {"Glitch", "Reset"});
        chunk->_truckAnimator = prop("Truck", {"StartRun", "Reset"});
        chunk->_vehicleAnimator_01 = prop("Vehicle1", {"Start1", "Reset"});
        chunk->_vehicleAnimator_02 = prop("Vehicle2", {"Start2", "Reset"});
        chunk->_introSkyline = scenes->CreateObject("IntroSkyline", root->transform());
        chunk->_droneSquadron = scenes->CreateObject("Drones", root->transform());
        chunk->_introSpawners = scenes->CreateObject("IntroSpawners", root->transform());
        for (std::size_t i = 0; i < idleClips; ++i)
            chunk->_securityCameraRandomIdleVariationClips.push_back(std::make_shared<AnimatorController::Clip>(
                AnimatorController::Clip{"variation_" + std::to_string(i), 2.0f, false, {}}));
        chunk->_securityCameraRandomIdleVariationClipNames = std::move(idleClipNames);
        chunk->_allowFreeIdles = allowFreeIdles;
        chunk->_minCameraIntroScale = Engine::Vector3(1.0f);
        chunk->_maxCameraIntroScale = Engine::Vector3(1.2f);
        // Tests work on the clone, not on the template. That is why log messages name it
        // "IntroChunk(Clone)", and why everything on the template has to be set before this line.
        return scenes->Instantiate(*chunk);
    }
    // Triggers the props raised since the last look, as "Prop:Trigger".
    void CollectTriggers(IntroLevelChunk& chunk) {
        // Props are scanned in this fixed order, so triggers raised in the same frame are logged
        // in this order and after the direct calls of that frame, whatever order the chunk raised
        // them in. The expected lists below follow that: "Screen:Glitch" comes last in its step.
        for (Engine::Animator* a : {chunk._securityCameraAnimator, chunk._screenAnimator, chunk._truckAnimator,
                                    chunk._vehicleAnimator_01, chunk._vehicleAnimator_02})
            for (const auto& p : a->parameters())
                if (p.type == AnimatorController::ParameterType::Trigger && a->GetTrigger(p.name) &&
                    p.name != "Reset") {
                    log.Add(a->sceneObject()->name() + ":" + p.name);
                    // Clearing the trigger makes one raise give one entry; left set, it would be
                    // logged again on each following frame. "Reset" triggers are neither logged
                    // nor cleared.
                    a->ResetTrigger(p.name);
                }
    }
    // Triggers are collected after each single frame, so that they carry the time of the frame
    // that raised them. Collecting once after the loop would stamp them all with the last frame's
    // time.
    void Frames(IntroLevelChunk& chunk, int count) {
        for (int i = 0; i < count; ++i) {
            runtime->RunFrame();
            CollectTriggers(chunk);
        }
    }

    // The fixture's members end with the fakes, but TearDown destroys the runtime explicitly,
    // while log and fakes still exist to take any last calls from the chunk.
    std::unique_ptr<Engine::Runtime> runtime;
    CallLog log;
    Runner runner{log};
    Guard guard{log};
    Rig rig{log};
    Look look{log};
    Sounds sounds{log};
    Menu menu;
};

// One step of the clock, so 60 frames are a second and 400 frames about 6.67 seconds, enough to
// run past the cinematic's last step at 6.0.
constexpr float Frame = 1.0f / 60.0f;

TEST_F(IntroLevelChunkTest, TheCinematicRunsItsStepsEachTimedFromTheStart) {
    IntroLevelChunk* chunk = Make(0, false);
    chunk->InitIntroChunk(&runner, &guard, false);
    Frames(*chunk, 2);
    int finished = 0;
    log.calls.clear();
    log.mark = Engine::Time::timeAsDouble();
    chunk->ExecuteIntroSequence([&] { ++finished; });
    // The first step runs inside ExecuteIntroSequence, before a frame has passed. Its triggers
    // must be collected here, or they would be logged one frame late and in the wrong place.
    CollectTriggers(*chunk);
    Frames(*chunk, 400);
    struct Step {
        float at;
        std::vector<std::string> actions;
    };
    // Each time is measured from the start of the sequence, not from the step before. A step lands
    // on the first frame at or after its time: 0.58 s is 34.8 frames, so it runs on frame 35, at
    // about 0.583 s, inside the window from 0.58 to 0.613 s.
    const Step steps[] = {
        {0.0f,
         {"runner intro", "guard intro", "rig intro", "menu sounds stop", "cinematic sounds", "SecurityCamera:StartRun",
          "Truck:StartRun"}},
        {0.25f, {"Vehicle1:Start1", "Vehicle2:Start2"}},
        {0.58f, {"hack balls 0", "breakout effects", "Screen:Glitch"}},
        {1.35f, {"tyre smoke"}},
        {2.075f, {"guard shown"}},
        {4.0f, {"intro theme off", "default bend 0.25", "rig scale back", "guard disabled"}},
        {5.0f, {"danger", "danger effect off"}},
        {6.0f, {"rig animation off", "danger effect on"}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const float end = i + 1 < std::size(steps) ? steps[i + 1].at : 100.0f;
        // A step runs in the frame its wait ends: within one frame after its timing.
        std::vector<std::string> got = log.At(steps[i].at, std::min(end, steps[i].at + 2 * Frame));
        if (i + 1 == std::size(steps)) got = log.At(steps[i].at, steps[i].at + 2 * Frame);
        EXPECT_EQ(got, steps[i].actions) << "step at " << steps[i].at;
    }
    // No call may follow the last window, although the test runs on for more than half a second
    // after it.
    EXPECT_TRUE(log.At(6.0f + 2 * Frame, 100.0f).empty());
    // The danger effect comes back on the frame after the camera is handed back.
    ASSERT_GE(log.calls.size(), 2u);
    // The last two calls are "rig animation off" and "danger effect on". The size check above
    // keeps the index of the second-last entry from wrapping round.
    EXPECT_NEAR(log.calls.back().first - log.calls[log.calls.size() - 2].first, Frame, 1e-4f);
    EXPECT_FALSE(chunk->_introSkyline->activeSelf());
    EXPECT_FALSE(chunk->_droneSquadron->activeSelf());
    // The elapsed time stops at the sum of the waits, exactly 6.0, and not at the 6.67 seconds
    // that were run.
    EXPECT_FLOAT_EQ(chunk->introSequenceTimeElapsed(), 6.0f);
    // The end of the cinematic does not finish the sequence. The callback fires only when the
    // runner's event is published, and then at once, without another frame.
    EXPECT_EQ(finished, 0);
    runner.ended.Publish(); // the runner reached its start
    EXPECT_EQ(finished, 1);
}

TEST_F(IntroLevelChunkTest, ATutorialLevelHidesTheSpawnersAndPutsNoOneInDangerAndNoGuardIsFine) {
    IntroLevelChunk* chunk = Make(0, false);
    // The third argument marks a tutorial level, which hides the spawners. Preparing the same
    // chunk again with false must show them once more, as the end of this test checks.
    chunk->InitIntroChunk(&runner, nullptr, true);
    EXPECT_FALSE(chunk->_introSpawners->activeSelf());
    log.calls.clear();
    chunk->ExecuteIntroSequence(nullptr);
    Frames(*chunk, 400);
    EXPECT_FALSE(runner.danger);
    // rfind with position 0 can match only at the start of the text, so this asks whether an entry
    // begins with "guard".
    for (const auto& [t, what] : log.calls)
        EXPECT_EQ(what.rfind("guard", 0), std::string::npos) << what;
    chunk->InitIntroChunk(&runner, nullptr, false);
    EXPECT_TRUE(chunk->_introSpawners->activeSelf());
}

TEST_F(IntroLevelChunkTest, WithoutARunnerTheSequenceFinishesAtOnceAndTheCinematicPlaysOn) {
    IntroLevelChunk* chunk = Make(0, false);
    // InitIntroChunk is left out on purpose here, so the chunk has neither runner nor guard. The
    // callback must then run inside ExecuteIntroSequence, since no event would ever come to fire
    // it.
    Frames(*chunk, 2);
    int finished = 0;
    log.calls.clear();
    log.mark = Engine::Time::timeAsDouble();
    chunk->ExecuteIntroSequence([&] { ++finished; });
    EXPECT_EQ(finished, 1) << "no runner's intro animation is there to end it";
    CollectTriggers(*chunk);
    Frames(*chunk, 400);
    EXPECT_EQ(finished, 1) << "once";
    EXPECT_EQ(log.At(0.25f, 0.25f + 2 * Frame), (std::vector<std::string>{"Vehicle1:Start1", "Vehicle2:Start2"}));
    // Compare the full cinematic, where "danger effect on" follows in the same window: that call
    // goes to the runner, so here only the rig's call remains.
    EXPECT_EQ(log.At(6.0f, 6.0f + 2 * Frame), (std::vector<std::string>{"rig animation off"}));
    for (const auto& [t, what] : log.calls)
        EXPECT_EQ(what.rfind("runner", 0), std::string::npos) << what;
    EXPECT_FLOAT_EQ(chunk->introSequenceTimeElapsed(), 6.0f);
}

TEST_F(IntroLevelChunkTest, ASkipStartsTheChaseTwoSecondsLater) {
    IntroLevelChunk* chunk = Make(0, false);
    chunk->InitIntroChunk(&runner, &guard, false);
    Frames(*chunk, 1);
    log.calls.clear();
    log.mark = Engine::Time::timeAsDouble();
    chunk->SkipIntro();
    // No frame has run since the skip, so this window holds just what SkipIntro does by itself, in
    // its order.
    EXPECT_EQ(log.At(0.0f, Frame / 2),
              (std::vector<std::string>{"hack balls 0", "guard disabled", "default bend 0", "intro theme off",
                                        "rig scale back", "rig animation off"}));
    EXPECT_FALSE(chunk->_introSkyline->activeSelf());
    // 119 frames are 1.983 s, still short of the two seconds. The two further frames reach 2.017
    // s, past the limit by one frame, which leaves room for rounding in the clock.
    Frames(*chunk, 119);
    EXPECT_FALSE(runner.danger);
    Frames(*chunk, 2);
    EXPECT_TRUE(runner.danger);
    const auto later = log.At(2.0f, 2.0f + 2 * Frame);
    EXPECT_EQ(later, (std::vector<std::string>{"guard follows", "guard shown", "danger", "danger effect on"}));
}

TEST_F(IntroLevelChunkTest, FreeIdlesComeEveryFewSecondsAndNeverRepeatANonZeroClip) {
    struct Case {
        std::size_t clips;
        bool allowed;
    };
    IntroLevelChunk* previous = nullptr;
    for (const Case k : {Case{3, true}, Case{1, true}, Case{0, true}, Case{3, false}}) {
        if (previous) {
            // The old chunk must be gone before the next case starts, or its idles would be mixed
            // into the same runner's list. The destruction takes effect during the frame that
            // follows, and only then is the list cleared.
            Engine::Object::Destroy(previous->sceneObject());
            runtime->RunFrame();
        }
        runner.idles.clear();
        IntroLevelChunk* chunk = previous = Make(k.clips, k.allowed);
        chunk->InitIntroChunk(&runner, nullptr, false);
        if (!k.allowed) {
            EXPECT_FALSE(chunk->freeIdlesRunning());
        } else {
            // Make sets no delays, so these are the bounds of the chunk's default range.
            EXPECT_GE(chunk->nextFreeIdleThresholdTime(), 7.5f);
            EXPECT_LE(chunk->nextFreeIdleThresholdTime(), 15.0f);
        }
        Frames(*chunk, 60 * 120); // two minutes in the menu
        SCOPED_TRACE(std::to_string(k.clips) + (k.allowed ? " allowed" : " not allowed"));
        if (!k.allowed) {
            EXPECT_TRUE(runner.idles.empty());
            continue;
        }
        // With 7.5 to 15 seconds between idles, two minutes hold at least 120 / 15 = 8 of them.
        // The upper limit, 120 / 7 = 17 in whole numbers, is slightly looser than the 16 that the
        // shortest delay gives.
        ASSERT_GE(runner.idles.size(), 120u / 15u);
        ASSERT_LE(runner.idles.size(), 120u / 7u);
        // With one clip or none there is nothing to vary, yet the idles still come, each with
        // index 0.
        if (k.clips < 2) {
            for (int idle : runner.idles)
                EXPECT_EQ(idle, 0);
            continue;
        }
        // With several clips the indices alternate between a non-zero one and 0, starting
        // non-zero, for example 2, 0, 1, 0, 1. A non-zero clip can thus never follow itself.
        EXPECT_NE(runner.idles.front(), 0);
        for (std::size_t i = 1; i < runner.idles.size(); ++i) {
            if (runner.idles[i - 1] != 0) EXPECT_EQ(runner.idles[i], 0) << i;
            else EXPECT_NE(runner.idles[i], 0) << i;
        }
        // The runner and the security camera must play the same variation: the clip now in the
        // camera's slot has to carry the index last given to the runner.
        EXPECT_EQ(chunk->_securityCameraAnimator->overrideController()->ClipFor("start_sequence_hide_ball")->name,
                  "variation_" + std::to_string(runner.idles.back()));
    }
}

TEST_F(IntroLevelChunkTest, TheRigScaleFollowsTheScreenAspectBetweenTheSupportedEnds) {
    IntroLevelChunk* chunk = Make(0, false);
    // Between the two supported aspects the scale grows linearly from the minimum 1.0 to the
    // maximum 1.2: the middle, about 1.749, gives 1.1. Outside them it is held at the nearer end,
    // so 1.0 and 3.0 give 1.0 and 1.2.
    const struct {
        float aspect, scale;
    } cases[] = {{1.0f, 1.0f}, {1.3333f, 1.0f}, {(1.3333f + 2.1653f) / 2, 1.1f}, {2.1653f, 1.2f}, {3.0f, 1.2f}};
    for (const auto& k : cases)
        EXPECT_NEAR(chunk->CameraIntroScaleForAspect(k.aspect).y, k.scale, 1e-4f) << k.aspect;
    chunk->InitIntroChunk(&runner, nullptr, false);
    Frames(*chunk, 1); // set on the next frame
    EXPECT_EQ(log.At(0.0f, 100.0f).back(), "rig scale");
}

TEST_F(IntroLevelChunkTest, VerificationLogsEachMissingPieceThroughTheChunkLog) {
    // Messages arrive as string views, so they are copied into strings that outlast the callback.
    // The subscription is kept in `sub` for the whole test.
    std::vector<std::string> logged;
    auto sub = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
        [&](auto, const std::string&, std::string_view message) { logged.emplace_back(message); });
    // The security camera lacks "RandomIdleVariation" here, and one frame is enough for the chunk
    // to report it. The message names the parameter by its hash, so the expected text is built
    // from the same hash function.
    Make(0, false, {"StartRun", "Reset"});
    runtime->RunFrame();
    const int hash = AnimatorController::StringToHash("RandomIdleVariation");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "IntroChunk(Clone) could not find a parameter with hash " + std::to_string(hash) +
                             ", in the referenced animator. Did the animators parameter name change?");
    logged.clear();
    IntroLevelChunk* chunk = Make(0, false);
    runtime->RunFrame();
    // Drops whatever the new chunk's first frame logged, so that only the direct call to
    // VerifyAnimators below is judged.
    logged.clear();
    chunk->_screenAnimator->setEnabled(false);
    chunk->VerifyAnimators();
    EXPECT_EQ(logged,
              (std::vector<std::string>{
                  "IntroChunk(Clone) cannot verify the parameter names of Screen since the object is either not "
                  "active or enabled",
                  "IntroChunk(Clone) cannot verify the parameter names of Screen since the object is either not "
                  "active or enabled"}));
}

// Content names the variations by the security camera's own clips; a name
// its controller lacks is logged and keeps its place, so the clips stay
// paired with the runner's and the sounds' variations.
TEST_F(IntroLevelChunkTest, ContentNamesTheIdleVariationsByTheSecurityCamerasClips) {
    std::vector<std::string> logged;
    auto sub = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
        [&](auto, const std::string&, std::string_view message) { logged.emplace_back(message); });
    // No clips are given, only names, and no frame is run: the names must be resolved by the time
    // Make returns.
    IntroLevelChunk* chunk =
        Make(0, false, {"RandomIdleVariation", "StartRun", "Reset"}, {"start_sequence_hide_ball", "hide_ball_twice"});
    const auto& clips = chunk->_securityCameraRandomIdleVariationClips;
    ASSERT_EQ(clips.size(), 2u);
    // Compares addresses: the entry must be the controller's own clip object, not a copy with the
    // same name.
    EXPECT_EQ(clips[0].get(),
              chunk->_securityCameraAnimator->runtimeAnimatorController()->FindClip("start_sequence_hide_ball"));
    // The unknown name leaves a null entry at its index. Dropping it would shift later clips away
    // from the runner's and the sounds' variations of the same number.
    EXPECT_EQ(clips[1], nullptr);
    EXPECT_EQ(logged,
              std::vector<std::string>{
                  "IntroChunk(Clone) could not find an idle variation clip named hide_ball_twice, in the Props"});
}

// The menu holds the intro theme; the cinematic gives it back at 4.0; the
// runner reaching its start during the cinematic gets the intro placement
// a frame later, until the end-of-transition placement replaces it for one
// frame at 6.0. Reaching the start after the cinematic takes nothing (the
// run's camera would never get it back). A released or destroyed chunk
// leaves the selector to the others.
TEST_F(IntroLevelChunkTest, TheChunkLendsTheCameraItsPlacementsAndGivesThemBack) {
    using Vellgate::Core::Camera::CameraTransformData;
    // The provider of the normal run camera. Its value is null, so in `seen` a null entry means
    // the selector fell back to it, and a non-null one names the chunk's placement.
    struct Source : Vellgate::Core::Values::IDataObjectProvider<const CameraTransformData*> {
        const Vellgate::Core::Values::IEventVariable<const CameraTransformData*>& dataObject() const override {
            return value;
        }
        Vellgate::Core::Values::EventVariable<const CameraTransformData*> value{nullptr};
    } running;
    Vellgate::Core::Values::DataObjectSelector<const CameraTransformData*> selector;
    selector.SetDefaultDataProvider(&running);
    std::vector<const CameraTransformData*> seen;
    auto sub = selector.activeDataProviderChanged().Subscribe(
        [&](auto* provider) { seen.push_back(provider ? provider->dataObject().value() : nullptr); });
    // Adds the selector to the getters from SetUp. It is a local of this test, and the chunk that
    // uses it is destroyed before the test ends.
    IntroLevelChunk::InitializeType([this] { return &rig; }, [&] { return &selector; });
    CameraTransformData intro("Intro"), end("End");

    IntroLevelChunk* chunk = Make(0, false);
    chunk->_introCameraSetting = &intro;
    chunk->_endOfTransitionCameraSetting = &end;
    chunk->InitIntroChunk(&runner, &guard, false);
    EXPECT_EQ(log.At(0.0f, 100.0f).front(), "intro theme on");
    EXPECT_EQ(selector.activeDataProvider(), &running);
    Frames(*chunk, 1);
    log.calls.clear();
    log.mark = Engine::Time::timeAsDouble();
    chunk->ExecuteIntroSequence(nullptr);
    Frames(*chunk, 300); // 5.0: the runner stands at its start
    runner.ended.Publish();
    // Publishing the event only asks for the placement; the selector changes hands on the next
    // frame.
    EXPECT_EQ(selector.activeDataProvider(), &running);
    Frames(*chunk, 1);
    EXPECT_EQ(selector.activeDataProvider(), chunk);
    EXPECT_EQ(chunk->dataObject().value(), &intro);
    // 300 + 1 + 58 frames make 359, or 5.983 s. The two after that reach 6.017 s, so the end
    // placement has been lent and taken back again by then.
    Frames(*chunk, 58); // to just before 6.0
    EXPECT_EQ(chunk->dataObject().value(), &intro);
    Frames(*chunk, 2);
    // The chunk stayed the override while its placement became the end's.
    EXPECT_EQ(seen, (std::vector<const CameraTransformData*>{&intro, nullptr}));
    // The chunk's own value stays at the end placement after the selector has left it. Since the
    // provider did not change when the value did, `seen` holds no entry for it.
    EXPECT_EQ(chunk->dataObject().value(), &end);
    EXPECT_EQ(selector.activeDataProvider(), &running) << "one frame only";

    runner.ended.Publish(); // late: the cinematic is over
    Frames(*chunk, 2);
    EXPECT_EQ(selector.activeDataProvider(), &running);
    chunk->InitIntroChunk(&runner, nullptr, false);
    chunk->SkipIntro();
    runner.ended.Publish();
    Frames(*chunk, 2);
    EXPECT_EQ(selector.activeDataProvider(), &running) << "a skipped intro leaves the run's camera alone";

    // The event comes right at the start this time, well within the cinematic, so one frame later
    // the chunk holds the camera. That sets up the release below.
    chunk->ExecuteIntroSequence(nullptr);
    runner.ended.Publish();
    Frames(*chunk, 1);
    ASSERT_EQ(selector.activeDataProvider(), chunk);
    chunk->ReleaseIntro();
    // ReleaseIntro gives the camera back at once, without waiting for a frame.
    EXPECT_EQ(selector.activeDataProvider(), &running);
    chunk->InitIntroChunk(&runner, nullptr, false);
    chunk->ExecuteIntroSequence(nullptr);
    runner.ended.Publish();
    Frames(*chunk, 1);
    ASSERT_EQ(selector.activeDataProvider(), chunk);
    log.calls.clear();
    // Destroys the chunk while it still holds the camera. The frame that follows must return the
    // selector and also silence the menu sounds and the theme, as the last check reads from the
    // log.
    Engine::Object::Destroy(chunk->sceneObject());
    runtime->RunFrame();
    EXPECT_EQ(selector.activeDataProvider(), &running);
    EXPECT_EQ(log.At(-100.0f, 100.0f), (std::vector<std::string>{"menu sounds stop", "intro theme off"}));
}

// Each preparation of the menu puts the intro's look back: the intro bend,
// the effects stopped and the drones hovering, the menu's sounds silent.
TEST_F(IntroLevelChunkTest, PreparingTheMenuRestoresTheIntroLookAndSilence) {
    IntroLevelChunk* chunk = Make(0, false);
    chunk->InitIntroChunk(&runner, nullptr, false);
    chunk->SkipIntro();
    log.calls.clear();
    chunk->InitIntroChunk(&runner, nullptr, false);
    const auto reset = log.At(-100.0f, 100.0f);
    const std::vector<std::string> expected = {"intro bend", "effects reset", "menu sounds stop"};
    std::vector<std::string> got;
    // Keeps only the three calls of interest, in the order they were logged. Preparing makes other
    // calls too, such as the theme's, and these must not break the comparison.
    for (const auto& what : reset)
        if (std::find(expected.begin(), expected.end(), what) != expected.end()) got.push_back(what);
    EXPECT_EQ(got, expected);
    chunk->sceneObject()->SetActive(false);
    log.calls.clear();
    chunk->InitIntroChunk(&runner, nullptr, false); // inactive: resets nothing
    // The theme is still claimed on an inactive chunk; it is the only call left.
    EXPECT_EQ(log.At(-100.0f, 100.0f), (std::vector<std::string>{"intro theme on"}));
}

// The menu's toss and idle sounds are heard only on the main menu: volume 1
// there, 0 under a popup, on another page or outside the menu state; and
// nothing is set before the menu's first change.
TEST_F(IntroLevelChunkTest, TheMenuSoundsFollowTheMainMenu) {
    IntroLevelChunk* chunk = Make(0, false);
    chunk->InitIntroChunk(&runner, nullptr, false);
    Frames(*chunk, 2);
    // -1 is the fake's starting value, so it shows that preparing the menu and running frames set
    // no volume at all.
    EXPECT_FLOAT_EQ(sounds.volume, -1.0f) << "not before the first evaluation";
    for (const bool showing : {true, false, true, false}) {
        menu.showing = showing;
        menu.changed.Publish();
        EXPECT_FLOAT_EQ(sounds.volume, showing ? 1.0f : 0.0f);
    }
    chunk->InitIntroChunk(&runner, nullptr, false); // prepared again: one subscription
    int evaluations = 0;
    auto count = menu.changed.view().Subscribe([&] { ++evaluations; });
    menu.showing = true;
    menu.changed.Publish();
    EXPECT_FLOAT_EQ(sounds.volume, 1.0f);
    Engine::Object::Destroy(chunk->sceneObject());
    runtime->RunFrame();
    // Puts the marker value back after the chunk is destroyed, so that a call from a leftover
    // subscription would be visible as 0 or 1.
    sounds.volume = -1.0f;
    menu.changed.Publish();
    EXPECT_FLOAT_EQ(sounds.volume, -1.0f) << "a destroyed chunk hears no more";
}

// The security camera's own state machine: "Idle" loops; the trigger
// "RandomIdleVariation" plays the slot's clip in the state of that name and
// goes back to "Idle" at its end.
std::shared_ptr<AnimatorController> SecurityCamera() {
    // Without the idle slot, "Idle" plays the one-second clip "loop", and the slot's clip is added
    // separately below. The variation state is then the only one playing the slot, so overriding
    // the slot leaves the idle loop untouched.
    auto c = Props({"RandomIdleVariation", "StartRun", "Reset"}, false);
    c->clips.push_back(std::make_shared<AnimatorController::Clip>(
        AnimatorController::Clip{"start_sequence_hide_ball", 2.0f, false, {}}));
    AnimatorController::Transition toVariation{
        "RandomIdleVariation", {{AnimatorController::Condition::Mode::If, "RandomIdleVariation", 0.0f}}};
    c->states.front().transitions.push_back(toVariation);
    // The empty condition list means that the way back waits for no trigger.
    AnimatorController::Transition back{"Idle", {}, true, 1.0f, 0.0f};
    c->states.push_back({"RandomIdleVariation", "start_sequence_hide_ball", 1.0f, {back}});
    return c;
}

// The toss plays at the end of an idle loop while nothing else sounds; a
// free idle fades it out, and the variation's own sound comes once the
// camera is in its variation state, stopping the toss.
TEST_F(IntroLevelChunkTest, FreeIdlesPlayTheirSoundsOnTheSecurityCamerasStates) {
    // Make isn't used in this test, since its controllers have no transitions and would stay in
    // "Idle" forever. The system lives on the stack and is gone before TearDown resets the runtime
    // it is attached to.
    Engine::AnimationSystem animation(&runtime->loop()); // the camera's states advance
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    Engine::SceneObject* root = scenes->CreateTemplate("IntroChunk");
    auto* prototype = root->AddComponent<IntroLevelChunk>();
    prototype->_securityCameraAnimator =
        scenes->CreateObject("SecurityCamera", root->transform())->AddComponent<Engine::Animator>();
    prototype->_securityCameraAnimator->setRuntimeAnimatorController(SecurityCamera());
    for (int i = 0; i < 2; ++i)
        prototype->_securityCameraRandomIdleVariationClips.push_back(std::make_shared<AnimatorController::Clip>(
            AnimatorController::Clip{"variation_" + std::to_string(i), 2.0f, false, {}}));
    // Equal bounds leave nothing to chance: each delay is exactly three seconds.
    prototype->_minDelayBetweenFreeIdles = prototype->_maxDelayBetweenFreeIdles = 3.0f;
    IntroLevelChunk* chunk = scenes->Instantiate(*prototype);
    chunk->InitIntroChunk(&runner, nullptr, false);
    log.calls.clear();
    log.mark = Engine::Time::timeAsDouble();
    // Runs frames directly instead of through Frames, whose CollectTriggers would clear
    // "RandomIdleVariation" itself and reads the four other animators, which are not set up here.
    for (int i = 0; i < 60 * 5; ++i)
        runtime->RunFrame();
    const auto all = log.At(-1.0f, 100.0f);
    // Time of the first call with this text, or -1 if it never came, which then fails the time
    // checks below.
    auto first = [&](const std::string& what) {
        for (const auto& [t, w] : log.calls)
            if (w == what) return t;
        return -1.0f;
    };
    EXPECT_NEAR(first("toss"), 1.0f, 2 * Frame) << "at the end of the first idle loop";
    const float fade = first("toss fade");
    // Three seconds counted, without the second the toss waited for its loop's end.
    EXPECT_NEAR(fade, 4.0f, 4 * Frame);
    // With two clips the first idle must be index 1, the only non-zero one. It reaches the runner
    // in the same frame in which the toss begins to fade.
    EXPECT_NEAR(first("runner idle 1"), fade, 1e-4f);
    const float heard = first("idle sound 1");
    EXPECT_GT(heard, fade);
    EXPECT_LT(heard, fade + 3 * Frame) << "as soon as the camera is in its variation";
    EXPECT_NEAR(first("toss stop"), heard, 1e-4f);
    int variationSounds = 0;
    for (const auto& w : all)
        variationSounds += w == "idle sound 1";
    // The sound is started once, not again on each frame the camera spends in its variation state.
    EXPECT_EQ(variationSounds, 1);
}

} // namespace
