// The celebration popup as the running game opens it at the end of a
// normal run: the first run celebrates only its first-run entry with the
// first-run flow from content (its real title and tap text), a later run's
// new high score comes first with the high-score flow, submitted to the
// leaderboard as the popup shows; tapping through closes the popup and the
// game-over screen follows.

#include "StartupHarness.h"
#include "app/states/AppRunState.h"
#include "app/states/Autopilot.h"
#include "crew/IRobotService.h"
#include "crew/RobotParameters.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/IEnergyService.h"
#include "economy/Loot.h"
#include "economy/LootParameters.h"
#include "economy/RobotLootParameters.h"
#include "economy/Wallet.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/services/progression/SinglePlayerLeaderboardEntry.h"
#include "onboarding/celebrations/BlueprintCelebrationFlow.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/CurrencyCelebrationFlow.h"
#include "onboarding/celebrations/FirstRunCelebrationFlow.h"
#include "onboarding/celebrations/HighscoreCelebrationFlow.h"
#include "onboarding/celebrations/InAppCelebrationFlow.h"
#include "onboarding/celebrations/PlayersJourneyUnlockCelebrationFlow.h"
#include "onboarding/celebrations/RevealCelebrationFlowBase.h"
#include "persistence/save/ChangeableLeaderboardSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IGameController.h"
#include "run/IRunData.h"
#include "run/InRunStateNormal.h"
#include "shop/services/InAppItem.h"
#include "ui/core/IUISystem.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusLabelCurrency.h"
#include "ui/presentation/assignees/RobotCelebrationFlow.h"
#include "ui/run/GameOverScreen.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

class CelebrationStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        ASSERT_TRUE(game.FinishPrimaryTutorial());
        ASSERT_GT(game.StepUntilMenu(600), 0);
        controller = Service::Get<Run::IGameController>();
        popup = Service::Get<Onboarding::CelebrationPopup>();
        screen = Service::Get<UI::Run::GameOverScreen>();
    }
    // A normal run played for frames frames, then ended; the run's score.
    int PlayRun(int frames) {
        const auto inNormalState = [this] {
            auto* machine = game.machine();
            auto* runState = machine ? dynamic_cast<App::States::AppRunState*>(machine->currentState()) : nullptr;
            return runState && dynamic_cast<Run::InRunStateNormal*>(runState->currentInRunState());
        };
        EXPECT_TRUE(controller->TryStartNewRun(Run::RunIntro::Skip, false));
        for (int frame = 0; frame < 600 && !inNormalState(); ++frame)
            game.Step();
        for (int frame = 0; frame < frames && inNormalState(); ++frame)
            game.Step();
        const int score = controller->runData()->score().value();
        if (inNormalState()) controller->EndRun();
        for (int frame = 0; frame < 600 && !popup->traversing(); ++frame)
            game.Step();
        return score;
    }
    // Taps whatever flow is on screen until the popup has closed; then the
    // game-over screen shows.
    void TapThrough() {
        const int shown = screen->timesShown();
        for (int frame = 0; frame < 1200 && popup->isOpen(); ++frame) {
            popup->TapCurrentFlow();
            game.Step();
        }
        EXPECT_FALSE(popup->isOpen());
        for (int frame = 0; frame < 120 && screen->timesShown() == shown; ++frame)
            game.Step();
        EXPECT_EQ(screen->timesShown(), shown + 1) << "the game-over screen follows the popup";
    }

    static int Coins() {
        auto* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*coins);
    }

    StartupHarness game{"celebration"};
    std::shared_ptr<Run::IGameController> controller;
    std::shared_ptr<Onboarding::CelebrationPopup> popup;
    std::shared_ptr<UI::Run::GameOverScreen> screen;
};

TEST_F(CelebrationStartupTest, TheFirstRunShowsItsEntryAndALaterHighScoreComesFirstWithItsFlow) {
    PlayRun(120);
    ASSERT_TRUE(popup->traversing());
    ASSERT_EQ(popup->celebrationFlows().size(), 1u) << "only the first-run entry";
    auto* firstRun = dynamic_cast<Onboarding::FirstRunCelebrationFlow*>(popup->celebrationFlows()[0]);
    ASSERT_NE(firstRun, nullptr);
    ASSERT_NE(firstRun->_headline, nullptr);
    EXPECT_EQ(firstRun->_headline->text(), "Your first run!");
    EXPECT_EQ(firstRun->_tapToContinueText->text(), "Tap to continue");
    EXPECT_NE(firstRun->uiAnimatable(), nullptr) << "the character cheers";
    TapThrough();

    const int score = PlayRun(900);
    ASSERT_GT(score, 0);
    ASSERT_TRUE(popup->traversing());
    EXPECT_TRUE(popup->payload().startHidden) << "a new high score";
    ASSERT_FALSE(popup->celebrationFlows().empty());
    EXPECT_NE(dynamic_cast<Onboarding::HighscoreCelebrationFlow*>(popup->celebrationFlows()[0]), nullptr)
        << "the high score comes first";
    EXPECT_EQ(Service::Get<Persistence::Save::ISaveGame>()->leaderboard().claimedSinglePlayerLeaderboardScore(), score)
        << "submitted as the popup showed";
    EXPECT_TRUE(Service::Get<LiveOps::Progression::ISinglePlayerLeaderboardService>()->isUnlocked());
    TapThrough();
}

// The high score the popup submits as it shows is kept by a process killed
// in the middle of the high-score flow: the claimed score is saved and the
// wallet after the restart is the wallet the flow showed (nothing lost,
// nothing paid again by the leaderboard's start-up). These short runs pass
// no rank (the lowest pays at 250); the rank payout itself is the
// leaderboard's and the flow's own tests'.
TEST_F(CelebrationStartupTest, TheHighScoreSubmittedAsThePopupShowsSurvivesAKillDuringTheFlow) {
    PlayRun(30);
    TapThrough();
    const int claimedBefore =
        Service::Get<Persistence::Save::ISaveGame>()->leaderboard().claimedSinglePlayerLeaderboardScore();
    const int score = PlayRun(2400);
    ASSERT_GT(score, claimedBefore);
    ASSERT_TRUE(popup->traversing());
    ASSERT_NE(dynamic_cast<Onboarding::HighscoreCelebrationFlow*>(popup->celebrationFlows()[0]), nullptr);
    const int paid = Coins();
    game.Step(30);
    EXPECT_EQ(Coins(), paid) << "the flow itself pays nothing more";
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_EQ(Coins(), paid) << "not lost, not paid again";
    EXPECT_EQ(Service::Get<Persistence::Save::ISaveGame>()->leaderboard().claimedSinglePlayerLeaderboardScore(), score);
}

// A run that passes ranks (steered by the autopilot): the ranks' coins are
// paid once as the popup shows, and a process killed during the high-score
// flow has them once after its restart.
TEST_F(CelebrationStartupTest, PassedRanksArePaidOnceAlsoWhenKilledDuringTheFlow) {
    // The first run (short) opens the journey; the pilot's runs are later ones.
    PlayRun(30);
    TapThrough();
    Engine::Random::ResetShared(3);
    Engine::ScriptedInputSource keys(160.0f);
    Engine::InputSystem input(game.runtime->loop(), &keys);
    Engine::SceneObject* pilotObject = game.runtime->scenes().CreateObject("Autopilot");
    auto* pilot = pilotObject->AddComponent<App::States::Autopilot>();
    pilot->seed = 3;
    pilot->steeringInput = &keys;
    pilot->PlayAsSession();
    pilot->playSeconds = 600.0;
    Onboarding::HighscoreCelebrationFlow* flow = nullptr;
    for (int frame = 0; frame < 60 * 60 * 20 && !flow; ++frame) {
        game.Step();
        if (popup->traversing() && !popup->celebrationFlows().empty())
            if (auto* shown = dynamic_cast<Onboarding::HighscoreCelebrationFlow*>(popup->celebrationFlows()[0]);
                shown && !shown->rewardsGained().empty())
                flow = shown;
    }
    ASSERT_NE(flow, nullptr) << "a run passed a rank";
    int ranksCoins = 0;
    for (const auto* rank : flow->rewardsGained())
        ranksCoins += rank->reward.amount();
    EXPECT_GT(ranksCoins, 0);
    const int paid = Coins();
    const int claimed =
        Service::Get<Persistence::Save::ISaveGame>()->leaderboard().claimedSinglePlayerLeaderboardScore();
    game.Step(30);
    EXPECT_EQ(Coins(), paid) << "the flow pays nothing more";
    Engine::SceneObject::Destroy(pilotObject);
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_EQ(Coins(), paid) << "the ranks' coins once after the restart: not lost, not paid again";
    EXPECT_EQ(Service::Get<Persistence::Save::ISaveGame>()->leaderboard().claimedSinglePlayerLeaderboardScore(),
              claimed);
}

// A popup opened with 500 paid coins plays the coins flow from content into
// the status bar: the label shows the wallet before the reward, still while
// the icon flies, then the wallet; the flow pays nothing. Killed during the
// flow, the restarted game shows the wallet amount on a bar that follows
// the wallet again.
TEST_F(CelebrationStartupTest, PaidCoinsCountUpIntoTheStatusBarAndAKillDuringTheFlowLosesNothing) {
    const std::shared_ptr<Economy::LootParameters> coinsRewardAsset =
        Engine::Resources::current().Load<Economy::LootParameters>("Economy/Loot/CoinsReward");
    Economy::LootParameters* coinsReward = coinsRewardAsset.get();
    ASSERT_NE(coinsReward, nullptr);
    auto bar = UI::Core::ViewServices::Get<UI::Menu::StatusBarManager>();
    auto* coins = Service::Get<Economy::CurrencyData>()->coinParameters();
    const auto barCoins = [&] { return bar->GetCurrencyLabel(coins)->label()->text(); };
    const auto shown = [](int amount) { return UI::Menu::StatusLabel::GetCurrencyFormatted(amount); };
    const auto open = [&](int* dismissed) {
        const Economy::Loot reward(coinsReward, 500);
        // Paid and saved first, as every opener of the popup does.
        (void)reward.Payout("Test");
        Service::Get<Persistence::Save::ISaveGame>()->Save();
        auto entry = std::make_shared<Onboarding::PresentationObject>(std::make_shared<const Economy::Loot>(reward));
        popup->Open(*Service::Get<UI::Core::IUISystem>(), {{entry}, false, [dismissed] { ++*dismissed; }});
        for (int frame = 0; frame < 120 && !popup->traversing(); ++frame)
            game.Step();
    };

    int dismissed = 0;
    open(&dismissed);
    const int wallet = Coins();
    ASSERT_TRUE(popup->traversing());
    auto* flow = dynamic_cast<Onboarding::CurrencyCelebrationFlow*>(popup->currentFlow());
    ASSERT_NE(flow, nullptr) << "the coins reward names the coins flow";
    EXPECT_EQ(barCoins(), shown(wallet - 500));
    ASSERT_NE(flow->_movingIcon, nullptr);
    EXPECT_TRUE(game.StepUntil([&] { return flow->_movingIcon->isAnimating(); }, 300)) << "the coins fly";
    EXPECT_EQ(bar->currentStatusBarMode(), UI::Menu::StatusBarMode::PopupWithoutShopButton);
    EXPECT_EQ(barCoins(), shown(wallet - 500)) << "mid-flight";
    EXPECT_TRUE(game.StepUntil([&] { return bar->currentStatusBarMode() == UI::Menu::StatusBarMode::None; }, 600));
    EXPECT_EQ(barCoins(), shown(wallet)) << "counted up to the wallet";
    for (int frame = 0; frame < 120 && popup->isOpen(); ++frame) {
        popup->TapCurrentFlow();
        game.Step();
    }
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(Coins(), wallet) << "the flow pays nothing";

    open(&dismissed);
    const int paid = Coins();
    game.Step(30);
    game.Restart();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_EQ(Coins(), paid) << "paid once, before the popup";
    bar = UI::Core::ViewServices::Get<UI::Menu::StatusBarManager>();
    coins = Service::Get<Economy::CurrencyData>()->coinParameters();
    EXPECT_EQ(barCoins(), shown(paid));
    EXPECT_NE(bar->currentStatusBarMode(), UI::Menu::StatusBarMode::PopupWithoutShopButton);
}

// A robot and robot blueprints paid in the running game celebrate with
// the flows their kinds name: the robot's panel (name, power, tap text)
// until its button, then the blueprints spinning with their subline.
TEST_F(CelebrationStartupTest, APaidRobotAndRobotBlueprintsCelebrateWithTheirOwnFlows) {
    const auto robotAsset = Engine::Resources::current().Load<Economy::LootParameters>("Economy/Loot/RobotBoltReward");
    const auto blueprintAsset =
        Engine::Resources::current().Load<Economy::LootParameters>("Economy/Loot/RobotBlueprintsReward");
    ASSERT_NE(robotAsset, nullptr);
    ASSERT_NE(blueprintAsset, nullptr);
    const Economy::Loot robot(robotAsset.get(), 1);
    const Economy::Loot blueprints(blueprintAsset.get(), 5);
    std::vector<std::shared_ptr<Onboarding::PresentationObject>> entries;
    for (const Economy::Loot* reward : {&robot, &blueprints}) {
        std::optional<Economy::Loot> paid = reward->Payout("Test");
        ASSERT_TRUE(paid.has_value());
        entries.push_back(
            std::make_shared<Onboarding::PresentationObject>(std::make_shared<const Economy::Loot>(*paid)));
    }
    int dismissed = 0;
    popup->Open(*Service::Get<UI::Core::IUISystem>(), {entries, false, [&dismissed] { ++dismissed; }});
    ASSERT_TRUE(game.StepUntil([&] { return popup->traversing(); }, 120));

    auto* robotFlow = dynamic_cast<UI::Presentation::RobotCelebrationFlow*>(popup->currentFlow());
    ASSERT_NE(robotFlow, nullptr) << "the robot reward names the robot flow";
    const auto* kind = dynamic_cast<const Economy::RobotLootParameters*>(robotAsset.get());
    Crew::IRobotData& bolt = Service::Get<Crew::IRobotService>()->GetRobot(kind->robotType()->id());
    EXPECT_EQ(robotFlow->_robotNameLabel->text(), bolt.displayName());
    EXPECT_EQ(robotFlow->_powerLabel->text(), std::to_string(bolt.missionPowerProvided()));
    EXPECT_EQ(robotFlow->_tapToContinueLabel->text(), "Tap to continue");
    game.Step(30);
    EXPECT_EQ(popup->currentFlow(), robotFlow) << "held until its button";
    robotFlow->_tapToContinueButton->Click();
    ASSERT_TRUE(game.StepUntil(
        [&] { return dynamic_cast<Onboarding::RobotBlueprintCelebrationFlow*>(popup->currentFlow()) != nullptr; },
        240));
    auto* blueprintFlow = dynamic_cast<Onboarding::RobotBlueprintCelebrationFlow*>(popup->currentFlow());
    EXPECT_EQ(blueprintFlow->_sublineLocalization.textLabel->text(), "Level up your robots with them");
    for (int frame = 0; frame < 600 && popup->isOpen(); ++frame) {
        popup->TapCurrentFlow();
        game.Step();
    }
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(dismissed, 1);
}

// The in-app flow (the key packs' forced flow) shows the purchased
// catalogue item's model when the payout names the item (none when it has
// none), else the payload's override model, else the reward kind's own.
TEST_F(CelebrationStartupTest, TheInAppFlowShowsTheCatalogueItemsModelElseTheOverrideElseTheKindsOwn) {
    Engine::SceneObject* flowTemplate =
        Engine::Resources::current().LoadTemplate("Onboarding/Celebrations/InAppKeysCelebrationFlow");
    ASSERT_NE(flowTemplate, nullptr);
    auto* inApp = flowTemplate->GetComponent<Onboarding::InAppCelebrationFlow>();
    ASSERT_NE(inApp, nullptr);
    const auto keysReward = Engine::Resources::current().Load<Economy::LootParameters>("Economy/Loot/KeysReward");
    Engine::SceneObject* itemModel = Engine::SceneManager::active()->CreateTemplate("ItemModel");
    Engine::SceneObject* overrideModel = Engine::SceneManager::active()->CreateTemplate("OverrideModel");
    Shop::Services::InAppItem withModel;
    withModel.productId = "test.keys.model";
    withModel.itemCelebrationModel.modelTemplate = itemModel;
    Shop::Services::InAppItem withoutModel;
    withoutModel.productId = "test.keys.plain";
    struct Row {
        const char* name;
        const Shop::Services::InAppItem* item;
        bool payloadOverride;
        Engine::SceneObject* shown; // null: the kind's own
    };
    for (const Row& row :
         {Row{"item with a model", &withModel, true, itemModel},
          Row{"item without a model", &withoutModel, true, nullptr},
          Row{"override model", nullptr, true, overrideModel}, Row{"nothing named", nullptr, false, nullptr}}) {
        SCOPED_TRACE(row.name);
        Onboarding::CelebrationPopup::Payload payload{{std::make_shared<Onboarding::PresentationObject>(
                                                          std::make_shared<const Economy::Loot>(keysReward.get(), 20))},
                                                      false};
        payload.forceFlow = inApp;
        payload.inAppPayout = row.item;
        if (row.payloadOverride)
            payload.overrideCelebrationModel = UI::Presentation::TemplateTransformSetup{overrideModel, {}};
        popup->Open(*Service::Get<UI::Core::IUISystem>(), payload);
        ASSERT_TRUE(game.StepUntil([&] { return popup->traversing(); }, 120));
        auto* flow = dynamic_cast<Onboarding::InAppCelebrationFlow*>(popup->currentFlow());
        ASSERT_NE(flow, nullptr);
        const UI::Presentation::TemplateTransformSetup* model = flow->overrideRenderObject();
        EXPECT_EQ(model ? model->modelTemplate : nullptr, row.shown);
        for (int frame = 0; frame < 600 && popup->isOpen(); ++frame) {
            popup->TapCurrentFlow();
            game.Step();
        }
        EXPECT_FALSE(popup->isOpen());
    }
}

// The reveals as the content names them by reward kind: the season's
// energy capacity (the maximum before and after, read from the running
// energy service), the season's XP multiplier ("%" after the amount) and
// bonus XP, and a journey area unlock with its name and unlock-type line;
// each plays to its end on taps and closes the popup.
TEST_F(CelebrationStartupTest, TheRevealsNamedByTheirRewardKindsShowTheirTextsAndEndOnATap) {
    auto energy = Service::Get<Economy::IEnergyService>();
    const int maximum = energy->maxEnergyAmount();
    struct Row {
        const char* kind;
        int amount;
        std::string headline;
        std::string flavor;
    };
    for (const Row& row : {
             Row{"Economy/Loot/SeasonEnergyCapacity", 5, "More energy",
                 "Your energy capacity grows from " + std::to_string(maximum - 5) + " to " + std::to_string(maximum)},
             Row{"Economy/Loot/SeasonXpMultiplier", 50, "XP multiplier", "You earn 50% more XP"},
             Row{"Economy/Loot/DailyGoalsSeasonXp", 100, "Bonus XP", "Extra XP for your season pass"},
             Row{"Economy/Loot/MainZones", 1, "Downtown", ""},
         }) {
        SCOPED_TRACE(row.kind);
        const auto kind = Engine::Resources::current().Load<Economy::LootParameters>(row.kind);
        ASSERT_NE(kind, nullptr);
        int dismissed = 0;
        Onboarding::CelebrationPopup::Payload payload{
            {std::make_shared<Onboarding::PresentationObject>(
                std::make_shared<const Economy::Loot>(kind.get(), row.amount))},
            false,
            [&dismissed] { ++dismissed; }};
        popup->Open(*Service::Get<UI::Core::IUISystem>(), payload);
        ASSERT_TRUE(game.StepUntil([&] { return popup->traversing(); }, 120));
        auto* flow = dynamic_cast<Onboarding::RevealCelebrationFlowBase*>(popup->currentFlow());
        ASSERT_NE(flow, nullptr) << "the kind names a reveal";
        EXPECT_EQ(flow->_headlineText->text(), row.headline);
        if (!row.flavor.empty()) EXPECT_EQ(flow->_flavorText->text(), row.flavor);
        if (auto* journey = dynamic_cast<Onboarding::PlayersJourneyUnlockCelebrationFlow*>(flow))
            EXPECT_EQ(journey->_unlockTypeText.textLabel->text(), "Unlocked on your journey");
        for (int frame = 0; frame < 600 && popup->isOpen(); ++frame) {
            popup->TapCurrentFlow();
            game.Step();
        }
        EXPECT_FALSE(popup->isOpen());
        EXPECT_EQ(dismissed, 1);
    }
}

} // namespace
} // namespace Vellgate::Tests
