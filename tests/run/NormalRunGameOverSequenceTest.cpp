// The normal run's payout: first run against later runs, highscore
// celebrations with pre-run amounts, bonus coins rounded halves to even,
// the vault room's tutorial vault, the tutorial run and the journey's
// review condition.

#include "run/NormalRunGameOverSequence.h"

#include "../crew/CrewStandIn.h"
#include "BonusEffectSizes.h"
#include "FakeUISystem.h"
#include "FinishedRun.h"
#include "JourneyStandIn.h"
#include "MemorySaveGame.h"
#include "ReviewCondition.h"
#include "analytics/FeatureUnlockAnalytics.h"
#include "analytics/SoftCurrencyAnalytics.h"
#include "crew/CharacterDataService.h"
#include "crew/CoinMultiplierBonusEffect.h"
#include "crew/IBonusEffectService.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/HammerParameters.h"
#include "economy/HighscoreLoot.h"
#include "economy/KeyParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/UnlockCharacterLootParameters.h"
#include "economy/UnlockService.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/Wallet.h"
#include "hideout/upgrades/IVaultRoom.h"
#include "hideout/upgrades/IVaultService.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/services/progression/SinglePlayerLeaderboardEntry.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "online/IDateTimeProvider.h"
#include "online/IReviewAppService.h"
#include "persistence/save/ChangeableUnlocksData.h"
#include "persistence/save/Inventory.h"
#include "persistence/save/SaveTime.h"
#include "run/GameMode.h"
#include "run/IRun.h"
#include "run/NormalRunPayload.h"
#include "run/RunData.h"
#include "run/level/GameData.h"
#include "run/level/Level.h"
#include "run/level/TutorialLevel.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ViewServices.h"
#include "ui/run/GameOverScreen.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using Onboarding::HighscorePresentationObject;

// A clock that stands still, so that whatever reads the time through SaveTime gets the same moment
// on each test run.
class FixedTime final : public Online::IDateTimeProvider {
public:
    Engine::DateTime utcNow() const override {
        return Engine::DateTime(2024, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc);
    }
};

// A board that stays locked: Unlock and setIsNewlyUnlocked do nothing, and there are no entries or
// goals. Its use is the submitted list, which shows whether and with what score a payout called
// it.
class Leaderboard final : public LiveOps::Progression::ISinglePlayerLeaderboardService {
public:
    using Entry = LiveOps::Progression::SinglePlayerLeaderboardEntry;
    int currentHighscore() const override { return 0; }
    const Entry* nextGoal() const override { return nullptr; }
    const Entry* lastCompletedGoal() const override { return nullptr; }
    // The caller's list is emptied even though no reward is given, so entries from an earlier use
    // cannot pass as rewards of this score. Returning false reports that nothing was gained.
    bool TrySubmitScore(int newScore, std::vector<const Entry*>& rewards) override {
        rewards.clear();
        submitted.push_back(newScore);
        return false;
    }
    const std::vector<Entry>& leaderboard() const override { return _entries; }
    bool IsGoalGained(const Entry&) const override { return false; }
    bool isNewlyUnlocked() const override { return false; }
    void setIsNewlyUnlocked(bool) override {}
    bool isUnlocked() const override { return false; }
    void Unlock() override {}
    const Entry* GetNextGoalFromScore(int) const override { return nullptr; }
    float timeBeforeShowingNextGoalUI() const override { return 20.0f; }
    std::vector<int> submitted;

private:
    std::vector<Entry> _entries;
};

using Journey = JourneyStandIn;

// Records each added vault with its source in place of storing it anywhere. The events exist only
// to satisfy the interface; adding a vault raises neither.
class Vaults final : public Hideout::Upgrades::IVaultService {
public:
    void AddVault(Hideout::Upgrades::VaultType type, std::string_view source) override {
        // The source arrives as a string_view, which may not outlive the call, so a string copy is
        // kept.
        added.emplace_back(type, std::string(source));
    }
    Engine::EventView<> onActivatedVault() override { return _activated.view(); }
    Engine::EventView<> onOpenedVault() override { return _opened.view(); }
    Engine::Event<> _activated;
    Engine::Event<> _opened;
    std::vector<std::pair<Hideout::Upgrades::VaultType, std::string>> added;
};

// Locked unless a test sets the flag, and without a milestone loot table.
class Room final : public Hideout::Upgrades::IVaultRoom {
public:
    bool isUnlocked() const override { return unlocked; }
    Economy::BudgetedLootTable* milestoneRewardLootTable() const override { return nullptr; }
    bool unlocked = false;
};

// The reward that opens the players' journey.
class JourneyUnlockKind final : public Economy::UnlockableLootParameters {
public:
    Economy::IUnlock* unlockable() const override { return target; }
    // Not owned. The fixture points it at its own journeyUnlock, so paying out this reward unlocks
    // that asset.
    Economy::IUnlock* target = nullptr;
};

// The smallest mode that can be created: it passes null for all four base arguments and reports
// the normal run's area, with no ingame screen.
class Mode final : public Run::GameMode {
public:
    Mode() : GameMode(nullptr, nullptr, nullptr, nullptr) {}
    UI::Run::IngameScreenBase* ingameScreen() const override { return nullptr; }
    bool canRevive() const override { return true; }
    std::string analyticsAppendString() const override { return ""; }
    Run::GameModeAreas area() const override { return Run::GameModeAreas::NormalRun; }
};

class NormalRunGameOverSequenceTest : public ::testing::Test {
protected:
    // The order matters at the end: kinds, keys and payload are filled in first, then the sequence
    // is built from them. The static providers installed at the top return the fixture's own
    // objects, so code that reaches for a service through a type meets the same instances as the
    // sequence does.
    NormalRunGameOverSequenceTest() {
        Persistence::Save::SaveTime::InitializeType([] { return std::make_shared<FixedTime>(); });
        Economy::UnlockAsset::InitializeType([this] { return unlocks; });
        Economy::UnlockableLootParameters::InitializeType(
            [this] { return unlocks; }, [] { return std::make_shared<Analytics::FeatureUnlockAnalytics>(); });
        Onboarding::OnboardingSaveKey::InitializeType([this] { return save; });
        // The game-over screen shows itself through the UI the views reach.
        UI::Core::ViewServices::SetSource([this](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
            // The UI system alone: a view asking for another service (the status bar) finds none.
            auto& types = Engine::TypeRegistry::Default();
            // Types are compared by address, which relies on the registry returning the same
            // TypeInfo for a type each time. The pointer is cast to exactly the interface asked
            // for before it becomes a void pointer, because the receiver can only cast it back to
            // that type, and a base class may sit at another address within the object.
            if (&type == &types.Get<UI::Core::IUISystemInternal>())
                return std::static_pointer_cast<UI::Core::IUISystemInternal>(ui);
            if (&type == &types.Get<UI::Core::IUISystem>()) return std::static_pointer_cast<UI::Core::IUISystem>(ui);
            return nullptr;
        });
        coinKind.setName("Coins");
        keyKind.setName("Keys");
        hammerKind.setName("Hammers");
        // These are plain pointers to fixture members. The same coinKind is later used to add
        // coins to a run and to read the wallet, so earned and paid coins meet under one kind.
        currencies->_coinParameters = &coinKind;
        currencies->_keyParameters = &keyKind;
        currencies->_hammerParameters = &hammerKind;
        journeyUnlock._unlockKey = "PlayersJourney";
        journeyUnlockKind.target = &journeyUnlock;
        firstRunKind.setName("FirstRun");
        vaultRoomKind.setName("VaultRoomUnlock");
        hideoutKey.setName("HideoutOnboarding");
        tokenKey.setName("FirstToken");
        payload->_highscoreLoot = &highscoreKind;
        payload->_playersJourneyUnlock = &journeyUnlock;
        payload->_playersJourneyUnlockLoot = Economy::Loot(&journeyUnlockKind, 1);
        payload->_firstRunCelebrationLoot = Economy::Loot(&firstRunKind, 1);
        payload->_vaultRoomUnlockLoot = Economy::Loot(&vaultRoomKind, 1);
        payload->_hideoutOnboardingSaveKey = &hideoutKey;
        payload->_characterTokenOnboardingSaveKey = &tokenKey;
        // Keeps the popup open until Shown dismisses it, so a test can look at the state between
        // the celebration and the game-over screen.
        popup->dismissAutomatically = false;

        Run::NormalRunGameOverSequence::Parts parts;
        parts.ui = ui;
        parts.celebrationPopup = popup;
        parts.gameOverScreen = screen;
        parts.normalRunPayload = payload;
        parts.currencyData = currencies;
        parts.vaultService = vaults;
        parts.vaultRoom = room;
        parts.characterDataService = characters;
        parts.wallet = wallet;
        parts.playersJourneyService = journey;
        parts.singlePlayerLeaderboardService = leaderboard;
        parts.reviewAppService = review;
        parts.bonusEffectService = effects;
        parts.saveGame = save;
        sequence = std::make_shared<Run::NormalRunGameOverSequence>(parts);
    }
    // Four of the five providers hold a pointer to this fixture. Left installed, they would point
    // at a destroyed object in the next test that uses these types, so each InitializeType or
    // SetSource in the constructor needs its reset here.
    ~NormalRunGameOverSequenceTest() override {
        Persistence::Save::SaveTime::ResetTypeForTests();
        Economy::UnlockAsset::ResetTypeForTests();
        Economy::UnlockableLootParameters::ResetTypeForTests();
        Onboarding::OnboardingSaveKey::ResetTypeForTests();
        UI::Core::ViewServices::ResetForTests();
    }

    // A finished run of 300 m (score 105 at multiplier 1) with these coins.
    FinishedRun& Finish(int coins, bool tutorial = false) {
        run.mode = &mode;
        run.levelPart =
            tutorial ? std::make_shared<Run::Level::TutorialLevel>() : std::make_shared<Run::Level::Level>();
        run.data = std::make_shared<Run::RunData>(nullptr, nullptr, gameData, nullptr, characters, save, nullptr,
                                                  nullptr, effects);
        // Comes before the setters below, so that nothing done at the start of a run can touch the
        // multiplier, distance or coins that the test gives it.
        run.data->OnNewRun();
        run.data->SetBaseScoreMultiplier(1.0f);
        // The distance here is not in metres: 900 is counted as 300 m, the value the tutorial
        // run's statistics expect.
        run.data->SetTotalDistanceRun(900.0f);
        if (coins > 0) run.data->AddCurrency(coinKind, coins);
        return run;
    }
    // Builds a new run and pays it at once. A test that has to add a vault or a coin bag calls
    // Finish and HandleGameOver itself, since a call to Pay would replace the prepared data.
    void Pay(int coins, bool tutorial = false) { sequence->HandleGameOver(Finish(coins, tutorial)); }
    // Dismissing the popup is what lets the sequence go on to the screen, so this call changes
    // state as well as reading it. Use it once per payout, after checking anything that must hold
    // while the celebration is still open.
    const UI::Run::GameOverScreen::Payload& Shown() {
        if (popup->isOpen()) popup->Dismiss();
        EXPECT_TRUE(screen->lastPayload() != nullptr);
        return *screen->lastPayload();
    }
    int Coins() { return wallet->GetCurrencyAmount(coinKind); }

    std::shared_ptr<MemorySaveGame> save = std::make_shared<MemorySaveGame>();
    std::shared_ptr<::RunTest::FakeUISystem> ui = std::make_shared<::RunTest::FakeUISystem>();
    std::shared_ptr<Onboarding::CelebrationPopup> popup = std::make_shared<Onboarding::CelebrationPopup>();
    std::shared_ptr<UI::Run::GameOverScreen> screen = std::make_shared<UI::Run::GameOverScreen>();
    std::shared_ptr<Run::NormalRunPayload> payload = std::make_shared<Run::NormalRunPayload>();
    std::shared_ptr<Economy::CurrencyData> currencies = std::make_shared<Economy::CurrencyData>();
    std::shared_ptr<Vaults> vaults = std::make_shared<Vaults>();
    std::shared_ptr<Room> room = std::make_shared<Room>();
    // The runner, locked and selected.
    Tests::CrewStandIn crew;
    // Adds the runner while the members are being initialized. It has to stay between crew, which
    // it uses, and characters, whose initializer looks the runner up by this id.
    Crew::CharacterParameters& runnerParameters = crew.Add("runner");
    // The lambda runs during member initialization, so the selection is already made when the
    // constructor body passes the service to the sequence.
    std::shared_ptr<Crew::CharacterDataService> characters = [this] {
        auto service = crew.Service();
        service->Select(service->Get("runner"));
        return service;
    }();
    // Unlocks and wallet are built on the same save game as the sequence, so save has to be
    // declared before them.
    std::shared_ptr<Economy::UnlockService> unlocks = std::make_shared<Economy::UnlockService>(save);
    std::shared_ptr<Economy::Wallet> wallet =
        std::make_shared<Economy::Wallet>(save, std::make_shared<Analytics::SoftCurrencyAnalytics>());
    std::shared_ptr<Journey> journey = std::make_shared<Journey>();
    std::shared_ptr<Leaderboard> leaderboard = std::make_shared<Leaderboard>();
    std::shared_ptr<ReviewCondition> review = std::make_shared<ReviewCondition>();
    TestSupport::BonusEffectSizes bonus;
    // The service belongs to bonus, so a size set there by a test also reaches the sequence that
    // was built earlier.
    std::shared_ptr<Crew::IBonusEffectService> effects = bonus.service;
    std::shared_ptr<Run::Level::GameData> gameData = std::make_shared<Run::Level::GameData>();
    std::shared_ptr<Run::NormalRunGameOverSequence> sequence;
    Economy::CoinParameters coinKind;
    Economy::KeyParameters keyKind;
    Economy::HammerParameters hammerKind;
    Economy::HighscoreLoot highscoreKind;
    Economy::UnlockAsset journeyUnlock;
    JourneyUnlockKind journeyUnlockKind;
    Economy::LootParameters firstRunKind;
    Economy::LootParameters vaultRoomKind;
    Onboarding::OnboardingSaveKey hideoutKey;
    Onboarding::OnboardingSaveKey tokenKey;
    Mode mode;
    FinishedRun run;
};

// The journey is still locked, which marks this as the first run. The score of 105 also beats a
// record of 0, yet the popup holds only the first-run reward; the highscore shows solely in
// startHidden.
TEST_F(NormalRunGameOverSequenceTest, TheFirstRunOpensTheJourneyAndCelebratesItselfEvenWithAHighscore) {
    Pay(7);
    ASSERT_TRUE(popup->isOpen());
    ASSERT_EQ(popup->shown().size(), 1u);
    const auto& celebrated = popup->shown()[0];
    ASSERT_EQ(celebrated.loot.size(), 1u);
    EXPECT_EQ(celebrated.loot[0]->reward->parameters(), &firstRunKind);
    EXPECT_TRUE(celebrated.startHidden);            // the run set the first highscore
    EXPECT_FALSE(screen->lastPayload() != nullptr); // the screen follows the celebration
    const auto& shown = Shown();
    // Pay was called without the tutorial flag, so the value comes from the first run and not from
    // the level.
    EXPECT_TRUE(shown.isTutorialRun);
    EXPECT_EQ(shown.score, 105);
    EXPECT_EQ(leaderboard->submitted, std::vector<int>{105});
    EXPECT_TRUE(journeyUnlock.isUnlocked());
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(save->stats().lastPaidRunId(), "run-1"); // beside the wallet, in the user data
}

TEST_F(NormalRunGameOverSequenceTest, ALaterHighscoreIsCelebratedFirstWithThePreRunWallet) {
    // With the journey already open, the sequence treats this as a later run. The other tests
    // below start the same way.
    unlocks->Unlock(journeyUnlock);
    wallet->Earn("Test", {Economy::CurrencyItem(&coinKind, 40), Economy::CurrencyItem(&keyKind, 3)});
    characters->GetSelected(); // the runner's record starts at 0: 105 beats it
    hideoutKey.setCompleted(true);
    // Finish returns the run member, so the vault lands in the very data that HandleGameOver(run)
    // pays out on the next line.
    Finish(10).data->PickedUpVault(Hideout::Upgrades::VaultType::Tier2);
    sequence->HandleGameOver(run);
    ASSERT_EQ(popup->shown().size(), 1u);
    const auto& celebrated = popup->shown()[0];
    EXPECT_TRUE(celebrated.startHidden);
    ASSERT_EQ(celebrated.loot.size(), 2u);
    auto* highscore = dynamic_cast<HighscorePresentationObject*>(celebrated.loot[0].get());
    ASSERT_NE(highscore, nullptr);
    EXPECT_EQ(highscore->reward->parameters(), &highscoreKind);
    EXPECT_EQ(highscore->reward->amount(), 105);
    // The wallet held 40 before the payout and holds 50 after it. Seeing 40 here shows that the
    // amounts were read before the run's 10 coins were paid; reading them later would show the new
    // total in the celebration.
    EXPECT_EQ(highscore->coinsBeforeRun, 40);
    EXPECT_EQ(highscore->keysBeforeRun, 3);
    EXPECT_EQ(celebrated.loot[1]->reward->parameters(), &vaultRoomKind);
    const auto& shown = Shown();
    // The completed hideout key together with a vault picked up in the run gives the tutorial
    // vault and the vault room reward, while the room itself is still locked.
    EXPECT_TRUE(shown.isTutorialVault);
    EXPECT_TRUE(shown.didGetVault);
    EXPECT_FALSE(shown.isTutorialRun);
    ASSERT_EQ(vaults->added.size(), 1u); // the vault itself is still added
    EXPECT_EQ(vaults->added[0].second, "Run");
    EXPECT_TRUE(leaderboard->submitted.empty());
    EXPECT_EQ(Coins(), 50);
}

TEST_F(NormalRunGameOverSequenceTest, ACharacterUnlockWaitingIsCelebratedOnceAfterTheHighscore) {
    unlocks->Unlock(journeyUnlock);
    Economy::UnlockCharacterLootParameters characterKind;
    // The reward is a local, and the parameters keep only its address, so it must live until the
    // last payout of this test.
    runnerParameters._characterLootParameter = &characterKind;
    Crew::CharacterData& runner = characters->GetSelected();
    runner.Unlock();
    // Checks the starting point. Without a pending unlock the character reward below could be
    // missing for the wrong reason.
    ASSERT_EQ(runner.unlockCelebrationState(), Crew::UnlockCelebrationState::Pending);
    hideoutKey.setCompleted(true);
    Finish(0).data->PickedUpVault(Hideout::Upgrades::VaultType::Tier1);
    sequence->HandleGameOver(run);
    ASSERT_EQ(popup->shown().size(), 1u);
    const auto& loot = popup->shown()[0].loot;
    // The order is fixed: highscore, then character, then vault room. The tests read the entries
    // by index, so a new celebration placed between them shifts these checks.
    ASSERT_EQ(loot.size(), 3u);
    EXPECT_NE(dynamic_cast<HighscorePresentationObject*>(loot[0].get()), nullptr);
    EXPECT_EQ(loot[1]->reward->parameters(), &characterKind);
    EXPECT_EQ(loot[1]->reward->amount(), 1);
    EXPECT_EQ(loot[2]->reward->parameters(), &vaultRoomKind);
    EXPECT_EQ(runner.unlockCelebrationState(), Crew::UnlockCelebrationState::Completed);
    // Called only to dismiss the popup, so that the next payout starts with no celebration open.
    Shown();

    // The record is 105 now and this run scores 105 again, so an equal score is no highscore. The
    // character's state is Completed and the new run has no vault, so nothing is left to
    // celebrate.
    Pay(0); // no highscore, nothing waiting: no celebration
    EXPECT_EQ(popup->shown().size(), 1u);
}

TEST_F(NormalRunGameOverSequenceTest, BonusCoinsRoundHalvesToEven) {
    unlocks->Unlock(journeyUnlock);
    bonus.Set<Crew::CoinMultiplierBonusEffect>(0.25f);
    struct Case {
        int coins, bonus;
    };
    // A quarter of 10 is 2.5 and rounds down to 2, while a quarter of 14 is 3.5 and rounds up to
    // 4. Rounding halves up would give 3 for the first, and cutting off would give 3 for the
    // second, so the pair rules out both.
    for (Case c : {Case{10, 2}, Case{14, 4}, Case{0, 0}}) {
        const int before = Coins();
        Pay(c.coins);
        const auto& shown = Shown();
        EXPECT_EQ(shown.bonusCoins, c.bonus) << c.coins;
        EXPECT_EQ(shown.coinsEarned, c.coins + c.bonus) << c.coins;
        // The wallet keeps its coins from one case to the next, so the difference is compared: 12,
        // 18 and 0.
        EXPECT_EQ(Coins() - before, c.coins + c.bonus) << c.coins;
    }
}

TEST_F(NormalRunGameOverSequenceTest, ATutorialRunIsCountedButNeverAHighscore) {
    unlocks->Unlock(journeyUnlock);
    // The same distance scores 105 in a normal level and would beat the empty record, so only the
    // tutorial level keeps the highscore at 0. Run and metres are still counted.
    Pay(0, true);
    EXPECT_TRUE(popup->shown().empty());
    EXPECT_TRUE(screen->lastPayload() != nullptr); // no celebration: the screen at once
    const auto& stats = save->stats().characterStats()["runner"];
    EXPECT_EQ(stats.runs, 1);
    EXPECT_EQ(stats.totalMetersRun, 300);
    EXPECT_EQ(stats.highscore, 0);
}

// Two payouts differ only in the rewards the journey reports. The first has none that ends a
// chapter and must leave the condition alone; the second adds one that does.
TEST_F(NormalRunGameOverSequenceTest, AChaptersLastJourneyRewardSetsTheReviewCondition) {
    unlocks->Unlock(journeyUnlock);
    journey->total = 50;
    LiveOps::Progression::PlayersJourneyLoot first, last;
    first._id = "a";
    last._id = "b";
    last._isLastRewardInChapter = true;
    journey->reached = {first};
    Pay(0);
    // Checked before Shown, because the decision belongs to the payout and not to the screen that
    // follows.
    EXPECT_FALSE(review->showReviewAppPopupConditionTriggered());
    EXPECT_EQ(Shown().playersJourneyProgressBefore, 50u);
    journey->reached = {first, last};
    Pay(0);
    EXPECT_TRUE(review->showReviewAppPopupConditionTriggered());
    EXPECT_EQ(journey->paid, (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(Shown().playersJourneyLoot.size(), 2u);
}

TEST_F(NormalRunGameOverSequenceTest, BagCoinsTheHudHasNotPaidArePaidOnceAtGameOver) {
    unlocks->Unlock(journeyUnlock);
    Economy::CoinBagParameters bag;
    // Nothing, part and all of the bag's 20 coins are paid before the run ends. With 8, the payout
    // still has 12 to add to the 10 normal coins, and the total must be 30 each time.
    for (int hudPaid : {0, 8, 20}) {
        SCOPED_TRACE(hudPaid);
        // Read before the bag is touched, so the difference covers both the HUD's share and the
        // game-over payment, and a coin paid twice or lost would show.
        const int before = Coins();
        FinishedRun& finished = Finish(10);
        finished.data->AddCurrency(bag, 20);
        finished.data->PayOutPendingCoinBagCoins(hudPaid);
        sequence->HandleGameOver(finished);
        EXPECT_EQ(Shown().coinsEarned, 30);
        EXPECT_EQ(Coins() - before, 30);
        // Nothing may stay pending after the payout, or those coins could be paid again.
        EXPECT_EQ(finished.data->pendingCoinBagCoins(), 0);
    }
}

} // namespace
} // namespace Vellgate::Tests
