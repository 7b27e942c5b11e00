// The players' journey popup through the real composition root: the main
// page's journey button opens the road with its real texts, scrolled to
// the reward the player heads for; only progress gained since the last
// showing (or since the road was built) animates, a showing with nothing new neither scrolls nor
// animates, a predicate picks the last match of the earliest chapter, and
// past the road's end the coming-soon header is the target.

#include "DrawnLabels.h"
#include "StartupHarness.h"
#include "ViewsFlow.h"
#include "app/root/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/PlayersJourneyChapter.h"
#include "liveops/progressionviews/PlayersJourneyButton.h"
#include "liveops/progressionviews/PlayersJourneyChangedPopup.h"
#include "liveops/progressionviews/PlayersJourneyChapterHeadline.h"
#include "liveops/progressionviews/PlayersJourneyPopup.h"
#include "liveops/progressionviews/PlayersJourneyPopupRewardSlider.h"
#include "liveops/progressionviews/PlayersJourneyRewardBoxBase.h"
#include "liveops/services/progression/PlayersJourneyService.h"
#include "persistence/save/ISaveGame.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace PlayersJourneyPopupStartup {

using App::Root::Service;
using LiveOps::Progression::PlayersJourneyService;
using LiveOps::ProgressionViews::PlayersJourneyButton;
using LiveOps::ProgressionViews::PlayersJourneyPopup;

struct JourneyFlow {
    ViewsFlow flow{"journey-popup"};
    std::shared_ptr<PlayersJourneyPopup> popup;
    std::shared_ptr<PlayersJourneyService> journey;

    void Start() {
        flow.Start();
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300));
        popup = Service::Get<PlayersJourneyPopup>();
        journey = Service::Get<PlayersJourneyService>();
    }
    void TapButton() {
        auto* main = dynamic_cast<UI::Menu::MainScreen*>(flow.Ui().currentScreen());
        ASSERT_NE(main, nullptr);
        auto* page = main->GetPage<UI::Menu::MainPage>();
        ASSERT_NE(page, nullptr);
        auto* button = page->sceneObject()->GetComponentInChildren<PlayersJourneyButton>();
        ASSERT_TRUE(button && button->_button);
        flow.Tap(ViewsFlow::CentreOf(*button->_button));
        Settle();
    }
    void Settle() {
        ASSERT_TRUE(flow.StepUntil(
            [this] { return flow.Ui().currentPopup() == popup.get() && ViewsFlow::Settled(popup.get()); }, 120));
    }
    void Close() {
        flow.Ui().CloseCurrentPopup();
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 120));
    }
    Engine::RectTransform* Box(std::size_t chapter, std::size_t reward) const {
        return Engine::RectTransform::Of(popup->rewardBoxes().at(chapter).at(reward)->sceneObject());
    }
};

TEST(PlayersJourneyPopupStartupTest, TheButtonOpensTheRoadAtTheNextRewardAndOnlyNewProgressAnimates) {
    JourneyFlow j;
    j.Start();
    ASSERT_GE(j.journey->chapters().size(), 2u);
    const auto& first = j.journey->chapters()[0].chapterRewards();
    ASSERT_GE(first.size(), 2u);
    // Between the first and the second reward of the first chapter.
    const int total = (first[0].requiredScore() + first[1].requiredScore()) / 2;
    ASSERT_FALSE(j.journey->AccumulateScore(total).empty());

    j.TapButton();
    std::vector<std::string> texts;
    for (const auto& label : DrawnLabels())
        if (label.path.find("PlayersJourneyPopup") != std::string::npos) texts.push_back(label.text);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Players' journey");
    EXPECT_EQ(texts[1], std::to_string(total));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Chapter 1"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Chapter 2"), texts.end());

    // The road was built when the view was made at start-up, before the
    // score: this first showing animates the chapter's bar from 0.
    EXPECT_EQ(j.popup->previousScrollTarget(), j.Box(0, 1)) << "the next available reward";
    EXPECT_EQ(j.popup->animatedSliderIndex(), 0);
    EXPECT_EQ(j.popup->animatedFrom(), 0.0f);
    j.flow.Step(240);
    // The chapter under way: its bar partly filled with its arrow pulsing;
    // the later, locked chapters empty and still.
    const auto& sliders = j.popup->sliders();
    ASSERT_EQ(sliders.size(), j.journey->chapters().size());
    EXPECT_GT(sliders[0]->value(), 0.0f);
    EXPECT_LT(sliders[0]->value(), 1.0f);
    EXPECT_NEAR(j.popup->animationDuration(), 0.4f + 0.5f * sliders[0]->value(), 1e-5f);
    EXPECT_TRUE(sliders[0]->arrowAnimating());
    for (std::size_t c = 1; c < sliders.size(); ++c) {
        EXPECT_EQ(sliders[c]->value(), 0.0f) << c;
        EXPECT_FALSE(sliders[c]->arrowAnimating()) << c;
    }

    j.Close();
    j.TapButton();
    EXPECT_FALSE(j.popup->scrolled()) << "nothing new: no scroll";
    EXPECT_EQ(j.popup->animatedSliderIndex(), -1) << "nothing new: no animation";

    j.Close();
    const float before = sliders[0]->value();
    ASSERT_TRUE(j.journey->AccumulateScore(1).empty());
    j.TapButton();
    EXPECT_EQ(j.popup->animatedSliderIndex(), 0);
    EXPECT_NEAR(j.popup->animatedFrom(), before, 1e-5f);
    const float after = j.popup->sliders()[0]->GetSliderValue(total + 1);
    EXPECT_NEAR(j.popup->animationDuration(), 0.4f + 0.5f * (after - before), 1e-5f);
    EXPECT_FALSE(j.popup->sliders()[0]->arrowAnimating()) << "the arrow waits while the bar moves";
    j.flow.Step(240);
    EXPECT_NEAR(j.popup->sliders()[0]->value(), after, 1e-5f);
    EXPECT_TRUE(j.popup->sliders()[0]->arrowAnimating());
}

TEST(PlayersJourneyPopupStartupTest, PredicatesScrollFromStartAndThePastTheEndTargets) {
    JourneyFlow j;
    j.Start();
    j.popup->Show(PlayersJourneyPopup::Payload{});
    j.Settle();
    // Every reward of the sample road matches: the last one of chapter 1.
    const auto all = [](const Economy::LootParameters*) { return true; };
    const std::size_t last = j.journey->chapters()[0].chapterRewards().size() - 1;
    EXPECT_EQ(j.popup->FindScrollTarget(all), j.Box(0, last));
    const auto none = [](const Economy::LootParameters*) { return false; };
    EXPECT_EQ(
        j.popup->FindScrollTarget(none),
        Engine::RectTransform::Of(j.popup->rewardBoxes()[0][0]->sceneObject()->transform()->parent()->sceneObject()))
        << "nothing found: the first chapter's block";
    j.Close();

    const auto& first = j.journey->chapters()[0].chapterRewards();
    j.journey->AccumulateScore((first[0].requiredScore() + first[1].requiredScore()) / 2);
    j.popup->Show(PlayersJourneyPopup::Payload{nullptr, true});
    j.Settle();
    EXPECT_TRUE(j.popup->scrolled()) << "from the first reward to the next one";
    EXPECT_EQ(j.popup->animatedFrom(), 0.0f);
    j.flow.Step(240);

    j.Close();
    const std::uint64_t end = j.journey->chapters().back().globalEndScore();
    j.journey->AccumulateScore(static_cast<int>(end + 10));
    j.popup->Show(PlayersJourneyPopup::Payload{});
    j.Settle();
    j.flow.Step(240);
    EXPECT_EQ(j.popup->previousScrollTarget(), Engine::RectTransform::Of(j.popup->comingSoonHeader()));
    EXPECT_EQ(j.popup->sliders().back()->value(), 1.0f);
    EXPECT_FALSE(j.popup->sliders().back()->arrowAnimating()) << "a completed chapter's arrow rests";
}

// The changed notice shows its fixed texts; its button leads into the road
// from its start.
TEST(PlayersJourneyPopupStartupTest, TheChangedNoticesButtonOpensTheRoadFromItsStart) {
    JourneyFlow j;
    j.Start();
    const auto& first = j.journey->chapters()[0].chapterRewards();
    j.journey->AccumulateScore((first[0].requiredScore() + first[1].requiredScore()) / 2);
    auto changed = Service::Get<LiveOps::ProgressionViews::PlayersJourneyChangedPopup>();
    changed->Show(LiveOps::ProgressionViews::PlayersJourneyChangedPopup::Payload{});
    ASSERT_TRUE(j.flow.StepUntil(
        [&] { return j.flow.Ui().currentPopup() == changed.get() && ViewsFlow::Settled(changed.get()); }, 120));
    EXPECT_EQ(changed->_titleLabel->text(), "The journey has changed");
    EXPECT_EQ(changed->_buttonLabel->text(), "Show my progress");
    j.flow.Tap(ViewsFlow::CentreOf(*changed->_showProgressButton));
    j.Settle();
    EXPECT_TRUE(j.popup->scrolled()) << "from the first reward of the road";
    EXPECT_EQ(j.popup->animatedFrom(), 0.0f);
    EXPECT_FALSE(j.flow.Ui().IsPopupShown(changed->internalCallbacks()));
}

// A passed special reward that was never paid (a score booked without its
// payout) is paid by the main screen's repair pass at the next start, which
// opens the changed notice.
TEST(PlayersJourneyPopupStartupTest, TheRepairPassAtStartOpensTheChangedNotice) {
    JourneyFlow j;
    j.Start();
    const auto& special = j.journey->chapters()[0].chapterRewards().back();
    ASSERT_TRUE(special.isSpecialReward());
    ASSERT_FALSE(j.journey->AccumulateScore(static_cast<int>(special.totalRequiredScore()) + 1).empty());
    ASSERT_TRUE(Service::Get<Persistence::Save::ISaveGame>()->Save());
    j.flow.harness.Restart();
    ASSERT_GT(j.flow.harness.StepUntilMenu(600), 0);
    auto changed = Service::Get<LiveOps::ProgressionViews::PlayersJourneyChangedPopup>();
    ASSERT_TRUE(j.flow.StepUntil([&] { return j.flow.Ui().currentPopup() == changed.get(); }, 300));
    auto journey = Service::Get<PlayersJourneyService>();
    EXPECT_TRUE(journey->IsRewardPayedOut(journey->chapters()[0].chapterRewards().back()));
}

} // namespace PlayersJourneyPopupStartup
} // namespace Vellgate::Tests
