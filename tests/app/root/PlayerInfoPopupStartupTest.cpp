// The player profile through the real composition root: the status bar's
// profile button opens it on its statistics page (a fresh player: no
// distance yet, the leaderboard locked, the score-multiplier block at x1
// with no token of the 15 the next level needs, and its level boxes done,
// unlocked and locked for x1 to x3); its settings page shows the full
// settings list, whose footer title, tapped three times, opens the
// diagnostics popup; hiding reports the pages seen; the next opening
// starts on the statistics page again; the profile button's tap is
// reported as the status bar's button press. Its outfit page shows a card
// per skin, by rarity within each character, in its owned or locked state.
#include "AnalyticsJournal.h"
#include "PlayerInfoPopupFlow.h"
#include "crew/CharacterSkinParameters.h"
#include "debug/OutfitCollectionCard.h"
#include "debug/OutfitCollectionTab.h"
#include "debug/PlayerInfoPopup.h"
#include "debug/PlayerProfileTab.h"
#include "debug/SecretPopup.h"
#include "debug/SettingsContent.h"
#include "debug/SettingsEntry.h"
#include "debug/SettingsTab.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/SynchronizedLabels.h"
#include "ui/core/TabPageCollection.h"
#include "ui/core/VerticalLayout.h"
#include "ui/menu/SetTextTooltipText.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/ToolTipSpeechBubble.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/ScoreTokenSlot.h"
#include "ui/presentation/assignees/ScoreMultiplierContainer.h"
#include "ui/presentation/celebration/LevelUpRewardBox.h"
#include "ui/presentation/celebration/LevelUpRewardContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

TEST(PlayerInfoPopupStartup, TheProfileButtonOpensTheStatisticsPageOfAFreshPlayer) {
    ProfileFlow s;
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(s.Pages().activeTab(), &s.Stats());
    EXPECT_TRUE(s.Stats().sceneObject()->activeSelf());
    EXPECT_FALSE(s.Settings().sceneObject()->activeSelf());
    EXPECT_EQ(s.Stats()._titleLabel->text(), "Profile");
    EXPECT_EQ(s.Stats()._totalDistanceLabel.titleLabel->text(), "Total distance");
    EXPECT_EQ(s.Stats()._totalDistanceLabel.valueLabel->text(), "0m") << "no statistics yet";
    EXPECT_EQ(s.Stats()._longestRunLabel.valueLabel->text(), "0m");
    EXPECT_FALSE(s.Stats()._highscoreUnlockedState->activeSelf()) << "the leaderboard is locked";
    EXPECT_TRUE(s.Stats()._highscoreLockedState->activeSelf());
    EXPECT_EQ(s.Stats()._highscoreLockedLabel->text(), "Run further to unlock the leaderboard");
    const auto events = TestSupport::EventSdkEventsOf(*s.journal);
    const std::vector<std::pair<std::string, std::string>> button{{"ButtonId", "Player Profile Button"}};
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(),
                      [&](const auto& event) { return event.eventId == "TopBarButton" && event.parameters == button; }),
        1);

    const UI::Presentation::ScoreMultiplierContainer& block = *s.Stats()._scoreMultiplierContainer;
    EXPECT_EQ(block._headerLabel->text(), "Score Multiplier");
    EXPECT_EQ(block._currentMultiplierText->text(), "x1");
    EXPECT_EQ(block._nextMultiplierText->text(), "x2");
    EXPECT_EQ(block._progressionText->text(), "0/15");
    ASSERT_EQ(block._scoreTokenSlots.size(), 20u);
    for (std::size_t i = 0; i < block._scoreTokenSlots.size(); ++i) {
        const UI::Presentation::ScoreTokenSlot& slot = *block._scoreTokenSlots[i];
        EXPECT_EQ(slot.sceneObject()->activeSelf(), i < 15) << "slot " << i;
        EXPECT_FALSE(slot._activeContainer->activeSelf()) << "slot " << i << ": no token owned";
    }
    s.flow.Step(90); // the boxes grow in a second after the page shows
    const UI::Presentation::LevelUpRewardContainer& boxes = *block._levelRewards;
    struct Row {
        const UI::Presentation::LevelUpRewardBox* box;
        UI::Presentation::LevelRewardState state;
        const char* label;
    };
    using UI::Presentation::LevelRewardState;
    const Row rows[] = {{boxes.unlockedRewardBox(), LevelRewardState::Done, "x1"},
                        {boxes.currentRewardBox(), LevelRewardState::Unlocked, "x2"},
                        {boxes.lockedRewardBox(), LevelRewardState::Locked, "x3"},
                        {boxes.jokerRewardBox(), LevelRewardState::None, "x4"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.box->state(), row.state);
        EXPECT_EQ(row.box->_rewardLabel->text(), row.label);
        EXPECT_EQ(row.box->transform()->parent()->localScale().x, 1.0f);
    }
    EXPECT_FALSE(boxes.jokerRewardBox()->sceneObject()->activeSelf()) << "the joker waits hidden";
    EXPECT_EQ(boxes.currentRewardBox()->_currentRewardLabel->text(), "0/15");
    EXPECT_FALSE(boxes.currentRewardBox()->_checkmark->sceneObject()->activeSelf());
    EXPECT_TRUE(boxes.unlockedRewardBox()->_checkmark->sceneObject()->activeSelf());
    EXPECT_TRUE(boxes.lockedRewardBox()->_lock->sceneObject()->activeSelf());
}

TEST(PlayerInfoPopupStartup, TheSettingsPageShowsTheFullListAndItsFooterOpensTheDiagnostics) {
    ProfileFlow s;
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    s.flow.Tap(ViewsFlow::CentreOf(*s.Settings().selectTabButton()));
    ASSERT_TRUE(s.flow.StepUntil([&] { return s.Pages().activeTab() == &s.Settings(); }, 60));
    s.flow.Step(2); // the layouts align at the end of the frame
    Debug::SettingsContent& list = *s.Settings()._settings;
    std::vector<Debug::SettingsEntry*> shown;
    for (Debug::SettingsEntry* e : list.settingsEntries())
        if (e->sceneObject()->activeSelf()) shown.push_back(e);
    ASSERT_EQ(shown.size(), 7u) << "six entries and, for an adult, the consent entry";
    EXPECT_EQ(shown[4]->_title->text(), "Support");
    EXPECT_EQ(shown[6]->_title->text(), "Privacy choices");
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i]->_bottomEdge->activeSelf(), i + 1 < shown.size()) << i;
    EXPECT_TRUE(list._footerContainer->activeSelf());
    EXPECT_EQ(list._entriesLayout->padding().bottom, 0);
    EXPECT_EQ(list._footerTitle->text(), "Vellgate 1.0.0 (DefaultStore)");
    EXPECT_EQ(s.Settings()._title->text(), "Settings");

    // Three taps on the shown footer title.
    auto secret = Service::Get<Debug::SecretPopup>();
    for (int i = 0; i < Debug::SecretPopup::ClicksToShow; ++i) {
        s.flow.Tap(ViewsFlow::CentreOf(*list._footerTitleButton));
        s.flow.Step(2);
    }
    ASSERT_TRUE(s.flow.StepUntil(
        [&] { return s.flow.Ui().currentPopup() == secret.get() && ViewsFlow::Settled(secret.get()); }, 120));
    EXPECT_EQ(secret->currentCells().size(), 10u);
    EXPECT_EQ(s.Pages().activeTab(), nullptr) << "the profile lost its focus";
    s.flow.Tap(ViewsFlow::CentreOf(*secret->_closeButton));
    ASSERT_TRUE(s.flow.StepUntil([&] { return s.flow.Ui().currentPopup() == s.popup.get(); }, 120));
    EXPECT_EQ(s.Pages().activeTab(), &s.Settings()) << "back on the page it left";

    // Hiding reports both pages seen; the next opening starts on the statistics.
    s.Close();
    if (testing::Test::HasFatalFailure()) return;
    const auto events = s.TabsVisitedEvents();
    ASSERT_EQ(events.size(), 1u) << s.journal->Describe();
    const std::string described = s.journal->Describe();
    EXPECT_NE(described.find("PlayerProfileTabVisited"), std::string::npos) << described;
    EXPECT_NE(described.find("SettingsTabVisited"), std::string::npos) << described;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(s.Pages().activeTab(), &s.Stats());
}

TEST(PlayerInfoPopupStartup, TheOutfitPageShowsEverySkinInItsStateAndKeepsModelsOnlyWhileShown) {
    ProfileFlow s;
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    Debug::OutfitCollectionTab& page = s.Outfits();
    s.OpenPage(page);
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(page._titleLabel->text(), "Outfits");
    EXPECT_EQ(page._outfitAmountLabel->text(), "3") << "the three starting outfits";
    EXPECT_EQ(page._maxOutfitAmountLabel->text(), "8");
    EXPECT_TRUE(page._outfitCollectionScreenKey->completed());

    // One character's skins by rarity, equal rarities in their listed order
    // (listed: Default, Racer, Night, Shop, Pass).
    std::vector<std::string> nilo;
    std::map<std::string, Debug::OutfitCollectionCard*> cards;
    for (Debug::OutfitCollectionCard* card : page.skinCards()) {
        cards[card->skinParameters()->id()] = card;
        if (card->skinParameters()->id().starts_with("Nilo")) nilo.push_back(card->skinParameters()->id());
    }
    ASSERT_EQ(page.skinCards().size(), 8u);
    EXPECT_EQ(nilo, (std::vector<std::string>{"NiloDefault", "NiloShop", "NiloRacer", "NiloPass", "NiloNight"}));

    struct Row {
        const char* skin;
        bool checkmark, texts, overlay, tappable;
    };
    for (const Row& row : {Row{"NiloDefault", true, false, false, false}, // owned, no perk
                           Row{"NiloRacer", false, true, true, true},     // locked with a perk
                           Row{"NiloShop", false, false, true, false}}) { // locked, no perk
        SCOPED_TRACE(row.skin);
        Debug::OutfitCollectionCard& card = *cards.at(row.skin);
        EXPECT_EQ(card._checkmark->activeSelf(), row.checkmark);
        EXPECT_EQ(card._textElements->activeSelf(), row.texts);
        EXPECT_EQ(card._overlay->activeSelf(), row.overlay);
        EXPECT_EQ(card._cardButton->interactable(), row.tappable);
        EXPECT_EQ(card._renderedImage->addedCount(), 1) << "the skin's model";
        EXPECT_EQ(card._cardImage->color(),
                  card.skinParameters()->rarityData()->rarityCardColors().unlockedCardColors());
    }
    Debug::OutfitCollectionCard& racer = *cards.at("NiloRacer");
    EXPECT_EQ(racer._descriptionText->text(), "Free revive");
    EXPECT_EQ(racer._perkBonusText->text(), "1");
    EXPECT_EQ(racer._tooltipText->GetText(), "<style=InlineBonusEffect>1</style> free revive in every run");

    // A card with a perk opens its tooltip; one without stays closed.
    s.flow.Tap(ViewsFlow::CentreOf(*racer._cardButton));
    s.flow.Step(2);
    EXPECT_TRUE(racer._tooltipBubble->tooltipActive());
    Debug::OutfitCollectionCard& shop = *cards.at("NiloShop");
    s.flow.Tap(ViewsFlow::CentreOf(*shop._cardButton));
    s.flow.Step(2);
    EXPECT_FALSE(shop._tooltipBubble->tooltipActive());
    EXPECT_FALSE(racer._tooltipBubble->tooltipActive()) << "the next touch closes it";

    // The first and the last of a row shift their tooltip inwards, the middle one not.
    for (std::size_t column = 0; column < 3; ++column)
        EXPECT_FLOAT_EQ(page.skinCards()[column]->_tooltipBubble->transform()->localPosition().x,
                        (1.0f - static_cast<float>(column)) * page.skinCards()[column]->_tooltipOffsetAtEdge)
            << column;

    // Leaving the page releases every model; coming back makes them again.
    s.OpenSettingsPage();
    if (testing::Test::HasFatalFailure()) return;
    for (Debug::OutfitCollectionCard* card : page.skinCards())
        EXPECT_FALSE(card->_renderedImage->hasObjects());
    s.OpenPage(page);
    if (testing::Test::HasFatalFailure()) return;
    for (Debug::OutfitCollectionCard* card : page.skinCards())
        EXPECT_EQ(card->_renderedImage->addedCount(), 1);
    EXPECT_EQ(page.skinCards().size(), 8u) << "the cards are made once";
    s.Close();
    if (testing::Test::HasFatalFailure()) return;
    const std::string described = s.journal->Describe();
    EXPECT_NE(described.find("OutfitCollectionTabVisited"), std::string::npos) << described;
}

} // namespace
} // namespace Vellgate::Tests
