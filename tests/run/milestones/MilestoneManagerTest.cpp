// The distance milestones: positions and passing, chunk placement, rewards
// decided ahead (tutorial, vault room with once-per-run entries, basic),
// the in-run currency payout with the coin multiplier and bonus, the resume
// record and the start of each run.
#include "../../level/generation/ConsoleErrors.h"
#include "../FakeLevel.h"
#include "../MemorySaveGame.h"
#include "../RunPowerups.h"
#include "crew/BonusEffectService.h"
#include "crew/CharacterDataService.h"
#include "crew/CoinBagMultiplierBonusEffect.h"
#include "crew/MilestoneVaultUpgradeBonusEffect.h"
#include "economy/BudgetedLootTable.h"
#include "economy/CoinParameters.h"
#include "economy/InRunCurrencyLootParameters.h"
#include "economy/VaultInRunLootParameters.h"
#include "engine/base/Random.h"
#include "engine/runtime/Runtime.h"
#include "hideout/upgrades/IVaultParameterProvider.h"
#include "hideout/upgrades/VaultRoom.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "level/IMilestoneManager.h"
#include "persistence/save/MilestoneCollection.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "persistence/save/StatsCollection.h"
#include "run/RunData.h"
#include "run/level/GameData.h"
#include "../level/NoRun.h"
#include "run/milestones/MilestoneData.h"
#include "run/milestones/MilestoneManager.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/run/IngamePayoutFeedback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate;
using Run::Milestones::MilestoneData;
using Run::Milestones::MilestoneManager;
using Hideout::Upgrades::VaultType;

class Ui final : public UI::Core::IUISystem {
public:
    UI::Core::View* currentScreen() const override { return nullptr; }
    void HideCurrentScreen() override {}
    void KillIngameFeedback() override {}
    UI::Core::InGameFeedbackResources& ingameFeedbacks() override { return feedbacks; }
    Engine::EventView<UI::Core::View*> screenChanged() override { return _view.view(); }
    Engine::EventView<UI::Core::View*> popupShown() override { return _view.view(); }
    Engine::EventView<> lastPopupClosed() override { return _plain.view(); }
    Engine::EventView<UI::Core::View*> popupClosed() override { return _view.view(); }
    void ShowPopup(UI::Core::View&) override {}
    void CloseCurrentPopup() override {}
    bool IsPopupActive() const override { return false; }
    void SetLayerCamerasActive(bool) override {}
    UI::Core::InGameFeedbackResources feedbacks;

private:
    Engine::Event<UI::Core::View*> _view;
    Engine::Event<> _plain;
};

class Room final : public Hideout::Upgrades::VaultRoom {
public:
    bool isUnlocked() const override { return unlocked; }
    Economy::BudgetedLootTable* milestoneRewardLootTable() const override { return table; }
    bool unlocked = false;
    Economy::BudgetedLootTable* table = nullptr;
};

class Vaults final : public Hideout::Upgrades::IVaultParameterProvider {
public:
    const Hideout::Upgrades::VaultParameters* GetVaultParameters(VaultType type) const override {
        for (const auto& p : parameters)
            if (p.vaultType == type) return &p;
        return nullptr;
    }
    std::vector<Hideout::Upgrades::VaultParameters> parameters;
};

class PayoutLevel final : public RunTest::FakeLevel {
public:
    using FakeLevel::FakeLevel;
    void OnInRunLootPayout(Economy::CurrencyParameters& currency, int amount) override {
        paid.emplace_back(&currency, amount);
    }
    std::vector<std::pair<Economy::CurrencyParameters*, int>> paid;
};

class TestRun final : public RunnerTest::NoRun {
public:
    Run::Level::ILevel* level() const override { return levelPtr; }
    Run::IRunData* runData() const override { return data.get(); }
    const Persistence::Save::ResumeRunSaveData* resumeRunData() const override { return resume; }
    std::shared_ptr<Run::RunData> data;
    Run::Level::ILevel* levelPtr = nullptr;
    const Persistence::Save::ResumeRunSaveData* resume = nullptr;
};

template <class T>
T Named(const std::string& name) {
    T parameters;
    parameters.setName(name);
    return parameters;
}

class MilestoneManagerTest : public ::testing::Test {
protected:
    MilestoneManagerTest() {
        Engine::Random::ResetShared(7);
        Persistence::Save::ResumeRunSaveData::InitializeType(
            [] { return std::vector<Level::LevelWorld>{Level::LevelWorld::Main}; }, "1.2.3");
        basicTable._entries = {Economy::BudgetedLootTableEntry(&basicCoins, 10.0f, 1.0f, 0.0f, nullptr)};
        data->_basicMilestoneLootTable = &basicTable;
        basicCoins._currencyType = &coin;
        handler = RunTest::HandlerInARun({.coinMultiplier = coinMultiplier});
    }

    ~MilestoneManagerTest() override { Persistence::Save::ResumeRunSaveData::ResetTypeForTests(); }

    MilestoneManager& Make() {
        manager = std::make_unique<MilestoneManager>(ui, data, std::shared_ptr<Interactables::PowerupHandler>(
                                                                   handler.get(), [](auto*) {}),
                                                     room, save, characters, bonus, vaults);
        return *manager;
    }
    std::unique_ptr<TestRun> NewRun(const Persistence::Save::ResumeRunSaveData* resume = nullptr) {
        auto run = std::make_unique<TestRun>();
        run->data = std::make_shared<Run::RunData>(nullptr, nullptr, gameData, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr);
        run->levelPtr = &level;
        run->resume = resume;
        return run;
    }
    // Sets the run distance (whole distance units).
    static void DistanceTo(TestRun& run, int distance) { run.data->SetTotalDistanceRun(3.0f * distance); }
    std::vector<int> Reached() {
        std::vector<int> distances;
        for (const auto& args : reached) distances.push_back(args.distance);
        return distances;
    }
    void Listen() {
        subscription = manager->milestoneReached().Subscribe(
            [this](const Level::MilestoneReachedEventArgs& args) { reached.push_back(args); });
    }
    std::deque<UI::Run::IngamePayoutFeedback::IngamePayoutFeedbackPayload> Queued() {
        return ui->feedbacks.payoutFeedbackTemplate().queued();
    }

    Engine::Runtime runtime;
    std::shared_ptr<Run::Level::GameData> gameData = std::make_shared<Run::Level::GameData>();
    Economy::CoinParameters coin;
    Economy::InRunCurrencyLootParameters basicCoins = Named<Economy::InRunCurrencyLootParameters>("BasicCoins");
    Economy::BudgetedLootTable basicTable;
    std::shared_ptr<MilestoneData> data = std::make_shared<MilestoneData>();
    std::shared_ptr<Ui> ui = std::make_shared<Ui>();
    std::shared_ptr<Room> room = std::make_shared<Room>();
    std::shared_ptr<Vaults> vaults = std::make_shared<Vaults>();
    std::shared_ptr<Vellgate::Persistence::Save::ISaveGame> save = std::make_shared<Vellgate::Tests::MemorySaveGame>();
    std::shared_ptr<Crew::CharacterDataService> characters = std::make_shared<Crew::CharacterDataService>();
    std::shared_ptr<Crew::BonusEffectService> bonus = std::make_shared<Crew::BonusEffectService>();
    std::shared_ptr<Interactables::CoinMultiplierPowerup> coinMultiplier =
        RunTest::MakePowerup<Interactables::CoinMultiplierPowerup>();
    std::unique_ptr<Interactables::PowerupHandler> handler;
    RunTest::FakeRunner runner;
    PayoutLevel level{runner};
    std::unique_ptr<MilestoneManager> manager;
    std::vector<Level::MilestoneReachedEventArgs> reached;
    Engine::Subscription subscription;
};

TEST_F(MilestoneManagerTest, AMilestoneIsPassedOnlyBeyondItsDistanceAndOnePerChange) {
    struct Case {
        const char* what;
        std::vector<int> distances;
        std::vector<int> reached;
    };
    const std::vector<Case> cases{
        {"499 and 500 pass nothing, 501 passes 500", {499, 500, 501}, {500}},
        {"then 1000 and 2000", {501, 1001, 2001}, {500, 1000, 2000}},
        {"a jump passes one, then one per update", {400, 2500, 2501, 2502, 2503}, {500, 1000, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reached.clear();
        Make();
        Listen();
        auto run = NewRun();
        manager->PrepareRun(*run);
        for (int d : c.distances) DistanceTo(*run, d);
        EXPECT_EQ(Reached(), c.reached);
    }
}

TEST_F(MilestoneManagerTest, DistancesAndChunkPlacement) {
    Make();
    for (auto [from, expected] : std::vector<std::pair<float, float>>{{0, 500}, {-3, 500}, {200, 300}, {1500, 500},
                                                                      {2000, 1000}, {700, 300}})
        EXPECT_FLOAT_EQ(manager->GetDistanceToMilestoneFrom(from), expected) << from;
    EXPECT_FALSE(manager->ShouldSpawnMilestoneChunkAt(-1.0f, 80.0f));
    EXPECT_TRUE(manager->ShouldSpawnMilestoneChunkAt(69.9f, 80.0f));
    EXPECT_FALSE(manager->ShouldSpawnMilestoneChunkAt(70.0f, 80.0f));
    EXPECT_FLOAT_EQ(manager->GetMaxChunkLengthBeforeMilestone(300.0f), 290.0f);
}

TEST_F(MilestoneManagerTest, TutorialRewardsFollowTheLifetimeCountThenTheVaultRoomOrBasicTable) {
    auto t1 = Named<Economy::InRunLootParameters>("T1"), t2 = Named<Economy::InRunLootParameters>("T2"),
         t3 = Named<Economy::InRunLootParameters>("T3"), vaultKind = Named<Economy::InRunLootParameters>("Vault");
    data->_tutorialLoot = {Economy::Loot(&t1, 1), Economy::Loot(&t2, 1), Economy::Loot(&t3, 1)};
    save->stats().characterStats()["other"].milestoneRewardsReceived = 2;
    Economy::BudgetedLootTable roomTable;
    roomTable._entries = {Economy::BudgetedLootTableEntry(&vaultKind, 1.0f, 1.0f, 0.0f, nullptr)};
    room->table = &roomTable;
    for (bool unlocked : {false, true}) {
        room->unlocked = unlocked;
        Make();
        auto run = NewRun();
        manager->PrepareRun(*run);
        EXPECT_EQ(manager->GetLootForNextMilestoneAfter(0.0f).loot->parameters(), &t3);
        EXPECT_EQ(manager->GetLootForNextMilestoneAfter(600.0f).loot->parameters(),
                  unlocked ? static_cast<Economy::LootParameters*>(&vaultKind) : &basicCoins);
    }
}

TEST_F(MilestoneManagerTest, ARewardIsDecidedOnceForTheFirstMilestoneAtOrBeyondTheDistance) {
    Make();
    auto run = NewRun();
    manager->PrepareRun(*run);
    const auto at950 = manager->GetLootForNextMilestoneAfter(950.0f).loot;
    EXPECT_EQ(manager->DecidedLootFor(1000), at950);
    EXPECT_EQ(manager->GetLootForNextMilestoneAfter(980.0f).loot, at950) << "asked twice, the same loot";
    EXPECT_EQ(manager->DecidedLootFor(500), nullptr);
    manager->GetLootForNextMilestoneAfter(400.0f);
    EXPECT_NE(manager->DecidedLootFor(500), nullptr);
}

TEST_F(MilestoneManagerTest, InRunCoinsArePaidWithTheCoinMultiplierAndTheBonus) {
    bonus->SetAccumulativeEffectValue(Crew::CoinBagMultiplierBonusEffect::effectType, 0.25);
    Make();
    coinMultiplier->Start(Interactables::PowerupOrigin::Pickup);
    ASSERT_EQ(manager->currentCoinMultiplier(), 2);
    Listen();
    auto run = NewRun();
    manager->PrepareRun(*run);
    manager->GetLootForNextMilestoneAfter(0.0f);
    DistanceTo(*run, 501);
    ASSERT_EQ(Queued().size(), 1u);
    const auto payload = Queued().front();
    EXPECT_EQ(payload.feedbackText, "25");
    EXPECT_TRUE(payload.rewardIncreasedByBonus);
    EXPECT_EQ(payload.feedbackHeadlineID, "MilestoneIngameFeedbackTitle");
    EXPECT_TRUE(level.paid.empty()) << "paid when the feedback pays out";
    payload.onPayoutLoot();
    ASSERT_EQ(level.paid.size(), 1u);
    EXPECT_EQ(level.paid[0], std::make_pair(static_cast<Economy::CurrencyParameters*>(&coin), 25));
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].loot->amount(), 10) << "the event carries the amount before the multipliers";
    EXPECT_EQ(save->stats().milestoneRewardsReceived(), 1);
}

TEST_F(MilestoneManagerTest, AOncePerRunEntryIsRefusedForTheRestOfTheRunAndAfterAResume) {
    auto once = Named<Economy::InRunLootParameters>("Once");
    auto other = Named<Economy::InRunLootParameters>("Other");
    Economy::BudgetedLootTable roomTable;
    roomTable._entries = {Economy::BudgetedLootTableEntry(&once, 1.0f, 1000.0f, 0.0f, nullptr),
                          Economy::BudgetedLootTableEntry(&other, 1.0f, 1.0f, 0.0f, nullptr)};
    room->table = &roomTable;
    room->unlocked = true;
    data->_oncePerRunOnly = {Economy::BudgetedLootTableEntry(&once, 1.0f, 1.0f, 0.0f, nullptr)};
    Make();
    auto run = NewRun();
    manager->PrepareRun(*run);
    EXPECT_EQ(manager->GetLootForNextMilestoneAfter(0.0f).loot->parameters(), &once);
    for (float at : {600.0f, 1600.0f, 2600.0f})
        EXPECT_EQ(manager->GetLootForNextMilestoneAfter(at).loot->parameters(), &other) << at;
    DistanceTo(*run, 501);
    Queued().front().onPayoutLoot();
    const Persistence::Save::MilestoneCollection saved = manager->GetCurrentSaveData();
    EXPECT_EQ(saved.nextMilestone, 1000);
    ASSERT_EQ(saved.oncePerRunOnlyReceived.size(), 1u);
    EXPECT_EQ(saved.oncePerRunOnlyReceived[0].lootParametersName, "Once");

    const Persistence::Save::ResumeRunSaveData resume(std::nullopt, std::nullopt, std::nullopt, std::nullopt, saved,
                                                      "NormalRunMode");
    auto resumed = NewRun(&resume);
    manager->PrepareRun(*resumed);
    EXPECT_EQ(manager->nextMilestone(), 1000);
    EXPECT_EQ(manager->GetLootForNextMilestoneAfter(1000.0f).loot->parameters(), &other);
}

// A run given up never reaches EndRun: the next run starts clean.
TEST_F(MilestoneManagerTest, PrepareRunDropsWhatAnEarlierRunLeftBehind) {
    Make();
    Listen();
    auto abandoned = NewRun();
    manager->PrepareRun(*abandoned);
    manager->GetLootForNextMilestoneAfter(0.0f);
    manager->GetLootForNextMilestoneAfter(600.0f);
    auto next = NewRun();
    manager->PrepareRun(*next);
    EXPECT_EQ(manager->DecidedLootFor(500), nullptr);
    EXPECT_EQ(manager->DecidedLootFor(1000), nullptr);
    DistanceTo(*abandoned, 2000);
    EXPECT_TRUE(reached.empty()) << "the old run's distance is no longer heard";
    DistanceTo(*next, 501);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].loot, nullptr) << "nothing was decided for this run";
}

TEST_F(MilestoneManagerTest, VaultTiersUpgradeUpToTier6AndNoFurther) {
    EXPECT_EQ(MilestoneManager::UpgradedVaultType(VaultType::Tier1), VaultType::Tier2);
    EXPECT_EQ(MilestoneManager::UpgradedVaultType(VaultType::Tier5), VaultType::Tier6);
    EXPECT_EQ(MilestoneManager::UpgradedVaultType(VaultType::Tier6), VaultType::Tier6);
    EXPECT_THROW(MilestoneManager::UpgradedVaultType(VaultType::Gold), Engine::ArgumentOutOfRangeError);

    Economy::VaultInRunLootParameters tier6 = Named<Economy::VaultInRunLootParameters>("Tier6");
    tier6.vaultType = VaultType::Tier6;
    data->_tutorialLoot = {Economy::Loot(&tier6, 1)};
    bonus->SetAccumulativeEffectValue(Crew::MilestoneVaultUpgradeBonusEffect::effectType, 2.0);
    Make();
    auto run = NewRun();
    manager->PrepareRun(*run);
    EXPECT_EQ(manager->GetLootForNextMilestoneAfter(0.0f).loot->parameters(), &tier6);
}

TEST_F(MilestoneManagerTest, WithoutAVaultRoomRewardPassingTheFilterTheBasicRewardIsUsedAndLogged) {
    auto once = Named<Economy::InRunLootParameters>("Once");
    Economy::BudgetedLootTable roomTable;
    roomTable._entries = {Economy::BudgetedLootTableEntry(&once, 1.0f, 1.0f, 0.0f, nullptr)};
    room->table = &roomTable;
    room->unlocked = true;
    data->_oncePerRunOnly = roomTable._entries;
    Make();
    auto run = NewRun();
    manager->PrepareRun(*run);
    manager->GetLootForNextMilestoneAfter(0.0f);
    Vellgate::Tests::ConsoleErrors errors;
    EXPECT_EQ(manager->GetLootForNextMilestoneAfter(600.0f).loot->parameters(), &basicCoins);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("Failed to find a reward that passed our milestone reward filter. Using BasicCoins instead."),
              std::string::npos);
}

} // namespace
