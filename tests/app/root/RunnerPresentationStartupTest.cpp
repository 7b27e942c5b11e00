// The runner's presentation in a run started through the real composition
// root: the runner template's sounds are made from content and play on the
// runner's moves (headless, as the instances' recorded state), and it
// reaches the camera host.

#include "StartupHarness.h"
#include "app/audio/AudioDefinition.h"
#include "app/audio/CharacterAudio.h"
#include "app/audio/IAudioInstance.h"
#include "app/states/AppRunState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/base/VectorUtil.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Console.h"
#include "engine/scene/Transform.h"
#include "rendering/CharacterAnimation.h"
#include "rendering/CharacterVFX.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/InRunStateNormal.h"
#include "run/character/Character.h"
#include "run/level/Level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// A quick start on a normal level (the tutorial is done), stepped until the
// run is in its normal state.
struct PresentedRun {
    // Only names the harness and starts nothing. The fatal ASSERT checks return from the function
    // they stand in and cannot be used in a constructor, so the startup work lives in Start.
    explicit PresentedRun(const char* name) : game(name) {}

    // Takes the harness from a cold start to a runner on the track. A fatal check here leaves only
    // this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE. Once it passes, controller,
    // level and runner are all set.
    void Start() {
        game.Start();
        input = std::make_unique<Engine::InputSystem>(game.runtime->loop(), &keys);
        ASSERT_GT(game.StepUntilMenu(600), 0);
        // The tutorial is marked done before RebuildRun, so that the run built next already sees
        // it as done and takes a normal level.
        ASSERT_TRUE(game.MarkPrimaryTutorialCompleted());
        controller = Service::Get<Run::IGameController>();
        controller->RebuildRun();
        // The rebuilt run's objects start in the next frame.
        game.Step(1);
        ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
        // Gives the run up to 900 frames, 15 seconds at 60 frames per second, and leaves the loop
        // as soon as the normal state is reached. The assertion after it tells a timeout from an
        // arrival.
        for (int frame = 0; frame < 900 && !inNormal(); ++frame)
            game.Step();
        ASSERT_TRUE(inNormal());
        // The local has the concrete type and hides the member until it is checked. currentRun()
        // can be followed here without a null check of its own because the run has just been seen
        // in its normal state.
        auto* level = dynamic_cast<Run::Level::Level*>(controller->currentRun()->level());
        ASSERT_NE(level, nullptr);
        this->level = level;
        runner = dynamic_cast<Run::Character::Character*>(level->character());
        ASSERT_NE(runner, nullptr);
    }
    // Can be asked at any point of the start: a missing machine, another app state or another
    // in-run state each make a cast or check yield null, which reads as false.
    bool inNormal() const {
        auto* machine = game.machine();
        auto* state = machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
        return state && dynamic_cast<Run::InRunStateNormal*>(state->currentInRunState());
    }
    // The key is set for the frame after the current one, as the current frame has already been
    // counted. With frameCount at 500 the key belongs to frame 501, and the step that follows
    // plays it. At least one frame must be stepped for the press to count; the default of 3 leaves
    // two more for the move to show.
    void Press(Engine::KeyCode key, int frames = 3) {
        keys.Key(Engine::Time::frameCount() + 1, key);
        game.Step(frames);
    }

    StartupHarness game;
    Engine::ScriptedInputSource keys{100.0f};
    // Declared after game and keys, so it is destroyed before both: it was given the runtime's
    // loop and the address of keys. Moving it above them would reverse that.
    std::unique_ptr<Engine::InputSystem> input;
    std::shared_ptr<Run::IGameController> controller;
    // Both plain pointers are borrowed from the current run and not owned here. They stay null
    // until the last steps of Start.
    Run::Level::Level* level = nullptr;
    Run::Character::Character* runner = nullptr;
};

TEST(RunnerPresentationStartup, TheRunnersSoundsComeFromContentAndPlayOnItsMoves) {
    PresentedRun run("runner-audio");
    // Without the wrapper a failed start would return here and the test would go on to follow a
    // null runner.
    ASSERT_NO_FATAL_FAILURE(run.Start());
    auto* audio = run.runner->sceneObject()->GetComponent<App::Audio::CharacterAudio>();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->initialized());
    // Every definition the runner's audio is expected to hold. A sound added here must also raise
    // the count of 31 checked below.
    const App::Audio::AudioDefinition* definitions[] = {audio->_jumpDefinition,
                                                        audio->_doubleJumpDefinition,
                                                        audio->_rollDefinition,
                                                        audio->_sideStepDefinition,
                                                        audio->_hitObstacleDefinition,
                                                        audio->_stumbleDefinition,
                                                        audio->_deathDefinition,
                                                        audio->_reviveDefinition,
                                                        audio->_droneRideStartDefinition,
                                                        audio->_droneRideEndDefinition,
                                                        audio->_droneRideLoopDefinition,
                                                        audio->_shieldDemolishDefinition,
                                                        audio->_powerupEndingDefinition,
                                                        audio->_powerupStartedDefinition,
                                                        audio->_coinPickedUpDefinition,
                                                        audio->_tokenPickedUpDefinition,
                                                        audio->_hammerPickedUpDefinition,
                                                        audio->_coinBagPickedUpDefinition,
                                                        audio->_shieldStartedDefinition,
                                                        audio->_shieldLoopDefinition,
                                                        audio->_shieldEndedDefinition,
                                                        audio->_magnetStartedDefinition,
                                                        audio->_magnetLoopDefinition,
                                                        audio->_magnetEndedDefinition,
                                                        audio->_speedSuitLoopDefinition,
                                                        audio->_slowFallLoopDefinition,
                                                        audio->_powerGloveLoopDefinition,
                                                        audio->_powerGloveDemolishDefinition,
                                                        audio->_hackBallPickupDefinition,
                                                        audio->_speedBoostPickupDefinition,
                                                        audio->_getAwayDronePickupDefinition};
    std::vector<const App::Audio::AudioDefinition*> distinct;
    for (const App::Audio::AudioDefinition* d : definitions) {
        ASSERT_NE(audio->InstanceFor(d), nullptr);
        // Collects each definition once, compared by address. Two sounds sharing one definition
        // would leave 30 entries, and the count below would fail.
        if (std::find(distinct.begin(), distinct.end(), d) == distinct.end()) distinct.push_back(d);
    }
    EXPECT_EQ(distinct.size(), 31u) << "one definition per sound";
    // The loops are defined as loops, the rest as single plays.
    for (const App::Audio::AudioDefinition* loop :
         {audio->_droneRideLoopDefinition, audio->_shieldLoopDefinition, audio->_magnetLoopDefinition,
          audio->_speedSuitLoopDefinition, audio->_slowFallLoopDefinition, audio->_powerGloveLoopDefinition})
        EXPECT_EQ(loop->playMode(), App::Audio::AudioPlayMode::Loop);
    // The jump stands for the 25 definitions outside the list of loops.
    EXPECT_EQ(audio->_jumpDefinition->playMode(), App::Audio::AudioPlayMode::OneShot);
    // These two are clips of their own, outside the 31 definitions, so they need separate checks.
    ASSERT_NE(audio->_deathClipFalling, nullptr);
    ASSERT_NE(audio->_droneRideEndCrashClip, nullptr);

    // Silent before the key, so the playing state found afterwards is due to the press.
    EXPECT_FALSE(audio->InstanceFor(audio->_jumpDefinition)->isPlaying());
    run.Press(Engine::KeyCode::UpArrow);
    EXPECT_TRUE(run.runner->isJumping());
    EXPECT_TRUE(audio->InstanceFor(audio->_jumpDefinition)->isPlaying());
    // One press must start the plain jump's sound alone.
    EXPECT_FALSE(audio->InstanceFor(audio->_doubleJumpDefinition)->isPlaying());
    // No frame is stepped since isJumping was checked, so this key arrives while the runner is
    // still in its jump: the side step must sound from there too.
    run.Press(Engine::KeyCode::LeftArrow);
    EXPECT_TRUE(audio->InstanceFor(audio->_sideStepDefinition)->isPlaying());
}

// The runner's moves put the clips of its content's lists into their
// slots: a jump, its fall and landing, a roll and both side steps complain
// of no empty list.
TEST(RunnerPresentationStartup, TheRunnersMovesTakeTheirClipsFromItsContentsLists) {
    PresentedRun run("runner-clips");
    ASSERT_NO_FATAL_FAILURE(run.Start());
    const Rendering::CharacterAnimation* animation = run.runner->characterAnimation();
    ASSERT_NE(animation, nullptr);
    // Checked before any move, so an empty list is reported here directly and not only through a
    // complaint in the log.
    for (const auto* list :
         {&animation->_randomJumpOffsetClips, &animation->_randomJumpLiftClips, &animation->_randomFallingClips,
          &animation->_randomLandingClips, &animation->_randomRollingClips, &animation->_randomSidestepLeftClips,
          &animation->_randomSidestepRightClips})
        EXPECT_FALSE(list->empty());
    // Ties the list to a clip named in the content; a list filled with some other clip would pass
    // the check above but not this one.
    EXPECT_EQ(animation->_randomJumpLiftClips.front()->name, "lift");
    std::vector<std::string> complaints;
    // Subscribed before the first key so that no move goes unheard. The subscription is held until
    // the test ends, and being declared after complaints it is released before the vector its
    // handler writes to.
    Engine::Subscription logs =
        Engine::Console::messageReceived().Subscribe([&](const std::string& m, const std::string&, Engine::LogType) {
            // Only this wording counts as a complaint, and other log messages are ignored. The
            // text has to stay the same as the one logged for an empty list.
            if (m.find("Source sequence has no elements") != std::string::npos) complaints.push_back(m);
        });
    // 90 frames are 1.5 seconds at 60 per second, time for the jump, its fall and its landing
    // before the roll is asked for. The later moves get 60, 30 and 30 frames.
    run.Press(Engine::KeyCode::UpArrow, 90);
    run.Press(Engine::KeyCode::DownArrow, 60);
    run.Press(Engine::KeyCode::LeftArrow, 30);
    run.Press(Engine::KeyCode::RightArrow, 30);
    // Compared with an empty vector instead of asking empty(), so that a failure prints the
    // messages.
    EXPECT_EQ(complaints, std::vector<std::string>{});
}

// The runner's single clips come from its content, one of its own each,
// and its stumbles, deaths, intro idles and the double jump's run put them
// into their slots.
TEST(RunnerPresentationStartup, TheRunnerPlaysItsSingleClips) {
    PresentedRun run("runner-single-clips");
    ASSERT_NO_FATAL_FAILURE(run.Start());
    Rendering::CharacterAnimation* animation = run.runner->characterAnimation();
    ASSERT_NE(animation, nullptr);
    using C = Rendering::CharacterAnimation;
    // Pointers to members, so one loop can read every single clip from the animation. A clip added
    // here must raise the count of 26 below.
    const C::ClipRef C::*singles[] = {&C::_defaultRun,
                                      &C::_doubleJumpRun,
                                      &C::_droneRideRun,
                                      &C::_offsetSlowFallOverride,
                                      &C::_liftSlowFallOverride,
                                      &C::_fallSlowFallOverride,
                                      &C::_landSlowFallOverride,
                                      &C::_stumbleDefault,
                                      &C::_stumbleLeft,
                                      &C::_stumbleRight,
                                      &C::_grazingLeft,
                                      &C::_grazingRight,
                                      &C::_stumbleLow,
                                      &C::_stumbleHigh,
                                      &C::_deathDefault,
                                      &C::_deathStraight,
                                      &C::_deathLeft,
                                      &C::_deathRight,
                                      &C::_deathLow,
                                      &C::_deathHigh,
                                      &C::_deathFall,
                                      &C::_deathMoving,
                                      &C::_catchPlayerBackLeft,
                                      &C::_catchPlayerBackRight,
                                      &C::_catchPlayerShoulderGrab,
                                      &C::_catchPlayerCocoonWrap};
    std::vector<const Engine::AnimatorController::Clip*> distinct;
    for (const auto single : singles) {
        ASSERT_NE(animation->*single, nullptr);
        // Compares clip objects by address, not by name: two fields holding the same clip would
        // count once and bring the total to 25.
        if (std::find(distinct.begin(), distinct.end(), (animation->*single).get()) == distinct.end())
            distinct.push_back((animation->*single).get());
    }
    EXPECT_EQ(distinct.size(), 26u) << "a clip of its own for each";
    // Fixes the number of variations at two, which makes index 1 below the last valid one.
    ASSERT_EQ(animation->_introSequenceIdleVariationClips.size(), 2u);
    // Tells which clip is currently placed in a named slot; the checks below read the result of
    // each move from it.
    Engine::AnimatorOverrideController* slots = animation->animatorOverride();
    ASSERT_NE(slots, nullptr);

    using Run::Character::CollisionType;
    // Pairs each collision with the clip it must choose. Hard side hits take the left and right
    // stumbles, while grazing hits have clips of their own.
    const std::pair<CollisionType, const C::ClipRef C::*> stumbles[] = {
        {CollisionType::Default, &C::_stumbleDefault},    {CollisionType::StraightLow, &C::_stumbleLow},
        {CollisionType::StraightHigh, &C::_stumbleHigh},  {CollisionType::GrazingLeft, &C::_grazingLeft},
        {CollisionType::GrazingRight, &C::_grazingRight}, {CollisionType::HardLeft, &C::_stumbleLeft},
        {CollisionType::HardRight, &C::_stumbleRight}};
    // Stumble is called directly on the animation and fills its slot at once, so no frame is
    // stepped. All seven share one slot: as their clips are distinct, a call that changed nothing
    // would leave the previous clip there and fail.
    for (const auto& [type, clip] : stumbles) {
        animation->Stumble(type);
        EXPECT_EQ(slots->ClipFor(C::StumbleSlot), (animation->*clip).get()) << static_cast<int>(type);
    }
    std::vector<std::string> complaints;
    Engine::Subscription logs = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& m, const std::string&, Engine::LogType type) {
            // Any error counts here, whatever its text. Listening starts after the stumbles, and
            // the list is checked before the death, so it covers the idle variation alone.
            if (type == Engine::LogType::Error) complaints.push_back(m);
        });
    animation->PlayIdleVariation(1);
    EXPECT_EQ(slots->ClipFor("start_sequence_hide_ball"), animation->_introSequenceIdleVariationClips[1].get());
    EXPECT_EQ(complaints, std::vector<std::string>{});

    // Goes through the level's runner instead of the animation, so the death takes the same path
    // as in play. Two frames are stepped before its slot is read.
    run.level->runner().Kill(CollisionType::HardLeft);
    run.game.Step(2);
    EXPECT_EQ(slots->ClipFor(C::DeathSlot), animation->_deathLeft.get());
}

// The runner reaches the camera host (its effects' ICharacterCamera): a
// death by a moving obstacle throws the model to the camera's target.
TEST(RunnerPresentationStartup, AMovingObstacleThrowsTheModelToTheCameraHostsTarget) {
    PresentedRun run("runner-camera");
    ASSERT_NO_FATAL_FAILURE(run.Start());
    auto* camera = Engine::SceneObject::FindObjectOfType<App::States::CameraMachineBehaviour>(true);
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(run.runner->sceneObject()->GetComponent<Rendering::CharacterVFX>(), nullptr);
    Engine::Transform* target = run.game.runtime->scenes().CreateObject("ThrowTarget")->transform();
    // Places the target 4 up and 6 along z from the runner, about 7.2 away (the root of 16 + 36).
    // A model that stayed with the runner could not come within the 0.5 allowed at the end.
    target->setPosition(run.runner->transform()->position() + Engine::Vector3{0.0f, 4.0f, -6.0f});
    camera->setThrowObjectToCameraTarget(target);
    // The target was set on the camera alone, so the runner can only give it back if it is
    // connected to that camera. It must be in place before the death that uses it.
    EXPECT_EQ(run.runner->cameraThrowTarget(), target);
    run.level->runner().Kill(Run::Character::CollisionType::Moving);
    // Half a second at 60 frames per second for the throw to bring the model to the target.
    run.game.Step(30);
    Engine::SceneObject* model = run.runner->characterAnimation()->characterModel();
    ASSERT_NE(model, nullptr);
    EXPECT_LT(Engine::Distance(model->transform()->position(), target->position()), 0.5f);
}

} // namespace
} // namespace Vellgate::Tests
