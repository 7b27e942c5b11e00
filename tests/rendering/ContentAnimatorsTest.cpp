// The animator controllers content gives the runner, its drone and the
// menu characters hold every state, clip and parameter the code checks,
// and the runner's intro ends on its clip's event.

#include "PresentedRunner.h"
#include "SourceTree.h"
#include "engine/animation/AnimationContentTypes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "rendering/CharacterAnimation.h"
#include "rendering/CharacterAnimationEventReceiver.h"
#include "rendering/CharacterUIAnimation.h"
#include "rendering/IPresentedTrack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Vellgate::Rendering::CharacterAnimation;
using Vellgate::Rendering::CharacterUIAnimation;

class Track final : public Vellgate::Rendering::IPresentedTrack {
public:
    Engine::EventView<Vellgate::Level::Paths::RelativeDirection> onLaneChangeStarted() override {
        return started.view();
    }
    Engine::EventView<Vellgate::Run::Character::Lane> onLaneChangeEnded() override { return ended.view(); }
    bool hasChasingGuard() const override { return false; }
    Engine::Event<Vellgate::Level::Paths::RelativeDirection> started;
    Engine::Event<Vellgate::Run::Character::Lane> ended;
};

class ContentAnimatorsTest : public ::testing::Test {
protected:
    // The order matters: the animation system takes the runtime's loop, and the content types are
    // registered into the database's components before a test loads a controller. The log
    // subscription ignores the log type, so a plain message fails the empty-list checks just as a
    // warning would.
    void SetUp() override {
        Engine::Time::Reset();
        Engine::Console::setEcho(false);
        runtime = std::make_unique<Engine::Runtime>();
        system = std::make_unique<Engine::AnimationSystem>(&runtime->loop());
        database = std::make_unique<Engine::AssetDatabase>(TestSupport::ContentRoot(), &registry);
        Engine::AnimationContentTypes::Register(registry, database->components());
        logs = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& m, const std::string&, Engine::LogType) { messages.push_back(m); });
    }
    // Takes things down in the reverse order of SetUp, so the animation system goes before the
    // runtime whose loop it was given.
    void TearDown() override {
        database.reset();
        system.reset();
        runtime.reset();
        Engine::Console::Reset();
    }
    // Puts an animator on the object and gives it the controller loaded from content under that
    // name. The loaded asset is used at once, so the name must exist in content.
    Engine::Animator* AnimatorOf(Engine::SceneObject* o, const char* asset) {
        auto* animator = o->AddComponent<Engine::Animator>();
        animator->setRuntimeAnimatorController(database->Load<Engine::AnimatorControllerAsset>(asset)->controller());
        return animator;
    }

    Engine::TypeRegistry registry;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::AnimationSystem> system;
    std::unique_ptr<Engine::AssetDatabase> database;
    Engine::Subscription logs;
    std::vector<std::string> messages;
};

TEST_F(ContentAnimatorsTest, TheRunnersAndTheDronesControllersPassTheChecksAndTheIntroEndsOnItsClip) {
    RenderingTest::PresentedRunner runner;
    Track track;
    auto* animation = Engine::SceneObject::Create("Runner")->AddComponent<CharacterAnimation>();
    // The model under the runner, its clips' events reaching the runner's
    // animation through the model's receiver.
    Engine::SceneObject* model = Engine::SceneObject::Create("Model", animation->transform());
    AnimatorOf(model, "Run/Character/RunnerAnimator");
    model->AddComponent<Vellgate::Rendering::CharacterAnimationEventReceiver>();
    runner.drone = AnimatorOf(Engine::SceneObject::Create("Drone"), "Run/Character/DroneAnimator");
    runner.droneShown = true;
    animation->Init(&runner, model, &track);
    // Both controllers were in place before Init, and a check that fails speaks through the log,
    // so an empty list here means that nothing was found missing.
    EXPECT_EQ(messages, std::vector<std::string>{});

    int ended = 0;
    auto end = animation->OnCharacterIntroSequenceAnimationEnded().Subscribe([&] { ++ended; });
    animation->StartIntroSequence();
    // Brackets the end of the intro: after 300 frames the event must not have come, and 62 frames
    // later it must have come exactly once, so it falls within frames 301 to 362. A change to the
    // clip's length or its event time moves this window.
    runtime->RunFrames(5 * 60);
    EXPECT_EQ(ended, 0);
    runtime->RunFrames(62);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(animation->animator()->GetCurrentAnimatorStateInfo(0).name, "run");
}

TEST_F(ContentAnimatorsTest, TheMenuCharactersControllerPassesItsChecks) {
    Engine::SceneObject* hero = Engine::SceneObject::Create("Hero");
    // The object stays inactive while its animator and idle clips are filled in, so whatever the
    // component does on activation finds both fields set.
    hero->SetActive(false);
    auto* ui = hero->AddComponent<CharacterUIAnimation>();
    ui->_characterUIAnimator = AnimatorOf(hero, "UI/Characters/CharacterUIAnimator");
    ui->_steadyIdleAnimations = {std::make_shared<Engine::AnimatorController::Clip>(
        Engine::AnimatorController::Clip{"idle_breath_a", 3.0f, true, {}})};
    hero->SetActive(true);
    EXPECT_EQ(messages, std::vector<std::string>{});
    ui->PlayBigCelebrationAnimation();
    // Gives the controller time to enter the state, as the name is read from the current state and
    // not from the request.
    runtime->RunFrames(30);
    EXPECT_EQ(ui->_characterUIAnimator->GetCurrentAnimatorStateInfo(0).name, "BigCelebration");
}

} // namespace
