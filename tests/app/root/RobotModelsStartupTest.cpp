// The robots' models through the real composition root: the generator over
// the payload's model kit builds every robot's model from its preset once
// (the walker raised by its locomotion part and playing its own clips, one
// gadget per spawner, the set's material everywhere, no error), and the
// hideout page's robot room shows the unlocked robot of the highest level
// on its model, nothing while none is unlocked.
#include "../../crew/robots/ModelDigest.h"
#include "HideoutRoomFlow.h"
#include "app/states/AppLoadingStatePayload.h"
#include "core/logging/Log.h"
#include "crew/IRobotData.h"
#include "crew/IRobotService.h"
#include "crew/robots/RobotModel.h"
#include "economy/records/IUnlockService.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/base/Subscription.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "hideout/RobotRoom.h"
#include "hideout/RoomEffectsStateApplicator.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/hideout/HideoutModelReferences.h"
#include "ui/presentation/IAssigneePresentation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vellgate;
using App::Root::Service;
using Tests::ViewsFlow;

namespace {

// Null when the robot has no presentation and also when its template is of another type. The model
// is not owned by the caller.
Crew::Robots::RobotUIAnimation* ModelOf(const char* id) {
    auto* presentation = Service::Get<Crew::IRobotService>()->GetRobot(id).presentation();
    return presentation ? dynamic_cast<Crew::Robots::RobotUIAnimation*>(presentation->uiTemplate()) : nullptr;
}

// Each robot is looked up through the service as the game would do it, then its tree is checked by
// path from the base down: height, gadgets, materials and idle clip.
TEST(RobotModelsStartup, EachRobotsModelIsBuiltOnceFromItsPresetOutOfTheContentsKit) {
    ViewsFlow flow("robot-models");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    std::vector<std::string> errors;
    // Subscribed once the menu is reached, so only errors logged from here on count. It is
    // declared after errors and so destroyed before the list its handler writes to.
    Engine::Subscription logged = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
            // The message is only a view, so it is copied into a string to outlive the call.
            if (level >= Core::Logging::LogLevel::Error) errors.emplace_back(message);
        });
    const auto* kit = Service::Get<App::States::AppLoadingStatePayload>()->robotModelData;
    ASSERT_NE(kit, nullptr);
    // The first entry's material stands for the whole set, and each renderer below is compared
    // with it. An empty kit makes at() throw.
    const auto& setMaterial = kit->_allEntries.at(0)->material;

    struct Row {
        const char* robot;
        const char* shape;
        // Height of RobotBase above its container: 0.2 where the walker's legs lift it, 0 for the
        // roller.
        float raised;
        const char* arm;
        const char* head;
        const char* idleClip;
    };
    // The two rows cover both cases: Bolt has its own idle clip and two different gadgets, Spark
    // keeps the default clip and carries the same gadget on arm and head.
    for (const Row& row : {Row{"RobotBolt", "WalkerShape", 0.2f, "Claw", "Lamp", "walker_idle"},
                           Row{"RobotSpark", "RollerShape", 0.0f, "Antenna", "Antenna", "robot_default_idle"}}) {
        SCOPED_TRACE(row.robot);
        Crew::Robots::RobotUIAnimation* model = ModelOf(row.robot);
        ASSERT_NE(model, nullptr);
        // A second lookup must return the same object; a model built anew for each call would have
        // another address.
        EXPECT_EQ(ModelOf(row.robot), model) << "built once";
        const Engine::Transform* base = model->transform()->Find("ModelContainer/RobotBase");
        ASSERT_NE(base, nullptr);
        EXPECT_FLOAT_EQ(base->localPosition().y, row.raised);
        const std::string shape = row.shape;
        EXPECT_NE(base->Find("AnimationRoot/Locomotion"), nullptr) << "the locomotion hangs under the animation root";
        EXPECT_NE(base->Find(shape + "/ArmPoint/" + row.arm + "(Clone)"), nullptr)
            << Tests::ModelDigest(*base, nullptr);
        EXPECT_NE(base->Find(shape + "/HeadPoint/" + row.head + "(Clone)"), nullptr);
        std::vector<Engine::MeshRenderer*> renderers;
        base->sceneObject()->GetComponentsInChildren(renderers, true);
        // Without a renderer the loop below would check nothing and still pass.
        ASSERT_FALSE(renderers.empty());
        for (const Engine::MeshRenderer* renderer : renderers)
            EXPECT_EQ(renderer->sharedMaterial(), setMaterial) << renderer->sceneObject()->name();
        ASSERT_NE(model->overrideController(), nullptr);
        // IdleClipName is the key the controller is asked with; the name of the clip it returns
        // tells whether the robot replaced it.
        const auto* clip = model->overrideController()->ClipFor(Crew::Robots::RobotUIAnimation::IdleClipName);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, row.idleClip);
    }
    // This robot is only looked up, but any error logged by then still fails the next check.
    EXPECT_NE(ModelOf("RobotRivet"), nullptr);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(RobotModelsStartup, TheHideoutPagesRobotRoomShowsTheHighestUnlockedRobot) {
    ViewsFlow flow("robot-room-model");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    auto unlocks = Service::Get<Economy::IUnlockService>();
    unlocks->Unlock(*Service::Get<App::States::AppLoadingStatePayload>()->hideoutUnlockKey);
    // The order matters: both robots are at level 1, and the tie goes to the one unlocked first.
    Service::Get<Crew::IRobotService>()->GetRobot("RobotSpark").Unlock();
    Service::Get<Crew::IRobotService>()->GetRobot("RobotBolt").Unlock();
    auto& main = dynamic_cast<UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    flow.Step(5);
    auto* page = main.GetPage<UI::Menu::HideoutPage>();
    ASSERT_NE(page, nullptr);
    // The page is opened by the button's position, so a change in the order of the navigation
    // buttons breaks this step.
    main.navigationButtons()[3]->_button->Click();
    ASSERT_TRUE(flow.StepUntil([page] { return page->isFocused(); }, 300));
    flow.Step(70);
    ASSERT_NE(page->hideoutInstance(), nullptr);
    const Engine::Transform* root =
        page->hideoutInstance()->_robot._effectsStateApplicator->transform()->Find("RobotRoot");
    ASSERT_NE(root, nullptr);
    // Two robots are already unlocked at this point, so the empty root is due to the locked room
    // and not to a lack of robots.
    EXPECT_EQ(root->childCount(), 0) << "the locked room shows no robot";

    // The page polls its rooms' states once a second.
    unlocks->Unlock(*Service::Get<Hideout::RobotRoom>());
    // The unlock is not shown at once; these frames cover the next poll of the room's state.
    flow.Step(70);
    // Exactly one child: the second unlocked robot must not be placed beside the first.
    ASSERT_EQ(root->childCount(), 1);
    // The shape tells the robots apart, since Spark's model has RollerShape and Bolt's has
    // WalkerShape.
    EXPECT_NE(root->GetChild(0)->Find("ModelContainer/RobotBase/RollerShape"), nullptr)
        << "of two robots at level 1, the first of the unlocked list (Spark, unlocked first)";
}

} // namespace
