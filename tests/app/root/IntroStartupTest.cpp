// A run started with its intro through the real composition root: the
// first chunk's cinematic plays its timed steps with the real runner,
// guard and camera rig, the runner's intro animation ends the intro state,
// and the guard made from the level data chases the runner once it is in
// danger and answers its death.

#include "StartupHarness.h"
#include "app/audio/IAudioInstance.h"
#include "app/audio/IntroChunkAudio.h"
#include "app/states/AppRunState.h"
#include "app/states/CameraMachineBehaviour.h"
#include "core/camera/CameraTransformData.h"
#include "core/values/EventVariable.h"
#include "core/values/IDataObjectSelector.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/loop/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "level/chunks/IntroLevelChunk.h"
#include "level/chunks/IntroProps.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialProvider.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ISaveGame.h"
#include "rendering/BendEffect.h"
#include "rendering/CharacterAnimation.h"
#include "rendering/CharacterModelVFX.h"
#include "rendering/TransformAnimator.h"
#include "rendering/VFX.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/InRunStateIntro.h"
#include "run/InRunStateNormal.h"
#include "run/camera/CameraDeathState.h"
#include "run/guard/CharacterFollowerGuard.h"
#include "run/guard/CharacterRecorder.h"
#include "run/level/Level.h"
#include "run/level/TutorialLevel.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/View.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Core::Camera::CameraTransformData;
using Run::Character::CollisionType;
using TransformSelector = Core::Values::IDataObjectSelector<const CameraTransformData*>;

bool Playing(Engine::Behaviour* part) {
    auto* effect = dynamic_cast<Rendering::VFX*>(part);
    return effect && effect->isPlaying();
}

// The chunk's own breakout effects, tyre smoke and drone motion, in that order:
// explosion, sparks, tyre smoke, drone effects, drone hovers, the jitter.
std::vector<bool> PropsState(const Level::IntroProps& props) {
    return {Playing(props._hackBombExplosionVFX),
            Playing(props._securityCameraSmokeAndSparks),
            Playing(props._truckTireSmoke),
            Playing(props._droneEffects.at(0)) && Playing(props._droneEffects.at(1)),
            props._droneTransformAnimators.at(0)->enabled() && props._droneTransformAnimators.at(1)->enabled(),
            props._droneJitterTransformAnimator->enabled()};
}

// The rig's pitch, in degrees between -180 and 180.
float Pitch(const Engine::Transform& rig) { return std::remainder(rig.localEulerAngles().x, 360.0f); }

bool InChunk(const Level::IntroLevelChunk& chunk, const Engine::Transform* part) {
    for (; part; part = part->parent())
        if (part == chunk.transform()) return true;
    return false;
}

struct IntroRun {
    explicit IntroRun(const char* name) : game(name) {}

    // tutorialDone: the player has finished the primary tutorial, so the
    // run plays on a normal level.
    void Start(Run::RunIntro intro, bool tutorialDone = false) {
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        if (tutorialDone) {
            ASSERT_TRUE(game.MarkPrimaryTutorialCompleted());
        }
        controller = Service::Get<Run::IGameController>();
        // The menu prepared its run on entry; the finished tutorial asks for a new one.
        if (tutorialDone) controller->RebuildRun();
        ASSERT_TRUE(controller->TryStartNewRun(intro, false));
        // The run starts once the menu has let go: the cinematic starts then.
        for (int frame = 0; frame < 600 && !inIntro() && !inNormal(); ++frame)
            game.Step();
        ASSERT_TRUE(inIntro() || inNormal());
        level = dynamic_cast<Run::Level::Level*>(controller->currentRun()->level());
        ASSERT_NE(level, nullptr);
    }
    App::States::AppRunState* runState() const {
        auto* machine = game.machine();
        return machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
    }
    bool inIntro() const { return runState() && dynamic_cast<Run::InRunStateIntro*>(runState()->currentInRunState()); }
    bool inNormal() const {
        return runState() && dynamic_cast<Run::InRunStateNormal*>(runState()->currentInRunState());
    }
    // Frames until the run leaves its intro for the normal state; -1 past limit.
    int StepUntilNormal(int limit) {
        for (int frames = 1; frames <= limit; ++frames) {
            game.Step();
            if (inNormal()) return frames;
        }
        return -1;
    }

    StartupHarness game;
    std::shared_ptr<Run::IGameController> controller;
    Run::Level::Level* level = nullptr;
};

TEST(IntroStartup, ARunWithTheIntroPlaysTheCinematicWithTheRealRunnerGuardAndCameraRig) {
    IntroRun run("intro-normal");
    std::vector<std::string> animationErrors;
    Engine::Subscription console = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType) {
            if (message.find("Animat") != std::string::npos || message.find("Dazed") != std::string::npos ||
                message.find("could not find") != std::string::npos ||
                message.find("cannot verify") != std::string::npos)
                animationErrors.push_back(message);
        });
    ASSERT_NO_FATAL_FAILURE(run.Start(Run::RunIntro::Normal));
    Level::IntroLevelChunk* chunk = run.level->introChunk();
    ASSERT_NE(chunk, nullptr);
    Run::Guard::CharacterFollowerGuard* guard = run.level->characterFollower();
    ASSERT_NE(guard, nullptr);
    ASSERT_NE(run.level->characterRecorder(), nullptr);
    EXPECT_EQ(&run.level->characterRecorder()->character(), run.level->character());
    auto* camera = Engine::SceneObject::FindObjectOfType<App::States::CameraMachineBehaviour>(true);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->cameraIntroStarted());
    Rendering::CharacterAnimation* animation = run.level->character()->characterAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->introPlaying());
    // The selected skin's model brings the animator and the model's effects,
    // so the intro is timed by its clip's event rather than by a fallback.
    ASSERT_NE(animation->animator(), nullptr);
    ASSERT_NE(animation->animatorOverride(), nullptr);
    EXPECT_EQ(animation->animator()->sceneObject(), animation->characterModel());
    EXPECT_NE(run.level->character()->modelVFX(), nullptr);
    EXPECT_NE(Engine::AnimationSystem::active(), nullptr) << "the game advances its animators";

    // The placed chunk holds its own props, which the steps act on.
    const Level::IntroProps* props = chunk->_props;
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(props->sceneObject(), chunk->sceneObject());
    for (Engine::Behaviour* part :
         {props->_hackBombExplosionVFX, props->_securityCameraSmokeAndSparks, props->_truckTireSmoke,
          props->_droneEffects.at(1), props->_droneTransformAnimators.at(1), props->_droneJitterTransformAnimator}) {
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(InChunk(*chunk, part->transform())) << part->sceneObject()->name();
    }
    EXPECT_TRUE(InChunk(*chunk, props->_audioPivot));
    for (Engine::Animator* prop : {chunk->_securityCameraAnimator, chunk->_screenAnimator, chunk->_truckAnimator,
                                   chunk->_vehicleAnimator_01, chunk->_vehicleAnimator_02}) {
        ASSERT_NE(prop, nullptr);
        EXPECT_TRUE(InChunk(*chunk, prop->transform())) << prop->sceneObject()->name();
    }
    EXPECT_EQ(PropsState(*props), (std::vector<bool>{false, false, false, false, true, false})) << "the menu's";
    Engine::Animator* rig = camera->cameraAnimator();
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->enabled());

    // Each step is reached at its timing from the start (frames of 1/60 s).
    struct Mark {
        float seconds;
        float elapsed;
    };
    const Mark marks[] = {{0.2f, 0.25f}, {0.5f, 0.58f}, {1.3f, 1.35f}, {2.0f, 2.075f},
                          {3.9f, 4.0f},  {4.9f, 5.0f},  {5.9f, 6.0f}};
    int frame = 0;
    for (const Mark& mark : marks) {
        for (; frame < static_cast<int>(mark.seconds * 60.0f); ++frame)
            run.game.Step();
        EXPECT_TRUE(run.inIntro()) << mark.seconds;
        EXPECT_FLOAT_EQ(chunk->introSequenceTimeElapsed(), mark.elapsed) << mark.seconds;
        if (mark.elapsed == 0.25f) {
            EXPECT_EQ(rig->GetCurrentAnimatorStateInfo(0).name, "IntroSequence");
            EXPECT_EQ(chunk->_securityCameraAnimator->GetCurrentAnimatorStateInfo(0).name, "StartRun");
            EXPECT_EQ(chunk->_truckAnimator->GetCurrentAnimatorStateInfo(0).name, "StartRun");
            EXPECT_EQ(chunk->_vehicleAnimator_01->GetCurrentAnimatorStateInfo(0).name, "Idle");
        }
        if (mark.elapsed == 0.58f) {
            EXPECT_EQ(chunk->_vehicleAnimator_01->GetCurrentAnimatorStateInfo(0).name, "StartRun");
            EXPECT_EQ(chunk->_vehicleAnimator_02->GetCurrentAnimatorStateInfo(0).name, "StartRun");
            EXPECT_NEAR(Pitch(*rig->transform()), 0.0f, 1e-3f) << "still until the breakout";
        }
        if (mark.elapsed == 1.35f) {
            EXPECT_EQ(PropsState(*props), (std::vector<bool>{true, true, false, true, false, true})) << "the breakout";
            EXPECT_EQ(chunk->_screenAnimator->GetCurrentAnimatorStateInfo(0).name, "Glitched");
        }
        if (mark.elapsed == 2.075f) {
            EXPECT_EQ(PropsState(*props), (std::vector<bool>{true, true, true, true, false, true})) << "the tyre smoke";
        }
        if (mark.elapsed == 4.0f) {
            EXPECT_NEAR(Pitch(*rig->transform()), -8.0f, 1e-2f) << "the rig's raised hold";
        }
    }
    // A new player's first run is the tutorial: the cinematic puts nobody
    // in danger there, so the guard stays back.
    EXPECT_NE(dynamic_cast<Run::Level::TutorialLevel*>(run.level), nullptr);
    EXPECT_FALSE(run.level->character()->isCharacterDangerState());
    EXPECT_FALSE(guard->isFollowing());

    EXPECT_EQ(animation->animator()->GetCurrentAnimatorStateInfo(0).name, "StartSequenceRun");
    // The runner's intro animation ends the intro state after the
    // cinematic has handed the camera back: the run's camera keeps it (the
    // chunk's start placement would otherwise hold it for the whole run).
    EXPECT_GT(run.StepUntilNormal(60), 0);
    EXPECT_FALSE(animation->introPlaying());
    EXPECT_EQ(animation->animator()->GetCurrentAnimatorStateInfo(0).name, "run");
    EXPECT_EQ(animationErrors, std::vector<std::string>{});
    // A run that starts once the navigation bar has slid out starts its
    // cinematic from the slide's last frame: the 6.0 step may come one
    // frame after the intro state ended.
    run.game.Step();
    EXPECT_FALSE(camera->cameraAnimationActive());
    EXPECT_FALSE(rig->enabled()) << "the 6.0 step ends the rig's animation";
    EXPECT_EQ(rig->GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_NEAR(Pitch(*rig->transform()), 0.0f, 1e-3f);
    auto selector = Service::Get<TransformSelector>();
    ASSERT_NE(selector, nullptr);
    run.game.Step(2);
    EXPECT_NE(selector->activeDataProvider(), chunk);
}

// The content's drone animators: each drone bobs on its hover pivot in the
// menu and the squadron's jitter pivot rests; the breakout at 0.58 s stops
// the bobs where they are and shakes the squadron.
struct DroneMotion {
    explicit DroneMotion(const Level::IntroProps& props) {
        for (Engine::Behaviour* part : props._droneTransformAnimators)
            hovers.push_back(Pivot(part));
        jitter = Pivot(props._droneJitterTransformAnimator);
    }
    static Engine::Transform* Pivot(Engine::Behaviour* part) {
        auto* animator = dynamic_cast<Rendering::TransformAnimator*>(part);
        return animator && animator->targets().size() == 1 ? animator->targets().front() : nullptr;
    }
    std::vector<Engine::Vector3> Hovers() const {
        std::vector<Engine::Vector3> at;
        for (const Engine::Transform* pivot : hovers)
            at.push_back(pivot->localPosition());
        return at;
    }
    std::vector<Engine::Transform*> hovers;
    Engine::Transform* jitter = nullptr;
};

// The highest minus the lowest y of a pivot over some frames.
template <class Step>
float Travel(const Engine::Transform& pivot, int frames, Step step) {
    float low = pivot.localPosition().y, high = low;
    for (int i = 0; i < frames; ++i) {
        step();
        low = std::min(low, pivot.localPosition().y);
        high = std::max(high, pivot.localPosition().y);
    }
    return high - low;
}

TEST(IntroStartup, TheMenusDronesHoverAndItsSecurityCameraPlaysTheContentsIdleVariations) {
    IntroRun run("intro-free-idles");
    run.game.Start();
    ASSERT_GT(run.game.StepUntilMenu(600), 0);
    run.controller = Service::Get<Run::IGameController>();
    ASSERT_NE(run.controller->currentRun(), nullptr);
    auto* level = dynamic_cast<Run::Level::Level*>(run.controller->currentRun()->level());
    ASSERT_NE(level, nullptr);
    Level::IntroLevelChunk* chunk = level->introChunk();
    ASSERT_NE(chunk, nullptr);
    Engine::Animator* camera = chunk->_securityCameraAnimator;
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->overrideController(), nullptr);

    // The content's list names clips of the security camera's own controller.
    const auto& clips = chunk->_securityCameraRandomIdleVariationClips;
    ASSERT_EQ(clips.size(), 2u);
    for (std::size_t k = 0; k < clips.size(); ++k) {
        ASSERT_NE(clips[k], nullptr) << k;
        EXPECT_EQ(clips[k]->name, "security_camera_idle_variation_" + std::to_string(k));
        EXPECT_EQ(clips[k].get(), camera->runtimeAnimatorController()->FindClip(clips[k]->name));
    }

    ASSERT_NE(chunk->_props, nullptr);
    DroneMotion drones(*chunk->_props);
    ASSERT_EQ(drones.hovers.size(), 2u);
    for (Engine::Transform* pivot : drones.hovers)
        ASSERT_NE(pivot, nullptr);
    ASSERT_NE(drones.jitter, nullptr);
    const Engine::Vector3 rest = drones.jitter->localPosition();
    for (Engine::Transform* pivot : drones.hovers)
        EXPECT_GT(Travel(*pivot, 90, [&] { run.game.Step(); }), 0.1f) << "bobs in the menu";
    EXPECT_EQ(drones.jitter->localPosition(), rest) << "no jitter before the breakout";

    // The first free idle comes 7.5 to 15 s after the menu's reset, never
    // with clip 0: here the second clip, in place of the slot's default.
    int frames = 0;
    for (; frames < 60 * 16 && chunk->lastFreeIdleIndex() == 0; ++frames)
        run.game.Step();
    ASSERT_EQ(chunk->lastFreeIdleIndex(), 1) << "after " << frames << " frames";
    run.game.Step();
    EXPECT_EQ(camera->overrideController()->ClipFor(Level::IntroLevelChunk::DefaultSecurityCameraIdleVariationName),
              clips[1].get());
    const Engine::AnimatorStateInfo state = camera->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(state.name, "RandomIdleVariation");
    EXPECT_FLOAT_EQ(state.length, clips[1]->length) << "the variation's clip plays, not the default";
    EXPECT_NE(clips[1]->length, camera->runtimeAnimatorController()
                                    ->FindClip(Level::IntroLevelChunk::DefaultSecurityCameraIdleVariationName)
                                    ->length);

    // The cinematic: the drones bob until the breakout at 0.58 s, then stay
    // where they are while the squadron shakes.
    ASSERT_TRUE(run.controller->TryStartNewRun(Run::RunIntro::Normal, false));
    for (int frame = 0; frame < 600 && !run.inIntro(); ++frame)
        run.game.Step();
    ASSERT_TRUE(run.inIntro());
    ASSERT_EQ(dynamic_cast<Run::Level::Level*>(run.controller->currentRun()->level())->introChunk(), chunk);
    run.game.Step(10);
    const std::vector<Engine::Vector3> hovering = drones.Hovers();
    run.game.Step(10);
    EXPECT_NE(drones.Hovers(), hovering) << "still hovering at a third of a second";
    run.game.Step(20); // 0.67 s
    const std::vector<Engine::Vector3> stopped = drones.Hovers();
    EXPECT_GT(Travel(*drones.jitter, 30, [&] { run.game.Step(); }), 0.02f) << "the squadron shakes";
    EXPECT_EQ(drones.Hovers(), stopped) << "the bobs stop at the breakout";
}

float BendY() { return Engine::Shader::GetGlobalVector(Rendering::BendEffect::bendMultiplier()).y; }

// The menu scene is the intro chunk's: its bend, and the security camera's
// sounds heard only on the main menu (not under a popup, not in the run);
// the cinematic blends to the run's bend from 4.0 over a quarter second.
TEST(IntroStartup, TheMenuHoldsTheIntroBendAndHearsTheIntroSoundsOnlyOnTheMainMenu) {
    IntroRun run("intro-menu");
    run.game.Start();
    ASSERT_GT(run.game.StepUntilMenu(600), 0);
    run.game.Step(2);
    EXPECT_NEAR(BendY(), 0.0025f, 1e-6f) << "content Rendering/IntroBend";
    auto* sounds = Engine::SceneObject::FindObjectOfType<App::Audio::IntroChunkAudio>(true);
    ASSERT_NE(sounds, nullptr);
    ASSERT_NE(sounds->tossInstance(), nullptr);
    ASSERT_NE(sounds->idleVariationInstance(1), nullptr);
    auto ui = Service::Get<UI::Core::IUISystem>();
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(sounds->tossInstance()->volume(), 1.0f);
    // Another page of the main screen is no main menu.
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(ui.get());
    ASSERT_NE(internal, nullptr);
    auto* mainPage = Engine::SceneObject::Create("MainPage")->AddComponent<UI::Menu::MainPage>();
    auto* hideout = Engine::SceneObject::Create("HideoutPage")->AddComponent<UI::Menu::HideoutPage>();
    internal->mainScreen().SetPages({mainPage, hideout});
    internal->mainScreen().SetCurrentPage(1);
    EXPECT_FLOAT_EQ(sounds->tossInstance()->volume(), 0.0f);
    internal->mainScreen().SetCurrentPage(0);
    EXPECT_FLOAT_EQ(sounds->tossInstance()->volume(), 1.0f);
    auto* popup = Engine::SceneObject::Create("Popup")->AddComponent<UI::Core::View>();
    ui->ShowPopup(*popup);
    run.game.Step(3); // the popup shows over the grabbed screen
    ASSERT_TRUE(ui->IsPopupActive());
    EXPECT_FLOAT_EQ(sounds->tossInstance()->volume(), 0.0f);
    EXPECT_FLOAT_EQ(sounds->idleVariationInstance(1)->volume(), 0.0f);
    ui->CloseCurrentPopup();
    run.game.Step(3);
    EXPECT_FLOAT_EQ(sounds->tossInstance()->volume(), 1.0f);

    run.controller = Service::Get<Run::IGameController>();
    ASSERT_TRUE(run.controller->TryStartNewRun(Run::RunIntro::Normal, false));
    for (int frame = 0; frame < 600 && !run.inIntro(); ++frame)
        run.game.Step();
    ASSERT_TRUE(run.inIntro());
    EXPECT_FLOAT_EQ(sounds->tossInstance()->volume(), 0.0f) << "the run is no menu";
    run.game.Step(60 * 4 - 6);
    EXPECT_NEAR(BendY(), 0.0025f, 1e-6f);
    run.game.Step(30);
    EXPECT_NEAR(BendY(), 0.001f, 1e-6f) << "content Rendering/DefaultBend";
}

// The drawn camera is the run camera's: the content's running placement
// poses it, and a placement taking the selector's override moves it.
TEST(IntroStartup, TheContentsPlacementsPoseTheDrawnCamera) {
    IntroRun run("intro-camera");
    ASSERT_NO_FATAL_FAILURE(run.Start(Run::RunIntro::Skip));
    for (int frame = 0; frame < 600 && !run.inNormal(); ++frame)
        run.game.Step();
    ASSERT_TRUE(run.inNormal());
    run.game.Step(120);
    auto* host = Engine::SceneObject::FindObjectOfType<App::States::CameraMachineBehaviour>(true);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->cameraContainer(), nullptr);
    auto* camera = host->cameraContainer()->sceneObject()->GetComponentInChildren<Engine::Camera>(true);
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 70.0f);
    EXPECT_EQ(camera->transform()->localPosition(), Engine::Vector3(0.0f, 5.0f, -9.0f));

    struct Lift : Core::Values::IDataObjectProvider<const CameraTransformData*> {
        const Core::Values::IEventVariable<const CameraTransformData*>& dataObject() const override { return value; }
        Core::Values::EventVariable<const CameraTransformData*> value{nullptr};
    } lift;
    CameraTransformData high("High");
    high.targetSettings.setFov = high.targetSettings.setOffset = true;
    high.targetSettings.fov = 50.0f;
    high.targetSettings.offset = Engine::Vector3(0.0f, 9.0f, -4.0f);
    high.duration = 0.0f;
    lift.value.setValue(&high);
    auto selector = Service::Get<TransformSelector>();
    ASSERT_NE(selector, nullptr);
    selector->SetOverrideDataProvider(&lift);
    run.game.Step();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 50.0f);
    EXPECT_EQ(camera->transform()->localPosition(), Engine::Vector3(0.0f, 9.0f, -4.0f));
    selector->RemoveAsOverrideDataProvider(&lift);
}

TEST(IntroStartup, OnANormalLevelTheCinematicPutsTheRunnerInDangerAtFiveSecondsAndTheGuardCloses) {
    IntroRun run("intro-normal-level");
    ASSERT_NO_FATAL_FAILURE(run.Start(Run::RunIntro::Normal, true));
    ASSERT_EQ(dynamic_cast<Run::Level::TutorialLevel*>(run.level), nullptr);
    ASSERT_NE(run.level->introChunk(), nullptr);
    Run::Guard::CharacterFollowerGuard* guard = run.level->characterFollower();
    ASSERT_NE(guard, nullptr);
    run.game.Step(60 * 5 - 6);
    EXPECT_FALSE(run.level->character()->isCharacterDangerState());
    run.game.Step(12);
    EXPECT_TRUE(run.inIntro());
    EXPECT_TRUE(run.level->character()->isCharacterDangerState());
    EXPECT_TRUE(guard->isFollowing());
    EXPECT_GT(run.StepUntilNormal(90), 0);
}

TEST(IntroStartup, AQuickStartSkipsTheCinematicAndTheGuardChasesTwoSecondsLater) {
    IntroRun run("intro-skip");
    ASSERT_NO_FATAL_FAILURE(run.Start(Run::RunIntro::Skip));
    Run::Guard::CharacterFollowerGuard* guard = run.level->characterFollower();
    ASSERT_NE(guard, nullptr);
    for (int frame = 0; frame < 600 && !run.inNormal(); ++frame)
        run.game.Step();
    ASSERT_TRUE(run.inNormal());
    EXPECT_FALSE(guard->isFollowing());
    // The skip ends the rig's animation before it ever plays.
    auto* camera = Engine::SceneObject::FindObjectOfType<App::States::CameraMachineBehaviour>(true);
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->cameraAnimator(), nullptr);
    EXPECT_FALSE(camera->cameraAnimationActive());
    EXPECT_FALSE(camera->cameraAnimator()->enabled());
    EXPECT_EQ(camera->cameraAnimator()->GetCurrentAnimatorStateInfo(0).name, "Idle");
    run.game.Step(60 * 2 + 2);
    EXPECT_TRUE(guard->isFollowing());
    EXPECT_TRUE(run.level->character()->isCharacterDangerState());
}

// The guard answers the runner's death by its kind: a fall makes the
// chasing guard drop back, a head-on hit starts its catch.
TEST(IntroStartup, TheChasingGuardAnswersTheRunnersDeath) {
    struct Case {
        CollisionType death;
        bool deathSequence;
        bool droppingBack;
    };
    const Case cases[] = {{CollisionType::Fall, false, true}, {CollisionType::StraightLowHigh, true, false}};
    for (const Case& c : cases) {
        IntroRun run("intro-death");
        ASSERT_NO_FATAL_FAILURE(run.Start(Run::RunIntro::Skip));
        Run::Guard::CharacterFollowerGuard* guard = run.level->characterFollower();
        ASSERT_NE(guard, nullptr);
        run.game.Step(60 * 3);
        ASSERT_TRUE(guard->isFollowing());
        run.level->runner().Kill(c.death);
        EXPECT_EQ(guard->hasCharacterDeathSequenceStarted(), c.deathSequence) << static_cast<int>(c.death);
        if (c.droppingBack) {
            EXPECT_TRUE(guard->isInterpolating());
            run.game.Step(60);
            EXPECT_FALSE(guard->isFollowing());
        }
    }
}

// The camera states place the drawn camera with the content's state
// placements: a head-on death pulls it back to the death placement.
TEST(IntroStartup, TheCameraStatesPlaceTheDrawnCameraWithTheContentsPlacements) {
    IntroRun run("intro-camera-states");
    ASSERT_NO_FATAL_FAILURE(run.Start(Run::RunIntro::Skip));
    auto* host = Engine::SceneObject::FindObjectOfType<App::States::CameraMachineBehaviour>(true);
    ASSERT_NE(host, nullptr);
    const std::pair<const CameraTransformData*, const char*> states[] = {
        {host->_introSequenceTransformData, "IntroSequence"},
        {host->_reviveTransformData, "Revive"},
        {host->_deathTransformData, "Death"},
        {host->_deathFallingTransformData, "DeathFalling"},
        {host->_getawayDroneTransformData, "GetawayDrone"}};
    for (const auto& [data, name] : states) {
        ASSERT_NE(data, nullptr) << name;
        EXPECT_EQ(
            data,
            Engine::Resources::Load<CameraTransformData>(std::string("Run/Camera/Transforms/States/") + name).get());
    }
    for (int frame = 0; frame < 600 && !run.inNormal(); ++frame)
        run.game.Step();
    run.game.Step(60 * 3);
    Engine::Camera* camera = host->engineCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 70.0f);
    run.level->runner().Kill(CollisionType::StraightLowHigh);
    for (int frame = 0; frame < 300 && !dynamic_cast<Run::Camera::CameraDeathState*>(host->machine().currentState());
         ++frame)
        run.game.Step();
    ASSERT_NE(dynamic_cast<Run::Camera::CameraDeathState*>(host->machine().currentState()), nullptr);
    run.game.Step(90); // past the death placement's 1.2 s
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 66.0f);
    EXPECT_EQ(camera->transform()->localPosition(), Engine::Vector3(0.0f, 6.0f, -11.0f));
}

// The main scene's content places the rig: the menu is seen through the
// menu camera while the world camera is off, and the run through the main
// camera inside the container the run camera moves.
TEST(IntroStartup, TheMenuAndTheRunAreSeenThroughTheContentsCameras) {
    IntroRun run("content-cameras");
    StartupHarness& game = run.game;
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    game.Step(2);
    auto* host = Engine::SceneObject::FindObjectOfType<App::States::CameraMachineBehaviour>(true);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->menuCamera(), nullptr);
    auto* menu = host->menuCamera()->GetComponent<Engine::Camera>();
    Engine::Camera* world = host->engineCamera();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->sceneObject()->name(), "MainCamera");
    ASSERT_NE(world->transform()->parent(), nullptr);
    EXPECT_EQ(world->transform()->parent()->parent(), host->cameraContainer()) << "through the shakes' rig";
    EXPECT_EQ(host->cameraContainer()->sceneObject()->name(), "CameraContainer");
    EXPECT_TRUE(menu->isActiveAndEnabled());
    EXPECT_FALSE(world->isActiveAndEnabled());
    EXPECT_EQ(Engine::Camera::main(), nullptr) << "the world camera is off in the menu";
    EXPECT_FLOAT_EQ(menu->fieldOfView(), 70.0f);
    EXPECT_FLOAT_EQ(menu->depth(), -1.0f);
    EXPECT_EQ(menu->clearFlags(), Engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(menu->transform()->localPosition(), Engine::Vector3(0.0f, 5.0f, -9.0f));
    const Engine::Vector3 forward = menu->transform()->forward();
    EXPECT_NEAR(forward.y, -std::sin(18.0f * 3.14159265f / 180.0f), 1e-4f) << "pitched 18 degrees down";

    auto controller = Service::Get<Run::IGameController>();
    ASSERT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
    for (int frame = 0; frame < 600 && !run.inNormal(); ++frame)
        game.Step();
    ASSERT_TRUE(run.inNormal());
    EXPECT_TRUE(world->isActiveAndEnabled());
    EXPECT_FALSE(menu->isActiveAndEnabled());
    EXPECT_EQ(Engine::Camera::main(), world);
    EXPECT_FLOAT_EQ(world->fieldOfView(), 70.0f);
    EXPECT_EQ(world->transform()->localPosition(), Engine::Vector3(0.0f, 5.0f, -9.0f));
}

} // namespace
} // namespace Vellgate::Tests
