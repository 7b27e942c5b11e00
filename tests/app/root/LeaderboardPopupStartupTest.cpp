// The single-player leaderboard popup through the real composition root:
// the main page's button opens the ladder with a header at each change of
// medal, the diamond row for the diamond entry and, while nothing is
// passed, the player's own high score last with the list at its bottom;
// entries the high score passes are ticked while the highlight follows the
// claimed score, centred in the list.
// Showing clears the newly-unlocked mark; a medal without header data is
// logged and its rows still show.

#include "StartupHarness.h"
#include "ViewsFlow.h"
#include "app/root/Service.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "engine/loop/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardButton.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardEntryDisplay.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardPopup.h"
#include "liveops/progressionviews/YourHighscoreElement.h"
#include "liveops/services/progression/SinglePlayerLeaderboardEntry.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/BaseLayout.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace LeaderboardPopupStartup {

using App::Root::Service;
using LiveOps::Progression::HighscoreMedal;
using LiveOps::Progression::ISinglePlayerLeaderboardService;
using LiveOps::ProgressionViews::SinglePlayerLeaderboardButton;
using LiveOps::ProgressionViews::SinglePlayerLeaderboardPopup;

// Drives the running game from start-up to the open popup for the three tests below. Start has to
// run first: it alone fills popup and leaderboard, which Open and the measuring methods use. Open
// and Close then go through the real UI and step the game until the change is done, so the checks
// after them read a finished state. Offset, MaxOffset and MedalChanges compute the values that the
// tests compare the popup with.
struct LeaderboardFlow {
    ViewsFlow flow{"leaderboard-popup"};
    std::shared_ptr<SinglePlayerLeaderboardPopup> popup;
    std::shared_ptr<ISinglePlayerLeaderboardService> leaderboard;

    void Start() {
        flow.Start();
        // The services are fetched only once the menu is reached and the main screen is in front,
        // and a wait that runs out of steps stops Start before it fetches them.
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300));
        popup = Service::Get<SinglePlayerLeaderboardPopup>();
        leaderboard = Service::Get<ISinglePlayerLeaderboardService>();
    }
    void Open() {
        auto* main = dynamic_cast<UI::Menu::MainScreen*>(flow.Ui().currentScreen());
        ASSERT_NE(main, nullptr);
        auto* button =
            main->GetPage<UI::Menu::MainPage>()->sceneObject()->GetComponentInChildren<SinglePlayerLeaderboardButton>(
                true);
        // The component and its inner button are both checked here, because the next lines
        // dereference them.
        ASSERT_TRUE(button && button->_button);
        ASSERT_TRUE(button->sceneObject()->activeSelf()) << "shown while a next goal exists";
        flow.Tap(ViewsFlow::CentreOf(*button->_button));
        // Being the current popup is not enough. The wait also asks for it to be settled, so that
        // scroll offset and rows are read at rest.
        ASSERT_TRUE(flow.StepUntil(
            [this] { return flow.Ui().currentPopup() == popup.get() && ViewsFlow::Settled(popup.get()); }, 120));
    }
    void Close() {
        flow.Ui().CloseCurrentPopup();
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 120));
    }
    // The list scrolls by moving its content, so the content's anchored y is the scroll position,
    // to be read against 0 and MaxOffset.
    float Offset() const {
        return Engine::RectTransform::Of(popup->_leaderboardLayout->sceneObject())->anchoredPosition().y;
    }
    float MaxOffset() const {
        auto* content = Engine::RectTransform::Of(popup->_leaderboardLayout->sceneObject());
        auto* viewport = dynamic_cast<Engine::RectTransform*>(content->parent());
        // The furthest scroll is the part of the content that does not fit: 1500 of content in a
        // viewport of 900 gives 600. Content shorter than the viewport would give a negative
        // number, so it is held at 0.
        return std::max(popup->_leaderboardLayout->calculatedHeight() - viewport->rect().height, 0.0f);
    }
    // Counts neighbouring entries whose tiers differ, so the first group adds nothing: tiers A, B,
    // B, C give 2. Starting at 1 also makes an empty or one-entry list give 0.
    int MedalChanges() const {
        int changes = 0;
        const auto& entries = leaderboard->leaderboard();
        for (std::size_t i = 1; i < entries.size(); ++i)
            changes += entries[i].medalTier != entries[i - 1].medalTier ? 1 : 0;
        return changes;
    }
};

TEST(LeaderboardPopupStartupTest, NothingPassedShowsTheOwnHighscoreLastWithTheListAtItsBottom) {
    LeaderboardFlow l;
    l.Start();
    // Set by hand before opening, so that the false read afterwards can only come from the
    // showing.
    l.leaderboard->setIsNewlyUnlocked(true);
    l.Open();
    EXPECT_FALSE(l.leaderboard->isNewlyUnlocked()) << "showing clears the badge";
    EXPECT_EQ(l.popup->_highscoreHeaderLabel->text(), "High score");
    const auto& entries = l.leaderboard->leaderboard();
    ASSERT_EQ(l.popup->rows().size(), entries.size());
    EXPECT_EQ(static_cast<int>(l.popup->headers().size()), l.MedalChanges()) << "a header at each medal change";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto* row = l.popup->rows()[i];
        // A find result of 0 means the name begins with the prefix. Comparing the two conditions
        // checks both directions: diamond entries have the diamond row and other entries do not.
        EXPECT_EQ(row->sceneObject()->name().find("DiamondRow") == 0, entries[i].medalTier == HighscoreMedal::Diamond)
            << i;
        EXPECT_FALSE(row->completed()) << i;
    }
    auto* own = l.popup->_yourHighscoreElement->sceneObject();
    EXPECT_TRUE(own->activeSelf());
    // The parent's last child is compared with the element's own transform, which proves its place
    // among the siblings and not just that it is shown.
    EXPECT_EQ(own->transform()->parent()->GetChild(own->transform()->parent()->childCount() - 1), own->transform())
        << "the last row";
    EXPECT_EQ(l.popup->_yourHighscoreElement->_label->text(),
              "Your high score: " + std::to_string(l.leaderboard->currentHighscore()));
    EXPECT_EQ(l.popup->scrollTarget(), Engine::RectTransform::Of(own));
    EXPECT_NEAR(l.Offset(), l.MaxOffset(), 1e-3f) << "scrolled to the bottom";
}

TEST(LeaderboardPopupStartupTest, PassedEntriesAreTickedAndTheLastOneHighlightedAndCentred) {
    LeaderboardFlow l;
    l.Start();
    const auto& entries = l.leaderboard->leaderboard();
    // Indices down to size - 6 are used below, and with fewer entries that unsigned subtraction
    // would wrap round.
    ASSERT_GE(entries.size(), 6u);
    // The claimed score passes the lowest five entries; the statistics' high
    // score already passes a sixth, not yet claimed.
    const auto& fifth = entries[entries.size() - 5];
    std::vector<const LiveOps::Progression::SinglePlayerLeaderboardEntry*> paid;
    // The score submitted equals the fifth entry's own, so this also covers the boundary: reaching
    // a score exactly is enough to pass it.
    ASSERT_TRUE(l.leaderboard->TrySubmitScore(fifth.score, paid));
    // Compares addresses, so the goal has to be the very element of the leaderboard's list. For
    // the same reason fifth is a reference and not a copy.
    ASSERT_EQ(l.leaderboard->lastCompletedGoal(), &fifth);
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    auto characters = Service::Get<Crew::ICharacterDataService>();
    // Written straight into the selected character's statistics without submitting it, so the
    // sixth entry is passed by the high score while the last claimed goal stays the fifth. It has
    // to be in place before the popup opens.
    save->stats().characterStats()[characters->GetSelected().id()].highscore = entries[entries.size() - 6].score;
    l.Open();
    EXPECT_FALSE(l.popup->_yourHighscoreElement->sceneObject()->activeSelf());
    // Rows stand in the order of the entries, so an entry's index also finds its row.
    const auto* highlighted = l.popup->rows()[entries.size() - 5];
    EXPECT_TRUE(highlighted->current());
    EXPECT_EQ(highlighted->sceneObject()->name().find("CurrentRow"), 0u);
    EXPECT_EQ(l.popup->scrollTarget(), Engine::RectTransform::Of(highlighted->sceneObject()));
    EXPECT_GE(l.Offset(), 0.0f);
    EXPECT_LE(l.Offset(), l.MaxOffset() + 1e-3f);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto* row = l.popup->rows()[i];
        // With 10 entries, rows 4 to 9 are ticked and rows 0 to 3 are not. Row 4 is the unclaimed
        // one, while the highlight sits on row 5.
        EXPECT_EQ(row->completed(), i >= entries.size() - 6) << i;
        EXPECT_EQ(row->_rewardAmountLabel->sceneObject()->activeSelf(), !row->completed()) << i;
    }
}

TEST(LeaderboardPopupStartupTest, AMedalWithoutHeaderDataIsLoggedAndItsRowsStillShow) {
    LeaderboardFlow l;
    l.Start();
    // A reference to the popup's own list, so the erase below changes what the popup finds when it
    // opens.
    auto& spacers = l.popup->spacerData;
    const auto silver = std::find_if(spacers.begin(), spacers.end(),
                                     [](const auto& data) { return data.medalTier == HighscoreMedal::Silver; });
    ASSERT_NE(silver, spacers.end());
    spacers.erase(silver);
    std::vector<std::string> errors;
    // Subscribed after Start, so messages from start-up are not collected. The handler writes to
    // errors by reference; declared after it, the subscription is destroyed first.
    Engine::Subscription console = Engine::Console::messageReceived().Subscribe(
        [&errors](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Error) errors.push_back(message);
        });
    l.Open();
    EXPECT_NE(std::find_if(
                  errors.begin(), errors.end(),
                  [](const std::string& e) { return e.find("No spacer data found for Silver") != std::string::npos; }),
              errors.end());
    EXPECT_EQ(l.popup->rows().size(), l.leaderboard->leaderboard().size()) << "every row shows";
    // One less than the medal changes, which holds because Silver's entries form a single group
    // that is not the first.
    EXPECT_EQ(static_cast<int>(l.popup->headers().size()), l.MedalChanges() - 1) << "Silver's header is left out";
    l.Close();
    EXPECT_TRUE(l.popup->rows().empty()) << "the rows go when the popup hides";
}

} // namespace LeaderboardPopupStartup
} // namespace Vellgate::Tests
