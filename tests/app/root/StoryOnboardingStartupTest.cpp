// The character stories as the running game plays them, opened by the
// developers' trigger: the story popup over its still default background
// shows the first line at once, each tap brings the next line with its
// speaker, the back key does nothing, the popup closes with the story and
// the story's key survives a restart; the city background holds the dialog
// until it is in, also behind a tutorial that kept the onboarding view
// busy past its animation; a story finished early keeps its key and closes
// the popup; a story that cannot be built closes the popup at once.

#include "StartupHarness.h"
#include "ViewsFlow.h"
#include "app/root/StoryOnboardingTrigger.h"
#include "economy/DailyGoalsService.h"
#include "economy/IDailyGoalsService.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/input/KeyCode.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "localization/IStrings.h"
#include "onboarding/DelaySequence.h"
#include "onboarding/MegaCorpOnboardingBackground.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/OnboardingSequence.h"
#include "onboarding/StoryOnboardingPopup.h"
#include "onboarding/WaitForBackgroundClickedSequence.h"
#include "onboarding/WrenCharacterOnboardingData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystem.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/menu/SlideInRegistry.h"
#include "ui/presentation/CharacterGuide.h"
#include "ui/presentation/OnboardingDialogBox.h"
#include "ui/presentation/RenderedImage.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using App::Root::StoryOnboardingTrigger;
using Onboarding::StoryOnboardingPopup;
using State = UI::Core::OnboardingHandle::PlaybackState;

Onboarding::OnboardingSaveKey* Key(const std::string& story) {
    return Engine::Resources::current()
        .Load<Onboarding::OnboardingSaveKey>("Onboarding/" + story + "StoryOnboarding")
        .get();
}

class StoryOnboardingStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        flow.Start();
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300));
        ui = Service::Get<UI::Core::IUISystem>();
        popup = Service::Get<StoryOnboardingPopup>();
    }
    UI::Core::OnboardingReferences& References() const {
        return *std::dynamic_pointer_cast<UI::Core::UISystem>(ui)->root()->onboardingReferences();
    }
    std::string Text(const char* key) const { return Service::Get<Localization::IStrings>()->Get(key).value_or("?"); }
    // What the dialog says and who says it: the side its tip points to,
    // whose portrait (where the guide has one) is the one scaled up.
    std::string Line() const {
        UI::Presentation::OnboardingDialogBox& box = *References().dialogBox();
        const bool right = box._rightTip->activeSelf();
        const bool left = box._leftTip->activeSelf();
        UI::Presentation::CharacterGuide* speaker = right ? References().characterGuide() : References().guardGuide();
        // The root's guides may have no portrait to scale.
        const bool up = !speaker->_characterRender || speaker->_characterRender->transform()->localScale().x > 1.05f;
        return std::string(right && !left   ? "right"
                           : left && !right ? "left"
                                            : "?") +
               (up ? "" : " (not scaled up)") + ": " + box._text->text();
    }
    // A tap once the story waits for one (a tap before the wait starts is forgotten).
    void TapBackground() {
        auto* story = dynamic_cast<Onboarding::OnboardingSequence*>(popup->onboardingHandle()->sequence().get());
        ASSERT_NE(story, nullptr);
        ASSERT_TRUE(flow.StepUntil(
            [&] { return dynamic_cast<Onboarding::WaitForBackgroundClickedSequence*>(story->activeSequence()); }, 240));
        References().backgroundButton()->GetComponent<Engine::Button>()->Click();
    }
    bool Open(const char* story, const char* background) {
        std::string error;
        const bool opened = StoryOnboardingTrigger::Open(std::string("Onboarding/Stories/") + story, background, error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }
    bool PopupShown() const { return ui->currentPopup() == popup.get(); }
    // Steps until the dialog says line (at most limit frames); the frames it took.
    int StepUntilLine(const std::string& line, int limit) {
        int frames = 0;
        while (frames < limit && Line() != line) {
            flow.Step();
            ++frames;
        }
        EXPECT_EQ(Line(), line);
        return frames;
    }

    ViewsFlow flow{"story-onboarding"};
    std::shared_ptr<UI::Core::IUISystem> ui;
    std::shared_ptr<StoryOnboardingPopup> popup;
};

TEST_F(StoryOnboardingStartupTest, TheTriggerOpensAStoryReadTapByTapWhoseKeySurvivesARestart) {
    ASSERT_FALSE(Key("Wren")->completed());
    ASSERT_TRUE(Open("WrenStory", ""));
    ASSERT_TRUE(flow.StepUntil([this] { return PopupShown() && popup->showed(); }, 120));
    EXPECT_TRUE(popup->backgroundDoneAnimating()) << "the still background is done within Play";
    ASSERT_NE(popup->backgroundInstance(), nullptr);
    EXPECT_EQ(dynamic_cast<Onboarding::MegaCorpOnboardingBackground*>(popup->backgroundInstance()), nullptr)
        << "the popup's own default, the still one";
    // The first line in the first frames: the portraits' and the box's own animations only.
    EXPECT_LT(StepUntilLine("right: " + Text("WrenOnboardingFirstDialog"), 120), 90);

    flow.Press(Engine::KeyCode::Escape);
    flow.Step(30);
    EXPECT_TRUE(PopupShown()) << "the back key does nothing";

    TapBackground();
    StepUntilLine("left: " + Text("WrenOnboardingFirstResponse"), 120);
    TapBackground();
    ASSERT_TRUE(flow.StepUntil([this] { return !PopupShown(); }, 300)) << "closed with the story";
    EXPECT_TRUE(Key("Wren")->completed());
    EXPECT_EQ(popup->backgroundInstance(), nullptr);

    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    flow.harness.Restart();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    EXPECT_TRUE(Key("Wren")->completed());
}

TEST_F(StoryOnboardingStartupTest, TheCityHoldsTheDialogUntilItIsInAndAStoryQueuedBehindATutorialStillPlaysThrough) {
    // A tutorial that keeps the onboarding view for 3 s, past the city's 1.6 s.
    auto busy = ui->QueueOnboardingSequence(std::make_shared<Onboarding::OnboardingSequence>(
        std::vector<std::shared_ptr<Onboarding::AbstractSequence>>{std::make_shared<Onboarding::DelaySequence>(3.0f)}));
    ASSERT_TRUE(Open("ZolaStory", StoryOnboardingTrigger::CityBackground));
    ASSERT_TRUE(flow.StepUntil([this] { return PopupShown() && popup->showed(); }, 120));
    ASSERT_NE(dynamic_cast<Onboarding::MegaCorpOnboardingBackground*>(popup->backgroundInstance()), nullptr);
    EXPECT_FALSE(popup->backgroundDoneAnimating());
    ASSERT_TRUE(flow.StepUntil([&] { return busy->state() == State::Done; }, 240));
    EXPECT_TRUE(popup->backgroundDoneAnimating());

    StepUntilLine("right: " + Text("ZolaOnboardingFirstDialog"), 120);
    TapBackground();
    StepUntilLine("left: " + Text("ZolaOnboardingResponseDialog"), 120);
    TapBackground();
    StepUntilLine("right: " + Text("ZolaOnboardingSecondDialog"), 120);
    TapBackground();
    ASSERT_TRUE(flow.StepUntil([this] { return !PopupShown(); }, 300));
    EXPECT_TRUE(Key("Zola")->completed());
}

TEST_F(StoryOnboardingStartupTest, AStoryFinishedEarlyKeepsItsKeyAndOneThatCannotBeBuiltClosesAtOnce) {
    ASSERT_TRUE(Open("KikoStory", StoryOnboardingTrigger::CityBackground));
    StepUntilLine("right: " + Text("KikoOnboardingFirstDialog"), 240);
    // The daily goals' announcement waits behind the story popup, then a second more.
    auto goals = std::dynamic_pointer_cast<Economy::DailyGoalsService>(Service::Get<Economy::IDailyGoalsService>());
    ASSERT_NE(goals, nullptr);
    int announcedAt = -1;
    Engine::Subscription announced = Service::Get<UI::Menu::SlideInRegistry>()->enqueued().Subscribe(
        [&](const std::string&) { announcedAt = Engine::Time::frameCount(); });
    goals->Debug_ShowSlideIn();
    flow.Step(60);
    EXPECT_EQ(announcedAt, -1) << "held back while the story is on top";

    popup->onboardingHandle()->Finish();
    ASSERT_TRUE(flow.StepUntil([this] { return !PopupShown(); }, 120));
    EXPECT_TRUE(Key("Kiko")->completed());
    const int closedAt = Engine::Time::frameCount();
    ASSERT_TRUE(flow.StepUntil([&] { return announcedAt >= 0; }, 180));
    EXPECT_GE(announcedAt - closedAt, 59);

    // A story asset without its second character: one error, no story, the
    // popup gone at once and the key untouched.
    auto broken = std::make_shared<Onboarding::WrenCharacterOnboardingData>(
        *Engine::Resources::Load<Onboarding::WrenCharacterOnboardingData>("Onboarding/Stories/WrenStory"));
    broken->_kikoCharacter = nullptr;
    int closed = 0;
    Engine::Subscription closes = ui->popupClosed().Subscribe([&](UI::Core::View* view) {
        if (view == popup.get()) ++closed;
    });
    popup->Show({nullptr, broken->sequence()});
    ASSERT_TRUE(flow.StepUntil([&] { return closed > 0; }, 120));
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Key("Wren")->completed());
}

} // namespace
} // namespace Vellgate::Tests
