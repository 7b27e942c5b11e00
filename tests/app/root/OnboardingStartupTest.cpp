// Onboarding through the running game: a tutorial queued in the menu plays
// in the UI root's onboarding view with its guide, dialog and a highlighted
// control lifted onto the highlight container's layer, which takes a tap on
// it before the view's background does (while the foreground input is on);
// the back key does
// nothing while it runs; a tap on the background ends it and its key is
// recorded in the save under the key's asset name, which another key of the
// same name shares, and its onCompleted is raised once. A kill before the next
// save forgets the key whole (the tutorial would play again from its
// start); after a save it survives a restart, with a name no key of the
// build has kept beside it.
//
// The test queues its own tutorial as a screen would, so that one case
// holds what every tutorial relies on; the screens' own tutorials (season
// pass popup, crew page, robot and research screens) are followed in their
// screens' tests.

#include "StartupHarness.h"
#include "ViewsFlow.h"
#include "app/root/Bootstrapper.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "onboarding/HighlightObjectSequence.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/RevertHighlightSequence.h"
#include "onboarding/SaveOnboardingCompletionSequence.h"
#include "onboarding/ShowDialogSequence.h"
#include "onboarding/ShowGuideSequence.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "persistence/save/ChangeableOnboardingData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/OnboardingView.h"
#include "ui/core/UIPositionTween.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/core/View.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/presentation/CharacterGuide.h"
#include "ui/presentation/OnboardingDialogBox.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using namespace Vellgate::Onboarding;
constexpr const char* KeyName = "HammerOnboarding";

struct Tutorial {
    std::shared_ptr<UI::Core::OnboardingHandle> handle;
    Engine::RectTransform* highlighted = nullptr;
    Engine::Transform* formerParent = nullptr;
    Engine::Button* button = nullptr;
};

OnboardingSaveKey* Key() {
    return Engine::Resources::current().Load<OnboardingSaveKey>(std::string("Onboarding/") + KeyName).get();
}

Tutorial QueueTutorial(UI::Core::IUISystem& ui) {
    Tutorial tutorial;
    // The talents button: a control whose page queues no tutorial of its own.
    auto& main = dynamic_cast<UI::Core::IUISystemInternal&>(ui).mainScreen();
    tutorial.button = main.navigationButtons().at(1)->_button;
    tutorial.highlighted = Engine::RectTransform::Of(main.navigationButtons().at(1)->sceneObject());
    tutorial.formerParent = tutorial.highlighted->parent();
    auto highlight =
        std::make_shared<HighlightObjectSequence>(std::vector<Engine::RectTransform*>{tutorial.highlighted});
    std::vector<std::shared_ptr<AbstractSequence>> steps{
        std::make_shared<ShowGuideSequence>("Welcome to the crew!", "Guide", 0.0f, false, nullptr,
                                            std::vector<Engine::SceneObject*>{}),
        std::make_shared<ShowDialogSequence>(UI::Presentation::ShowSide::Right, "Tap anywhere to go on", "Tip"),
        highlight,
        std::make_shared<WaitForBackgroundClickedSequence>(0.0f, true),
        std::make_shared<RevertHighlightSequence>(highlight),
        std::make_shared<SaveOnboardingCompletionSequence>(Key())};
    tutorial.handle = ui.QueueOnboardingSequence(std::make_shared<OnboardingSequence>(steps));
    return tutorial;
}

UI::Core::UIRoot& Root() {
    return *std::dynamic_pointer_cast<UI::Core::UISystem>(Service::Get<UI::Core::IUISystem>())->root();
}

TEST(OnboardingStartup, ATutorialPlaysInTheOnboardingViewAndItsKeyIsSavedWhole) {
    ViewsFlow flow("onboarding-tutorial");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    auto ui = Service::Get<UI::Core::IUISystem>();
    ASSERT_FALSE(Key()->completed());

    Tutorial tutorial = QueueTutorial(*ui);
    flow.Step(120);
    ASSERT_EQ(tutorial.handle->state(), UI::Core::OnboardingHandle::PlaybackState::Playing);
    UI::Core::OnboardingReferences& references = *Root().onboardingReferences();
    EXPECT_EQ(references.characterGuide()->_speechBubbleLabel->text(), "Welcome to the crew!");
    EXPECT_EQ(references.dialogBox()->_text->text(), "Tap anywhere to go on");
    Engine::RectTransform* container = ui->onboardingHighlightContainer();
    EXPECT_EQ(tutorial.highlighted->parent(), container);
    EXPECT_EQ(tutorial.highlighted->sceneObject()->layer(), container->sceneObject()->layer());
    EXPECT_NE(container->sceneObject()->layer(), Root().onboardingView()->sceneObject()->layer());

    // The lifted control is hit above the view's background: a tap on it
    // reaches it and the tutorial goes on, unless the tutorial has turned
    // the foreground input off.
    int clicks = 0;
    Engine::Subscription clicked = tutorial.button->onClick().Subscribe([&clicks] { ++clicks; });
    references.setForegroundInputEnabled(false);
    flow.Tap(ViewsFlow::CentreOf(*tutorial.button));
    EXPECT_EQ(clicks, 0);
    references.setForegroundInputEnabled(true);
    flow.Tap(ViewsFlow::CentreOf(*tutorial.button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tutorial.handle->state(), UI::Core::OnboardingHandle::PlaybackState::Playing);

    UI::Core::View* screenBefore = ui->currentScreen();
    flow.Press(Engine::KeyCode::Escape);
    EXPECT_EQ(ui->currentScreen(), screenBefore);
    EXPECT_FALSE(ui->IsPopupActive());

    // A second key of the same name (another asset of the stored id) shares
    // the completion; each key raises onCompleted once, for the write that
    // completes the step, and never again for a later write of true.
    OnboardingSaveKey twin;
    twin.setName(KeyName);
    int completions = 0, twinCompletions = 0;
    Engine::Subscription completed = Key()->onCompleted().Subscribe([&completions] { ++completions; });
    Engine::Subscription twinCompleted = twin.onCompleted().Subscribe([&twinCompletions] { ++twinCompletions; });

    references.backgroundButton()->GetComponent<Engine::Button>()->Click();
    ASSERT_TRUE(flow.StepUntil(
        [&] { return tutorial.handle->state() == UI::Core::OnboardingHandle::PlaybackState::Done; }, 60));
    EXPECT_EQ(tutorial.highlighted->parent(), tutorial.formerParent);
    EXPECT_TRUE(Key()->completed());
    EXPECT_TRUE(twin.completed());
    Key()->setCompleted(true);
    twin.setCompleted(true);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(twinCompletions, 0) << "the twin's write changed nothing";
    EXPECT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->onboarding().GetOnboardingCompleted(KeyName));

    // Killed before the next save: the key is gone whole.
    flow.harness.Restart();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    EXPECT_FALSE(Key()->completed());

    // A name no key of this build has (a retired tutorial's) is kept.
    Key()->setCompleted(true);
    Service::Get<Persistence::Save::ISaveGame>()->onboarding().SetOnboardingCompleted("RetiredTutorial", true);
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    flow.harness.Restart();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    EXPECT_TRUE(Key()->completed());
    EXPECT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->onboarding().GetOnboardingCompleted("RetiredTutorial"));
}

} // namespace
} // namespace Vellgate::Tests
