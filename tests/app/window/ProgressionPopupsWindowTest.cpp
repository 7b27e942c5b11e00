// The progression popups drawn on the offscreen GL context over the main
// screen, each with its real texts and layout against its committed
// picture: the players' journey road between its first two rewards, the
// single-player leaderboard at its bottom with the own high score, the
// piggy bank's main popup filled above its minimum, and the
// not-enough-currency popup for research tokens. The drawn labels are
// the headless read of the same popup.
#include "../root/DrawnLabels.h"
#include "MenuPageWindow.h"
#include "WindowPicture.h"
#include "app/root/Service.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/base/Random.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/progression/PlayersJourneyChapter.h"
#include "liveops/progressionviews/PiggyBankMainPopup.h"
#include "liveops/progressionviews/PiggyBankPopupElement.h"
#include "liveops/progressionviews/PiggyBankPopupSlider.h"
#include "liveops/progressionviews/PlayersJourneyPopup.h"
#include "liveops/progressionviews/PlayersJourneyPopupRewardSlider.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardPopup.h"
#include "liveops/services/progression/PlayersJourneyService.h"
#include "persistence/save/ChangeablePiggyBankSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "shop/NotEnoughCurrencyPopup.h"
#include "ui/core/IUISystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace ProgressionPopupsWindow {

using App::Root::Service;

// These go both to WithMenuInWindow and to each picture comparison, which have to agree on the
// size.
constexpr int Width = 270;
constexpr int Height = 480;

// Returns the texts in drawing order for labels whose path contains the given name. It is a
// substring match, and the result is empty when nothing matches, so callers check the size before
// they index or take the front.
std::vector<std::string> LabelsUnder(const std::string& popup) {
    std::vector<std::string> texts;
    for (const auto& label : DrawnLabels())
        if (label.path.find(popup) != std::string::npos) texts.push_back(label.text);
    return texts;
}

// A returning player with the shared random stream seeded, so the menu's
// world behind the popup is drawn the same at every run.
bool Seeded(ViewsFlow& flow) {
    // The seed is set after the preparation, so any random numbers drawn while preparing can't
    // shift the stream that the menu starts with. The preparation's result is passed on for the
    // caller to judge.
    const bool prepared = flow.harness.PrepareReturningPlayer();
    Engine::Random::ResetShared(7);
    return prepared;
}

// Waits up to 120 steps until the popup is the current one and has settled. It returns void
// because the fatal ASSERT macros can only be used in functions without a return value.
void Settle(ViewsFlow& flow, UI::Core::View* popup) {
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == popup && ViewsFlow::Settled(popup); }, 120));
}

// The score is added before the popup is shown, so the road opens with its progress already made
// and the slider can be checked against a known position.
TEST(ProgressionPopupsWindowTest, TheJourneyRoadIsDrawnBetweenItsFirstTwoRewards) {
    WithMenuInWindow(
        "journey-window", Width, Height,
        [](ViewsFlow& flow, Engine::GameWindow& window) {
            auto journey = Service::Get<LiveOps::Progression::PlayersJourneyService>();
            const auto& first = journey->chapters().at(0).chapterRewards();
            // Two rewards are needed because the score is taken from the first two entries.
            ASSERT_GE(first.size(), 2u);
            // Halfway between the two required scores: with 100 and 300 the total would be 200,
            // past the first reward and short of the second. Taking it from the content keeps the
            // test valid when the thresholds are tuned.
            const int total = (first[0].requiredScore() + first[1].requiredScore()) / 2;
            // The call must return something for this score. An empty result ends the test before
            // the popup is opened.
            ASSERT_FALSE(journey->AccumulateScore(total).empty());
            auto popup = Service::Get<LiveOps::ProgressionViews::PlayersJourneyPopup>();
            popup->Show({});
            Settle(flow, popup.get());
            flow.Step(240);
            const auto texts = LabelsUnder("PlayersJourneyPopup");
            ASSERT_GE(texts.size(), 2u);
            EXPECT_EQ(texts[0], "Players' journey");
            EXPECT_EQ(texts[1], std::to_string(total));
            // "NO NAME FOUND" must not appear among the drawn labels; find returning end means
            // that it is absent.
            EXPECT_EQ(std::find(texts.begin(), texts.end(), "NO NAME FOUND"), texts.end())
                << "every special reward shows its name";
            // The bounds are strict, so an empty bar and a full one both fail. Only a partly
            // filled first slider fits a score between the two rewards.
            const float bar = popup->sliders().at(0)->value();
            EXPECT_GT(bar, 0.0f);
            EXPECT_LT(bar, 1.0f);
            ExpectWindowPicture(window, Width, Height, "players_journey_popup.png");
        },
        Seeded);
}

// Only the first and the last label are compared by text, since the rows between them are covered
// by the picture. The own score is expected last, which ties the check to the drawing order.
TEST(ProgressionPopupsWindowTest, TheLeaderboardIsDrawnAtItsBottomWithTheOwnHighscore) {
    WithMenuInWindow(
        "leaderboard-window", Width, Height,
        [](ViewsFlow& flow, Engine::GameWindow& window) {
            auto leaderboard = Service::Get<LiveOps::Progression::ISinglePlayerLeaderboardService>();
            auto popup = Service::Get<LiveOps::ProgressionViews::SinglePlayerLeaderboardPopup>();
            popup->Show();
            Settle(flow, popup.get());
            flow.Step(30);
            const auto texts = LabelsUnder("SinglePlayerLeaderboardPopup");
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.front(), "High score");
            // The number is asked of the leaderboard service, so the test doesn't depend on what
            // high score the prepared player has.
            EXPECT_EQ(texts.back(), "Your high score: " + std::to_string(leaderboard->currentHighscore()));
            ExpectWindowPicture(window, Width, Height, "single_player_leaderboard_popup.png");
        },
        Seeded);
}

// The bank is brought into a known state through the wallet, the service and the save before its
// popup is shown. The popup is then expected to report that same state through its slider and its
// texts.
TEST(ProgressionPopupsWindowTest, ThePiggyBankAboveItsMinimumIsDrawnOpenable) {
    WithMenuInWindow(
        "piggy-window", Width, Height,
        [](ViewsFlow& flow, Engine::GameWindow& window) {
            using State = LiveOps::ProgressionViews::PiggyBankPopupElement::PiggyBankState;
            auto bank = Service::Get<LiveOps::Progression::IPiggyBankService>();
            auto wallet = Service::Get<Economy::Wallet>();
            auto* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
            // The wallet is set to 1000 first so that spending 100 can succeed whatever the
            // prepared player owned. The bank's unlocked state is checked after this spend.
            wallet->SetCurrencyAmount({coins, 1000});
            ASSERT_TRUE(wallet->TrySpend("Test", "piggy", {{coins, 100}}));
            ASSERT_TRUE(bank->isUnlocked());
            bank->MarkInfoPopupAsSeen();
            // The midpoint lies above the minimum and below the capacity: with 20 and 100 it would
            // be 60. It is written straight into the save after the spend, so the expected amount
            // doesn't depend on what the spend may have added.
            const int amount = (bank->minPayout() + bank->maxCapacity()) / 2;
            Service::Get<Persistence::Save::ISaveGame>()->piggyBankSaveData().setAmount(amount);
            auto popup = Service::Get<LiveOps::ProgressionViews::PiggyBankMainPopup>();
            popup->Show();
            Settle(flow, popup.get());
            flow.Step(60);
            EXPECT_EQ(popup->_slider->currentState(), State::AboveMinPayout);
            // The cast to float comes before the division. In whole numbers 60 / 100 would give 0
            // where the slider should stand at 0.6. The small tolerance allows for rounding.
            EXPECT_NEAR(popup->_slider->value(), float(amount) / bank->maxCapacity(), 1e-5f);
            const auto texts = LabelsUnder("PiggyBankMainPopup");
            const std::vector<std::string> expected{std::to_string(amount),
                                                    "Your bank can be opened now, or keep filling it for more keys."};
            // Each text only has to be present somewhere in the popup, so other labels and their
            // order don't matter here.
            for (const auto& text : expected)
                EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
            ExpectWindowPicture(window, Width, Height, "piggy_bank_main_popup.png");
        },
        Seeded);
}

TEST(ProgressionPopupsWindowTest, TheNotEnoughCurrencyPopupIsDrawnForResearchTokens) {
    WithMenuInWindow(
        "not-enough-window", Width, Height,
        [](ViewsFlow& flow, Engine::GameWindow& window) {
            Economy::CurrencyParameters* research = nullptr;
            // The currency is found by its name in the registry of all currencies. The pointer
            // stays null when no entry matches, and the assertion below catches that before the
            // wallet is touched.
            for (const auto& [id, kind] : Economy::CurrencyParameters::allCurrencies())
                if (kind->name() == "ResearchTokens") research = kind.get();
            ASSERT_NE(research, nullptr);
            auto wallet = Service::Get<Economy::Wallet>();
            // 4 tokens held against a cost of 10 leave the player 6 short. The popup draws the two
            // numbers as separate labels, "4" and "/10", which is why they are looked up one by
            // one.
            wallet->SetCurrencyAmount({research, 4});
            auto popup = Service::Get<Shop::NotEnoughCurrencyPopup>();
            const std::vector<Economy::CurrencyItem> cost{{research, 10}};
            // The popup isn't shown directly: the UI system is told of the cost that can't be met
            // and has to bring up this popup itself, which Settle then confirms.
            flow.Ui().HandleNotEnoughCurrency(cost, nullptr);
            Settle(flow, popup.get());
            flow.Step(30);
            const auto texts = LabelsUnder("NotEnoughCurrencyPopup");
            EXPECT_NE(std::find(texts.begin(), texts.end(), "4"), texts.end());
            EXPECT_NE(std::find(texts.begin(), texts.end(), "/10"), texts.end());
            ExpectWindowPicture(window, Width, Height, "not_enough_currency_popup.png");
        },
        Seeded);
}

} // namespace ProgressionPopupsWindow
} // namespace Vellgate::Tests
