// The player profile's statistics page as the status bar's profile button
// opens it, drawn on the offscreen GL context: its tabs, title, the
// score-multiplier block with its token slots and level boxes, its note, a
// fresh player's distances and the locked leaderboard notice, with their
// real text; then its outfit page (a card per outfit in its rarity's
// colour, owned or locked) and that page's stats button's bonus-effect
// stats popup over a few live effects.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/ViewsFlow.h"
#include "SourceTree.h"
#include "WindowPicture.h"
#include "crew/FreeReviveBonusEffect.h"
#include "crew/IBonusEffectAdminService.h"
#include "crew/LeftLaneScoreMultiplierBonusEffect.h"
#include "crew/PermanentScoreMultiplierBonusEffect.h"
#include "crew/PowerupDurationBonusEffect.h"
#include "debug/BonusEffectStatsPopup.h"
#include "debug/OutfitCollectionTab.h"
#include "debug/OutfitStatsButton.h"
#include "debug/PlayerInfoPopup.h"
#include "debug/PlayerProfileTab.h"
#include "engine/base/Random.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"
#include "engine/window/SdlInputSource.h"
#include "interactables/CoinMagnetPowerup.h"
#include "ui/core/TabPageCollection.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/presentation/celebration/LevelUpRewardContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Vellgate::App::Root::Service;
using Vellgate::Tests::ViewsFlow;

// The same pair sizes the offscreen window, configures the screen and goes into each picture
// comparison, so a change here affects the layout and all three reference pictures at once.
constexpr int ProfileWidth = 270;
constexpr int ProfileHeight = 480;

// One running menu carries the whole test. The statistics page is checked first, then the outfit
// page of the same popup, then the stats popup opened from that page. Each stage starts from what
// the one before left on the screen, so the order can't be changed freely.
TEST(ProfileWindowTest, TheProfileButtonOpensTheStatisticsPageDrawnWithItsTexts) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(ProfileWidth, ProfileHeight, whyNot);
    // A null window ends the test here with the reason that OpenOffscreenWindow put into whyNot,
    // because everything below dereferences it.
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    ConfigureScreen(ProfileWidth, ProfileHeight);
    {
        // Input and pipeline are declared ahead of the flow so that its start callback can fill
        // them by reference. Left to scope order they would be destroyed after the flow, which is
        // why the end of the block resets them by hand.
        std::unique_ptr<Engine::InputSystem> input;
        std::unique_ptr<Engine::RenderPipeline> pipeline;
        ViewsFlow flow("profile-window");
        ASSERT_TRUE(flow.harness.PrepareReturningPlayer());
        // The menu's world behind the blur is drawn from the shared random.
        Engine::Random::ResetShared(7);
        flow.scripted = false;
        // The callback has to be set before Start is called. It ties the window, its input and its
        // render backend to the harness's loop, which is reached through the runtime.
        flow.afterStart = [&] {
            window->Attach(flow.harness.runtime->loop());
            input = std::make_unique<Engine::InputSystem>(flow.harness.runtime->loop(), &window->input());
            pipeline = std::make_unique<Engine::RenderPipeline>(flow.harness.runtime->loop(), &window->backend());
        };
        flow.Start();
        // The step limits bound every wait: a menu that doesn't come up fails the test instead of
        // hanging it.
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
        flow.Step(60);
        Vellgate::UI::Menu::StatusBar* bar = Service::Get<Vellgate::UI::Menu::StatusBarManager>()->currentStatusBar();
        ASSERT_TRUE(bar && bar->characterProfileButton());
        // The click goes to the real button of the current status bar, so the popup is opened by
        // the button's own wiring and not by a direct Show.
        bar->characterProfileButton()->GetComponent<Engine::Button>()->Click();
        auto popup = Service::Get<Vellgate::Debug::PlayerInfoPopup>();
        // Both conditions are needed before the page is read: the popup must be the current one,
        // and it must have settled together with its bar.
        ASSERT_TRUE(flow.StepUntil(
            [&] { return flow.Ui().currentPopup() == popup.get() && flow.SettledWithItsBar(popup.get()); }, 120));
        // The level boxes grow in a moment after the page is enabled.
        ASSERT_TRUE(flow.StepUntil(
            [&] {
                auto* container = popup->GetComponentInChildren<Vellgate::UI::Presentation::LevelUpRewardContainer>();
                // A missing container keeps the wait going, and null entries among the boxes are
                // passed over. The scale is compared exactly with 1.0, so a box at 0.99 still
                // counts as growing and would spoil the picture.
                return container &&
                       std::all_of(container->_allBoxes.begin(), container->_allBoxes.end(),
                                   [](const Engine::Transform* box) { return !box || box->localScale().x == 1.0f; });
            },
            180));
        flow.Step(10);

        // Labels are kept in the order they are drawn and filtered by a piece of their path, which
        // leaves out those of the menu behind. The whole list is then compared, so a moved,
        // missing or additional label fails as surely as a wrong text. Repeats such as "0/15"
        // count too.
        std::vector<std::string> texts;
        for (const auto& label : Vellgate::Tests::DrawnLabels())
            if (label.path.find("PlayerInfoPopup") != std::string::npos) texts.push_back(label.text);
        // The score-multiplier block: the header, x1 and x2, the tokens
        // toward x2, then the level boxes x1 (done), x2 (unlocked, with the
        // tokens) and x3 (locked).
        EXPECT_EQ(texts, (std::vector<std::string>{
                             "Profile", "Collect score tokens to raise your score multiplier.", "Total distance", "0m",
                             "Longest run", "0m", "Run further to unlock the leaderboard", "Score Multiplier", "x1",
                             "x2", "0/15", "x1", "x2", "0/15", "x3", "Outfits", "Settings", "Profile"}))
            << "the active page's tab is drawn last";
        Vellgate::Tests::ExpectWindowPicture(*window, ProfileWidth, ProfileHeight, "profile_statistics.png");

        // The effects are named locals because the same objects are handed to DeactivateEffect at
        // the end. Their values come back as text in the stats popup: 0.25 as "25%", 0.1 as "10%",
        // 0.5 as "50%", and the 2 revives as "x2".
        const Vellgate::Crew::PermanentScoreMultiplierBonusEffect score{0.25f, "Test"};
        const Vellgate::Crew::LeftLaneScoreMultiplierBonusEffect leftLane{0.1f, "Test"};
        const Vellgate::Crew::PowerupDurationBonusEffect<Vellgate::Interactables::CoinMagnetPowerup> magnet{0.5f,
                                                                                                            "Test"};
        const Vellgate::Crew::FreeReviveBonusEffect revives{2, "Test"};
        auto effects = Service::Get<Vellgate::Crew::IBonusEffectAdminService>();
        // The list type is spelled out because the four pointers have different types and a bare
        // braced list could not be deduced. Activation comes before the stats popup is opened,
        // which is expected to list these effects.
        for (const Vellgate::Crew::IBonusEffect* effect :
             std::initializer_list<const Vellgate::Crew::IBonusEffect*>{&score, &leftLane, &magnet, &revives})
            effects->ActivateEffect(*effect);
        // The outfit page is expected as the second tab. The cast gives null if another kind of
        // tab stands there, and the assertion stops the test before the pointer is used.
        auto* outfits = dynamic_cast<Vellgate::Debug::OutfitCollectionTab*>(popup->_tabPageCollection->_tabs[1]);
        ASSERT_TRUE(outfits);
        outfits->selectTabButton()->Click();
        // The click only requests the page, so the test waits for the tab collection to report it
        // as active before reading labels.
        ASSERT_TRUE(flow.StepUntil([&] { return popup->_tabPageCollection->activeTab() == outfits; }, 60));
        flow.Step(10);
        // The vector is reused for each page, so it is emptied first. Otherwise the statistics
        // texts would still stand in front of the new ones.
        texts.clear();
        for (const auto& label : Vellgate::Tests::DrawnLabels())
            if (label.path.find("OutfitCollectionTab") != std::string::npos) texts.push_back(label.text);
        EXPECT_EQ(texts, (std::vector<std::string>{"Outfits", "3", "/", "8", "Score multiplier", "+1", "Free revive",
                                                   "1", "Mission rewards", "+25%", "Bonus effects"}))
            << "the locked outfits with a perk show it";
        Vellgate::Tests::ExpectWindowPicture(*window, ProfileWidth, ProfileHeight, "profile_outfits.png");
        outfits->GetComponentInChildren<Vellgate::Debug::OutfitStatsButton>()->GetComponent<Engine::Button>()->Click();
        auto stats = Service::Get<Vellgate::Debug::BonusEffectStatsPopup>();
        ASSERT_TRUE(flow.StepUntil(
            [&] { return flow.Ui().currentPopup() == stats.get() && flow.SettledWithItsBar(stats.get()); }, 120));
        flow.Step(10);
        texts.clear();
        for (const auto& label : Vellgate::Tests::DrawnLabels())
            if (label.path.find("BonusEffectStatsPopup") != std::string::npos) texts.push_back(label.text);
        EXPECT_EQ(texts, (std::vector<std::string>{"Bonus effects", "Score", "Score bonus", "25%",
                                                   "Score in the left lane", "10%", "Power-up durations", "Coin magnet",
                                                   "50%", "Gameplay", "Free revives", "x2"}));
        Vellgate::Tests::ExpectWindowPicture(*window, ProfileWidth, ProfileHeight, "bonus_effect_stats.png");
        // The popups are closed and given 30 steps to go before the effects they display are taken
        // away.
        flow.Ui().CloseAllPopups();
        flow.Step(30);
        for (const Vellgate::Crew::IBonusEffect* effect :
             std::initializer_list<const Vellgate::Crew::IBonusEffect*>{&score, &leftLane, &magnet, &revives})
            effects->DeactivateEffect(*effect);
        // Pipeline and input were built on the flow's loop and the window, so they are released
        // while both still exist, the pipeline first.
        pipeline.reset();
        input.reset();
    }
    // This undoes ConfigureScreen for the tests that follow in the same process. It stands outside
    // the block so that the flow has already been destroyed.
    Engine::Screen::ResetForTests();
}

} // namespace
