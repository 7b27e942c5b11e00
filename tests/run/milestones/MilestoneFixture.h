#pragma once
// A milestone manager over small designer data (first 500, interval 1000,
// buffers 10 and 10, a basic table paying 10 in-run coins), with a vault
// room, vault parameters, a save, characters, bonus effects and a coin
// multiplier powerup the test controls, and runs whose distance the test
// sets.
#include "../../crew/CrewStandIn.h"
#include "../FakeLevel.h"
#include "../FakeUISystem.h"
#include "../MemorySaveGame.h"
#include "../RunPowerups.h"
#include "../level/NoRun.h"
#include "BonusEffectSizes.h"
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
#include "hideout/upgrades/IVaultRoom.h"
#include "hideout/vaults/VaultParameters.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "level/IMilestoneManager.h"
#include "persistence/save/MilestoneCollection.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "persistence/save/StatsCollection.h"
#include "run/RunData.h"
#include "run/level/GameData.h"
#include "run/milestones/MilestoneData.h"
#include "run/milestones/MilestoneManager.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/run/IngamePayoutFeedback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MilestoneTest {

using namespace Vellgate;
using Hideout::Upgrades::VaultType;
using Run::Milestones::MilestoneData;
using Run::Milestones::MilestoneManager;

using Ui = RunTest::FakeUISystem;

// The coin multiplier with as many stacks as the test gives it (the game's
// own starts with one).
class StackedCoinMultiplier final : public Interactables::CoinMultiplierPowerup {
public:
    using CoinMultiplierPowerup::CoinMultiplierPowerup;
    // Read when the powerup starts, so it has to be set before Start.
    int stacks = 1;

protected:
    void OnStarted() override {
        // The base goes first, as its own start would otherwise be free to overwrite the count set
        // here.
        CoinMultiplierPowerup::OnStarted();
        _count = stacks;
    }
};

// Locked and without a table until the test says otherwise, so rewards fall to the basic table by
// default. The table is not owned and has to live as long as the manager may draw from it.
class Room final : public Hideout::Upgrades::IVaultRoom {
public:
    bool isUnlocked() const override { return unlocked; }
    Economy::BudgetedLootTable* milestoneRewardLootTable() const override { return table; }
    bool unlocked = false;
    Economy::BudgetedLootTable* table = nullptr;
};

class Vaults final : public Hideout::Upgrades::IVaultParameterProvider {
public:
    std::span<Hideout::Vaults::VaultParameters* const> vaultParameters() const override { return {}; }
    const Hideout::Vaults::VaultParameters* GetVaultParameters(VaultType type) const override {
        // The first entry of the type wins. The result points into the vector, so adding
        // parameters later can leave it dangling.
        for (const auto& p : parameters)
            if (p.type() == type) return &p;
        return nullptr;
    }
    std::vector<Hideout::Vaults::VaultParameters> parameters;
};

// Records each payout in order instead of paying it. Tests compare the currency by address, and
// clear the list themselves when they pay more than once.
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
    // Null until NewRun has filled in data; the run keeps ownership.
    Run::IRunData* runData() const override { return data.get(); }
    std::shared_ptr<Run::RunData> data;
};

// The name matters beyond display: it appears in the error lines and identifies a once-per-run
// reward in the resume record.
template <class T>
T Named(const std::string& name) {
    T parameters;
    parameters.setName(name);
    return parameters;
}

class MilestoneFixture : public ::testing::Test {
protected:
    MilestoneFixture() {
        // A fixed seed makes the loot draws the same in every run of the tests.
        Engine::Random::ResetShared(7);
        // This setup belongs to the type, not to an object, so the destructor resets it for the
        // tests that follow.
        Persistence::Save::ResumeRunSaveData::InitializeType(
            [] { return std::vector<Level::LevelWorld>{Level::LevelWorld::Main}; }, "1.2.3");
        // The only entry, so a draw from the basic table can only give BasicCoins, 10 of them.
        basicTable._entries = {Economy::BudgetedLootTableEntry(&basicCoins, 10.0f, 1.0f, 0.0f, nullptr)};
        data->_basicMilestoneLootTable = &basicTable;
        basicCoins._currencyType = &coin;
        handler = RunTest::HandlerInARun({.coinMultiplier = coinMultiplier});
        ui->AnswerViewServices();
    }

    ~MilestoneFixture() override { Persistence::Save::ResumeRunSaveData::ResetTypeForTests(); }

    // May be called again in one test: the new manager replaces and destroys the old one. The
    // handler stays owned by the fixture, hence the deleter that does nothing.
    MilestoneManager& Make() {
        manager = std::make_unique<MilestoneManager>(
            ui, data, std::shared_ptr<Interactables::PowerupHandler>(handler.get(), [](auto*) {}), room, save,
            characters, bonus, vaults);
        return *manager;
    }
    // The test owns the run, while the level is the fixture's and shared. A resume record is
    // passed on by pointer and must outlive its use by the run.
    std::unique_ptr<TestRun> NewRun(const Persistence::Save::ResumeRunSaveData* resume = nullptr) {
        auto run = std::make_unique<TestRun>();
        run->data = std::make_shared<Run::RunData>(nullptr, nullptr, gameData, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr);
        run->levelOf = &level;
        run->resume = resume;
        return run;
    }
    // Sets the run distance (whole distance units).
    static void DistanceTo(TestRun& run, int distance) { run.data->SetTotalDistanceRun(3.0f * distance); }
    std::vector<int> Reached() {
        std::vector<int> distances;
        for (const auto& args : reached)
            distances.push_back(args.distance);
        return distances;
    }
    // Has to be called again after each Make, since it subscribes to the current manager; the new
    // subscription replaces the previous one. The reached list is not cleared.
    void Listen() {
        subscription = manager->milestoneReached().Subscribe(
            [this](const Level::MilestoneReachedEventArgs& args) { reached.push_back(args); });
    }
    // Returns a copy of the queue, so calling an action on it leaves the queue's length as it was.
    std::deque<UI::Run::IngamePayoutFeedback::IngamePayoutFeedbackPayload> Queued() { return ui->PayoutsQueued(); }

    // Declared first, so the engine is up before the other members are built and goes down after
    // them.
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
    // The one runner, "runner".
    Vellgate::Tests::CrewStandIn crew = [] {
        Vellgate::Tests::CrewStandIn c;
        c.Add("runner", "Runner", true);
        return c;
    }();
    std::shared_ptr<Crew::CharacterDataService> characters = crew.Service();
    std::shared_ptr<Crew::BonusEffectService> bonus = std::make_shared<Crew::BonusEffectService>();
    // Works on the bonus service above, which must therefore be declared before it.
    TestSupport::BonusEffectSizes effects{bonus};
    std::shared_ptr<StackedCoinMultiplier> coinMultiplier = RunTest::MakePowerup<StackedCoinMultiplier>();
    std::unique_ptr<Interactables::PowerupHandler> handler;
    RunTest::FakeRunner runner;
    PayoutLevel level{runner};
    // Stands after all it is built from, so it is destroyed first among them; this matters most
    // for the handler, which it does not own.
    std::unique_ptr<MilestoneManager> manager;
    std::vector<Level::MilestoneReachedEventArgs> reached;
    // Last of all, so it ends before the manager and before the list its callback writes to.
    Engine::Subscription subscription;
};

} // namespace MilestoneTest
