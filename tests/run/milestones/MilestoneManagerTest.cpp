// The distance milestones: positions and passing, chunk placement, rewards
// decided ahead (tutorial, vault room with once-per-run entries, basic),
// the in-run currency payout with the coin multiplier and bonus, the resume
// record and the start of each run.
#include "../../level/generation/ConsoleErrors.h"
#include "MilestoneFixture.h"
#include "run/RunPayoutLedger.h"

namespace {

using namespace Vellgate;
using namespace MilestoneTest;
using Hideout::Upgrades::VaultType;
using Run::Milestones::MilestoneManager;

using MilestoneManagerTest = MilestoneFixture;

// With first 500 and interval 1000 the milestones lie at 500, 1000, 2000, 3000 and so on. In the
// last case 400 passes nothing, the jump to 2500 passes only 500, then 2501 passes 1000, 2502
// passes 2000, and 2503 is still short of 3000.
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
        // A new manager for each case, so no position carries over; the listener has to be
        // attached to it anew.
        Make();
        Listen();
        auto run = NewRun();
        manager->PrepareRun(*run);
        // DistanceTo takes run distance: 501 is stored as 1503 level units.
        for (int d : c.distances)
            DistanceTo(*run, d);
        EXPECT_EQ(Reached(), c.reached);
    }
}

TEST_F(MilestoneManagerTest, DistancesAndChunkPlacement) {
    Make();
    // A negative distance counts as the start, and a distance exactly on a milestone looks to the
    // one after it: from 2000 it is 1000 to go, not 0.
    for (auto [from, expected] :
         std::vector<std::pair<float, float>>{{0, 500}, {-3, 500}, {200, 300}, {1500, 500}, {2000, 1000}, {700, 300}})
        EXPECT_FLOAT_EQ(manager->GetDistanceToMilestoneFrom(from), expected) << from;
    // Before the start no milestone chunk is placed. For a length of 80 the buffer of 10 leaves a
    // limit of 70, which is itself excluded.
    EXPECT_FALSE(manager->ShouldSpawnMilestoneChunkAt(-1.0f, 80.0f));
    EXPECT_TRUE(manager->ShouldSpawnMilestoneChunkAt(69.9f, 80.0f));
    EXPECT_FALSE(manager->ShouldSpawnMilestoneChunkAt(70.0f, 80.0f));
    // 300 less the buffer of 10.
    EXPECT_FLOAT_EQ(manager->GetMaxChunkLengthBeforeMilestone(300.0f), 290.0f);
}

TEST_F(MilestoneManagerTest, TutorialRewardsFollowTheLifetimeCountThenTheVaultRoomOrBasicTable) {
    auto t1 = Named<Economy::InRunLootParameters>("T1"), t2 = Named<Economy::InRunLootParameters>("T2"),
         t3 = Named<Economy::InRunLootParameters>("T3"), vaultKind = Named<Economy::InRunLootParameters>("Vault");
    data->_tutorialLoot = {Economy::Loot(&t1, 1), Economy::Loot(&t2, 1), Economy::Loot(&t3, 1)};
    // Two rewards already received, under another character's name: the count covers all
    // characters, so the next tutorial reward is the third.
    save->stats().characterStats()["other"].milestoneRewardsReceived = 2;
    Economy::BudgetedLootTable roomTable;
    roomTable._entries = {Economy::BudgetedLootTableEntry(&vaultKind, 1.0f, 1.0f, 0.0f, nullptr)};
    // The table is there in both passes; only the lock decides whether it is used.
    room->table = &roomTable;
    for (bool unlocked : {false, true}) {
        room->unlocked = unlocked;
        Make();
        auto run = NewRun();
        manager->PrepareRun(*run);
        EXPECT_EQ(manager->GetLootForNextMilestoneAfter(0.0f).loot->parameters(), &t3);
        // 600 leads to milestone 1000. With T3 already decided for 500 the tutorial list is used
        // up, so the room or the basic table answers.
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
    // 950 and 980 both lead to 1000. The loot is kept per milestone and not drawn again, so the
    // chunk and the payout agree on it.
    EXPECT_EQ(manager->GetLootForNextMilestoneAfter(980.0f).loot, at950) << "asked twice, the same loot";
    // Asking for a later milestone does not decide the earlier ones.
    EXPECT_EQ(manager->DecidedLootFor(500), nullptr);
    manager->GetLootForNextMilestoneAfter(400.0f);
    EXPECT_NE(manager->DecidedLootFor(500), nullptr);
}

TEST_F(MilestoneManagerTest, InRunCoinsArePaidWithTheCoinMultiplierAndTheBonus) {
    // 10 coins x (stacks + 1) x 1.25, halves to even.
    struct Case {
        int stacks;
        int multiplier;
        const char* paid;
    };
    // The fake UI keeps its queue over both passes, so the expected length grows from 1 to 2.
    std::size_t feedbacks = 0;
    // One stack gives 10 x 2 x 1.25 = 25. Two stacks give 10 x 3 x 1.25 = 37.5, which rounds to
    // the even 38.
    for (const Case& c : {Case{1, 2, "25"}, Case{2, 3, "38"}}) {
        SCOPED_TRACE(c.stacks);
        effects.Set<Crew::CoinBagMultiplierBonusEffect>(0.25);
        Make();
        coinMultiplier->stacks = c.stacks;
        // The stacks are set just before, because starting the powerup is what reads them.
        coinMultiplier->Start(Interactables::PowerupOrigin::Pickup);
        ASSERT_EQ(manager->currentCoinMultiplier(), c.multiplier);
        reached.clear();
        Listen();
        auto run = NewRun();
        manager->PrepareRun(*run);
        // The reward has to be decided before the milestone is passed; otherwise the event would
        // carry no loot.
        manager->GetLootForNextMilestoneAfter(0.0f);
        DistanceTo(*run, 501);
        ASSERT_EQ(Queued().size(), ++feedbacks);
        const auto payload = Queued().back();
        EXPECT_EQ(payload.feedbackText, c.paid);
        // True because of the 0.25 bonus set above.
        EXPECT_TRUE(payload.rewardIncreasedByBonus);
        EXPECT_EQ(payload.feedbackHeadlineID, "MilestoneIngameFeedbackTitle");
        level.paid.clear();
        payload.onPayoutLoot();
        ASSERT_EQ(level.paid.size(), 1u);
        EXPECT_EQ(level.paid[0], std::make_pair(static_cast<Economy::CurrencyParameters*>(&coin), std::stoi(c.paid)));
        // The payload is a copy, yet the second call pays nothing: the actions keep track of the
        // payment themselves.
        payload.onPayoutLoot();
        EXPECT_EQ(level.paid.size(), 1u) << "paid once";
        ASSERT_EQ(reached.size(), 1u);
        EXPECT_EQ(reached[0].loot->amount(), 10) << "the event carries the amount before the multipliers";
        coinMultiplier->End();
        EXPECT_EQ(manager->currentCoinMultiplier(), 1);
        manager->EndRun();
    }
    // One milestone in each pass; the save outlives both managers and adds them up.
    EXPECT_EQ(save->stats().milestoneRewardsReceived(), 2);
}

TEST_F(MilestoneManagerTest, AOncePerRunEntryIsRefusedForTheRestOfTheRunAndAfterAResume) {
    auto once = Named<Economy::InRunLootParameters>("Once");
    auto other = Named<Economy::InRunLootParameters>("Other");
    Economy::BudgetedLootTable roomTable;
    // The 1000 against 1 tilts the draw heavily towards Once, so getting Other three times below
    // points to the filter and not to luck.
    roomTable._entries = {Economy::BudgetedLootTableEntry(&once, 1.0f, 1000.0f, 0.0f, nullptr),
                          Economy::BudgetedLootTableEntry(&other, 1.0f, 1.0f, 0.0f, nullptr)};
    room->table = &roomTable;
    room->unlocked = true;
    data->_oncePerRunOnly = {Economy::BudgetedLootTableEntry(&once, 1.0f, 1.0f, 0.0f, nullptr)};
    Make();
    auto run = NewRun();
    manager->PrepareRun(*run);
    EXPECT_EQ(manager->GetLootForNextMilestoneAfter(0.0f).loot->parameters(), &once);
    // These lead to 1000, 2000 and 3000. Once is refused although it has only been decided for 500
    // and not yet paid.
    for (float at : {600.0f, 1600.0f, 2600.0f})
        EXPECT_EQ(manager->GetLootForNextMilestoneAfter(at).loot->parameters(), &other) << at;
    DistanceTo(*run, 501);
    // Paid out before saving, so the record below can list Once among the rewards received.
    Queued().front().onPayoutLoot();
    const Persistence::Save::MilestoneCollection saved = manager->GetCurrentSaveData();
    EXPECT_EQ(saved.nextMilestone, 1000);
    ASSERT_EQ(saved.oncePerRunOnlyReceived.size(), 1u);
    // The record holds the name and no pointer, so a resumed run finds the entry again by name.
    EXPECT_EQ(saved.oncePerRunOnlyReceived[0].lootParametersName, "Once");

    const Persistence::Save::ResumeRunSaveData resume(std::nullopt, std::nullopt, std::nullopt, std::nullopt, saved,
                                                      "NormalRunMode");
    auto resumed = NewRun(&resume);
    // The same manager starts over from the record: next milestone 1000, and Once still refused.
    manager->PrepareRun(*resumed);
    EXPECT_EQ(manager->nextMilestone(), 1000);
    EXPECT_EQ(manager->GetLootForNextMilestoneAfter(1000.0f).loot->parameters(), &other);
}

TEST_F(MilestoneManagerTest, ARewardTheHudNeverBroughtHomeIsPaidWhenTheRunSettles) {
    Make();
    auto run = NewRun();
    manager->PrepareRun(*run);
    manager->GetLootForNextMilestoneAfter(0.0f);
    DistanceTo(*run, 501);
    EXPECT_TRUE(level.paid.empty());
    // Settling pays the one reward still open and returns how many were paid, here 1.
    EXPECT_EQ(run->data->payoutLedger().Settle(), 1);
    ASSERT_EQ(level.paid.size(), 1u);
    EXPECT_EQ(level.paid[0].second, 10);
    // The HUD's action and the ledger share one payment, so whichever comes first pays and the
    // other does nothing.
    Queued().front().onPayoutLoot();
    EXPECT_EQ(level.paid.size(), 1u) << "a late HUD action pays nothing more";
}

// A run given up never reaches EndRun: the next run starts clean.
TEST_F(MilestoneManagerTest, PrepareRunDropsWhatAnEarlierRunLeftBehind) {
    Make();
    Listen();
    auto abandoned = NewRun();
    manager->PrepareRun(*abandoned);
    // Leaves loot decided for 500 and 1000, which the next PrepareRun has to drop.
    manager->GetLootForNextMilestoneAfter(0.0f);
    manager->GetLootForNextMilestoneAfter(600.0f);
    auto next = NewRun();
    manager->PrepareRun(*next);
    EXPECT_EQ(manager->DecidedLootFor(500), nullptr);
    EXPECT_EQ(manager->DecidedLootFor(1000), nullptr);
    // Far enough to pass 500 if the manager still listened to this run.
    DistanceTo(*abandoned, 2000);
    EXPECT_TRUE(reached.empty()) << "the old run's distance is no longer heard";
    DistanceTo(*next, 501);
    ASSERT_EQ(reached.size(), 1u);
    // The milestone is still reported, only with null loot, so a listener has to expect that.
    EXPECT_EQ(reached[0].loot, nullptr) << "nothing was decided for this run";
}

TEST_F(MilestoneManagerTest, VaultTiersUpgradeUpToTier6AndNoFurther) {
    EXPECT_EQ(MilestoneManager::UpgradedVaultType(VaultType::Tier1), VaultType::Tier2);
    EXPECT_EQ(MilestoneManager::UpgradedVaultType(VaultType::Tier5), VaultType::Tier6);
    EXPECT_EQ(MilestoneManager::UpgradedVaultType(VaultType::Tier6), VaultType::Tier6);
    // Gold is not one of the numbered tiers, so there is no next tier to give and the call throws.
    EXPECT_THROW(MilestoneManager::UpgradedVaultType(VaultType::Gold), Engine::ArgumentOutOfRangeError);

    Economy::VaultInRunLootParameters tier6 = Named<Economy::VaultInRunLootParameters>("Tier6");
    tier6.vaultType = VaultType::Tier6;
    data->_tutorialLoot = {Economy::Loot(&tier6, 1)};
    // The upgrade bonus is active, but Tier6 is the top, so the reward stays the very parameters
    // of the tutorial loot.
    effects.Set<Crew::MilestoneVaultUpgradeBonusEffect>(2.0);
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
    // The room's single entry is also once per run, so after one use the filter leaves the room
    // nothing to offer.
    data->_oncePerRunOnly = roomTable._entries;
    Make();
    auto run = NewRun();
    manager->PrepareRun(*run);
    // Takes Once for milestone 500, before the errors are recorded, as this draw is meant to
    // succeed.
    manager->GetLootForNextMilestoneAfter(0.0f);
    Vellgate::Tests::ConsoleErrors errors;
    // The request for 1000 finds only the refused Once, so it falls back to the basic coins and
    // logs a single line with their name.
    EXPECT_EQ(manager->GetLootForNextMilestoneAfter(600.0f).loot->parameters(), &basicCoins);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find(
                  "Failed to find a reward that passed our milestone reward filter. Using BasicCoins instead."),
              std::string::npos);
}

} // namespace
