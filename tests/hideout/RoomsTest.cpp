// The hideout rooms over an in-memory hideout record: loading the saved
// level into the room's range, the step-by-step upgrade (paid first, then
// the level, the analytics and the snapshot), the unlock with the
// hideout's, the flags the screens move and the badge overrides they keep,
// the presentation state; the robot room's star rating and coin
// multiplier; the mission room's slots, levels and stat lines.

#include "JournalStandIns.h"
#include "RoomStandIns.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/runtime/Runtime.h"
#include "hideout/CurrencyUpgradeRequirement.h"
#include "hideout/HideoutRoom.h"
#include "hideout/IHideoutUpgrade.h"
#include "hideout/MissionRoom.h"
#include "hideout/ResearchRoom.h"
#include "hideout/RobotRoom.h"
#include "hideout/VaultRoom.h"
#include "hideout/WorkshopRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace Vellgate::Tests {
namespace {

using Hideout::SerializedHideoutRoomData;

class RoomsTest : public ::testing::Test {
protected:
    RoomsTest() {
        Hideout::CurrencyUpgradeRequirement::InitializeType([this] { return wallet; });
        Hideout::HideoutRoom::InitializeType([this] { return snapshots; }, [this] { return analytics; });
        logged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel level, const std::string& tag, std::string_view message) {
                // Compared by rank, so anything more severe than Error is kept too.
                if (level >= Core::Logging::LogLevel::Error) errors.push_back(tag + ": " + std::string(message));
            });
    }
    ~RoomsTest() override {
        Hideout::CurrencyUpgradeRequirement::ResetTypeForTests();
        Hideout::HideoutRoom::ResetTypeForTests();
    }
    // Level L of `levels` costs 100 × L.
    static std::vector<std::vector<Economy::CurrencyItem>> Prices(int levels) {
        // Entry 0 keeps an empty price list, because the lowest level is where a room starts and
        // is not bought. Prices(3) gives an empty list, then 100, then 200, so the highest level
        // is one less than the count.
        std::vector<std::vector<Economy::CurrencyItem>> prices(static_cast<std::size_t>(levels));
        for (int level = 1; level < levels; ++level)
            prices[static_cast<std::size_t>(level)] = {{nullptr, 100 * level}};
        return prices;
    }
    // Drops the affordability checks from a copy of the journal. How often a room asks whether it
    // can pay then has no effect on the expected lines, while the order of payment, analytics and
    // snapshot still does.
    Journal Spends() const {
        Journal spends;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(spends),
                     [](const std::string& line) { return !line.starts_with("can spend"); });
        return spends;
    }
    // A room's isUnlocked needs both keys. With the hideout's first, it turns true at the moment
    // the room's own key arrives.
    void UnlockBoth(Economy::IUnlock& room) {
        kit.UnlockHideout();
        kit.unlocks->Unlock(room);
    }

    // The research room updates on the central updater, which runs on the engine.
    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>()};
    Journal journal;
    std::shared_ptr<JournalWallet> wallet = std::make_shared<JournalWallet>(journal);
    std::shared_ptr<JournalSnapshots> snapshots = std::make_shared<JournalSnapshots>(journal);
    std::shared_ptr<JournalRoomUpgradeAnalytics> analytics = std::make_shared<JournalRoomUpgradeAnalytics>(journal);
    RoomKit kit;
    std::vector<std::string> errors;
    // The last member, so it is destroyed first, before the errors vector that its callback
    // appends to.
    Engine::Subscription logged;
};

// The saved record is checked twice: once as the load leaves it, and once after the whole map was
// emptied under the living rooms.
TEST_F(RoomsTest, EveryRoomIsItsOwnUnlockAndMakesItsRecordUnderItsSaveIdOnFirstAccess) {
    std::vector<std::shared_ptr<Hideout::HideoutRoom>> rooms = {
        kit.Make<Hideout::VaultRoom>(), kit.Make<Hideout::WorkshopRoom>(), kit.Make<Hideout::MissionRoom>(),
        kit.Make<Hideout::RobotRoom>(), kit.Make<Hideout::ResearchRoom>()};
    std::vector<std::string> ids;
    for (const auto& room : rooms) {
        ids.push_back(room->saveDataId());
        EXPECT_EQ(room->unlockKey(), "HIDEOUT-" + room->className());
        // An assertion that stops the test, because the at() below would throw on a missing id.
        ASSERT_TRUE(kit.save->rooms.contains(room->saveDataId())) << "made by the load";
        EXPECT_EQ(kit.save->rooms.at(room->saveDataId()), (SerializedHideoutRoomData{0, false, false}));
        EXPECT_EQ(room->currentLevel(), 0);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"VaultRoom", "WorkshopRoom", "MissionRoom", "RobotRoom", "ResearchRoom"}));
    // The rooms stay alive while their records vanish, so the next read has to look the record up
    // again instead of using one remembered from the load.
    kit.save->rooms.clear();
    EXPECT_FALSE(rooms[0]->isNewlyUnlocked());
    EXPECT_EQ(kit.save->rooms.at("VaultRoom"), (SerializedHideoutRoomData{0, false, false})) << "made again on access";
    EXPECT_EQ(kit.save->rooms.at("VaultRoom").ToString(), "currentLevel:0");
    EXPECT_THROW(Hideout::VaultRoom(nullptr, &kit.Data<Hideout::VaultRoomData>()), Engine::ArgumentNullError);
    EXPECT_THROW(Hideout::VaultRoom(kit.service, nullptr), Engine::ArgumentNullError);
}

// One vault room of 8 levels (level L costs 100 × L) per row: the saved
// level, the balance, and what loading and one upgrade leave behind.
TEST_F(RoomsTest, LoadingKeepsTheLevelInRangeAndAnUpgradeIsPaidBeforeItsLevelIsWritten) {
    // Tells whether TryUpgrade should name the upgrade it stopped at. Next is for one that exists
    // but could not be paid; None is for a success and for a room at its maximum, where there is
    // no upgrade to name.
    enum class Failed { None, Next };
    // loaded is the level once the room is made, after the level once TryUpgrade has returned, and
    // both are expected in the room and in its record. Saved -3 with a balance of 1000 loads as 0,
    // pays 100 and ends at level 1 with 900 left.
    struct Row {
        const char* what;
        // Empty means that no record is written at all, so the load has to make one.
        std::optional<int> saved;
        int balance;
        // Makes the wallet turn the payment down although the balance covers it. This is the one
        // case in which a spend line appears in the journal without a new level, report or
        // snapshot after it.
        bool refuseSpend;
        int loaded;
        bool upgraded;
        int after;
        Failed failed;
        Journal spends;
    } rows[] = {
        {"a fresh save", std::nullopt, 0, false, 0, false, 0, Failed::Next, {}},
        {"saved above the maximum", 12, 5000, false, 7, false, 7, Failed::None, {}},
        {"saved below 0",
         -3,
         1000,
         false,
         0,
         true,
         1,
         Failed::None,
         {"spend VaultRoom 'VaultRoomLevel1' 100", "UpgradePurchased Item=VaultRoom1", "snapshot HideoutRoomUpgraded"}},
        {"a success from 2",
         2,
         1000,
         false,
         2,
         true,
         3,
         Failed::None,
         {"spend VaultRoom 'VaultRoomLevel3' 300", "UpgradePurchased Item=VaultRoom3", "snapshot HideoutRoomUpgraded"}},
        {"too little currency", 2, 299, false, 2, false, 2, Failed::Next, {}},
        {"a payment refused after the check",
         2,
         1000,
         true,
         2,
         false,
         2,
         Failed::Next,
         {"spend VaultRoom 'VaultRoomLevel3' 300"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The rows share one kit and one journal, so the level and the spend lines of the row
        // before must go first.
        kit.save->rooms.clear();
        journal.clear();
        if (row.saved) kit.save->rooms["VaultRoom"] = {*row.saved, false, false};
        wallet->balance = row.balance;
        wallet->refuseSpend = row.refuseSpend;
        auto& data = kit.Data<Hideout::VaultRoomData>(Prices(8));
        // The purchase name is what the journal's spend line quotes, so numbering it by level
        // shows which level was paid for: going from 2 to 3 quotes VaultRoomLevel3.
        for (std::size_t level = 0; level < data._upgrades.size(); ++level)
            data._upgrades[level]._currencyUpgradeRequirement._purchaseName = "VaultRoomLevel" + std::to_string(level);
        // Made after the save is set, because the saved level is brought into range as the room
        // loads. With levels 0 to 7, 12 becomes 7 and -3 becomes 0, and the corrected number
        // replaces the saved one.
        auto room = kit.Make<Hideout::VaultRoom>(data);
        EXPECT_EQ(room->maxLevel(), 7);
        EXPECT_EQ(room->currentLevel(), row.loaded);
        EXPECT_EQ(kit.save->rooms.at("VaultRoom").currentLevel, row.loaded) << "and so in the save";

        // Both start as null and are passed by reference, so a row without a failure also shows
        // that TryUpgrade left no upgrade or requirement behind in them.
        const Hideout::IHideoutUpgrade* failedUpgrade = nullptr;
        const Hideout::IUpgradeRequirement* failedRequirement = nullptr;
        EXPECT_EQ(room->TryUpgrade(failedUpgrade, failedRequirement), row.upgraded);
        EXPECT_EQ(room->currentLevel(), row.after);
        EXPECT_EQ(kit.save->rooms.at("VaultRoom").currentLevel, row.after);
        // Counted from the loaded level, since a success has already moved the room on. At level 7
        // there is no upgrade 8 and next is null, so the lines below may dereference it for
        // Failed::Next rows alone.
        const Hideout::IHideoutUpgrade* next = room->GetUpgrade(row.loaded + 1);
        EXPECT_EQ(failedUpgrade, row.failed == Failed::Next ? next : nullptr);
        EXPECT_EQ(failedRequirement, row.failed == Failed::Next ? &next->currencyUpgradeRequirement() : nullptr);
        EXPECT_EQ(Spends(), row.spends);
        // After a success, after is the level just bought, so its price is 100 times that number:
        // 1000 at level 2 becomes 1000 - 300 = 700. A refused payment takes nothing.
        EXPECT_EQ(wallet->balance, row.upgraded ? row.balance - 100 * row.after : row.balance);
    }
    // Pins the number behind the name, so reordering the enum's entries fails here.
    EXPECT_EQ(static_cast<int>(Economy::PlayerCurrencySnapshotTrigger::HideoutRoomUpgraded), 2);
    EXPECT_EQ(kit.Make<Hideout::VaultRoom>()->GetUpgrade(1), nullptr) << "a room of one level";
}

// The room has two locks, its own key and the hideout's. isRoomUnlocked and canRoomBeUpgraded
// answer for the first alone, while isUnlocked and the effects key need both.
TEST_F(RoomsTest, ARoomCountsAsUnlockedOnlyWithTheHideoutAndIsMarkedNewOnceWhenItsKeyArrives) {
    auto& data = kit.Data<Hideout::WorkshopRoomData>(Prices(3));
    // The state is compared by address, so two default-made keys are enough to tell locked from
    // idle.
    Hideout::RoomEffectsStateKey locked, idle;
    data._lockedStateKey = &locked;
    data._defaultStateKey = &idle;
    auto room = kit.Make<Hideout::WorkshopRoom>(data);
    // Well above the 100 that level 1 costs, so a false from canRoomBeUpgraded comes from the lock
    // and not from the balance.
    wallet->balance = 1000;
    EXPECT_EQ(room->effectsStateMachine().stateKey().value(), &idle) << "starts at the default key";
    // Until this call the machine still shows its default key, although the room is locked from
    // the start.
    room->UpdateEffectsStateMachine();
    EXPECT_EQ(room->effectsStateMachine().stateKey().value(), &locked);
    EXPECT_FALSE(room->canRoomBeUpgraded()) << "its own key is missing";

    kit.unlocks->Unlock(*room);
    EXPECT_TRUE(room->isRoomUnlocked());
    EXPECT_FALSE(room->isUnlocked()) << "the hideout is still locked";
    EXPECT_TRUE(room->canRoomBeUpgraded()) << "the hideout's unlock is not consulted";
    EXPECT_TRUE(room->isNewlyUnlocked());
    room->RoomWasSeen();
    EXPECT_FALSE(room->isNewlyUnlocked());
    // Repeating the unlock must not raise the flag that RoomWasSeen has just cleared, or the room
    // would be announced as new a second time.
    kit.unlocks->Unlock(*room);
    EXPECT_FALSE(room->isNewlyUnlocked()) << "a key already stored is not unlocked again";

    kit.UnlockHideout();
    EXPECT_TRUE(room->isUnlocked());
    room->UpdateEffectsStateMachine();
    EXPECT_EQ(room->effectsStateMachine().stateKey().value(), &idle);
    // No update call follows the setter, so it has to move the key itself, both into the locked
    // state and back to idle.
    room->setForcedVisuallyLocked(true);
    EXPECT_EQ(room->effectsStateMachine().stateKey().value(), &locked);
    room->setForcedVisuallyLocked(false);
    EXPECT_EQ(room->effectsStateMachine().stateKey().value(), &idle);
}

// The upgrade badge's override is always the opposite of seenAsUpgradable;
// entering the room consumes its badges that are on.
TEST_F(RoomsTest, TheScreensFlagsMoveAsTheRoomIsSeenAndKeepTheUpgradeBadgeOppositeToThem) {
    auto& data = kit.Data<Hideout::MissionRoomData>(Prices(3));
    Core::Values::BreadcrumbOverride upgradeBadge, consumed, ruledOut;
    // A badge whose own rule forbids showing it. It does not count as on, so entering the room has
    // nothing to consume and writes no override to it.
    struct RuledOut final : Core::Values::BreadcrumbOverride {
        bool AllowShow() const override { return false; }
    } hidden;
    data._upgradeRoomBreadcrumb = &upgradeBadge;
    data._breadcrumbsConsumedWhenEnteringRoom = {&consumed, &hidden};
    auto room = kit.Make<Hideout::MissionRoom>(data);
    // Reads both sides afresh on each call. At first the relation holds without an override being
    // written, because the badge's default already fits a room not yet seen as upgradable.
    auto opposite = [&] { return upgradeBadge.internalEnabled() == !room->seenAsUpgradable(); };
    EXPECT_TRUE(opposite());

    room->RoomWasSeen();
    EXPECT_FALSE(room->seenAsUpgradable()) << "the tutorial was never seen";
    EXPECT_FALSE(upgradeBadge.enabledOverride().has_value()) << "the badge is untouched";
    EXPECT_FALSE(consumed.internalEnabled()) << "an enabled badge is consumed";
    EXPECT_FALSE(hidden.enabledOverride().has_value()) << "one its rule hides keeps its override";

    UnlockBoth(*room);
    room->UpgradePopupWasSeen();
    EXPECT_FALSE(room->hasSeenRoomUpgradeTutorial()) << "not affordable: nothing";
    // Exactly the price of level 1, so a balance equal to the price counts as affordable. Only now
    // does seeing the popup record the tutorial and mark the room as seen.
    wallet->balance = 100;
    room->UpgradePopupWasSeen();
    EXPECT_TRUE(room->hasSeenRoomUpgradeTutorial());
    EXPECT_TRUE(kit.save->rooms.at("MissionRoom").hasSeenRoomUpgradeTutorial);
    EXPECT_TRUE(room->seenAsUpgradable());
    EXPECT_TRUE(opposite());

    // Lowering the flag has to turn the badge back on, so the pair is checked in both directions.
    // RoomWasSeen then raises the flag, which it did not do before the tutorial was recorded.
    room->setSeenAsUpgradable(false);
    EXPECT_TRUE(opposite());
    room->RoomWasSeen();
    EXPECT_TRUE(room->seenAsUpgradable()) << "once the tutorial was seen";
    EXPECT_TRUE(opposite());
}

TEST_F(RoomsTest, TheHideoutUnlockSetsItsSavedFlagAndBadgeAndOtherUnlocksAreIgnored) {
    // Off by default, so the badge reading on after the unlock has to come from the unlock itself.
    kit.hideoutBadge._defaultEnabledState = false;
    NamedUnlock other("SomethingElse");
    kit.unlocks->Unlock(other);
    EXPECT_FALSE(kit.service->isUnlocked());
    EXPECT_FALSE(kit.service->newlyUnlocked());
    EXPECT_FALSE(kit.hideoutBadge.internalEnabled());

    kit.UnlockHideout();
    EXPECT_TRUE(kit.service->isUnlocked());
    EXPECT_TRUE(kit.save->newly);
    EXPECT_TRUE(kit.hideoutBadge.enabled());
    kit.service->HideoutSeen();
    EXPECT_FALSE(kit.service->newlyUnlocked());
    EXPECT_FALSE(kit.save->newly);

    // A kit with its own save and unlocks, because the first one already holds the hideout's
    // unlock and would blur what the missing key does.
    RoomKit keyless;
    // The two null arguments at the end are accepted, unlike a null save, which has to throw.
    Hideout::RoomService none(keyless.save, keyless.unlocks, nullptr, nullptr);
    EXPECT_FALSE(none.isUnlocked()) << "without a key the hideout stays locked";
    EXPECT_THROW(Hideout::RoomService(nullptr, keyless.unlocks, nullptr, nullptr), Engine::ArgumentNullError);
}

TEST_F(RoomsTest, TheRobotRoomNamesTheLevelAStarNeedsAndDiscountsCoinsByAtLeastNothing) {
    auto& data = kit.Data<Hideout::RobotRoomData>(Prices(4));
    // Levels 0 and 1 both allow 3 stars, so a search for 3 has two candidates and must return the
    // lower one, 0. Four stars first appear at level 2, and 6 exceeds the top value of 5, which
    // gives -1.
    const int stars[] = {3, 3, 4, 5};
    // Level 3 is below zero to reach the floor: -0.5 has to read as 0, since a negative multiplier
    // would turn a price into a gain.
    const float multipliers[] = {1.0f, 0.9f, 0.8f, -0.5f};
    for (std::size_t level = 0; level < 4; ++level) {
        data._upgrades[level]._maxRobotStars = stars[level];
        data._upgrades[level]._coinPriceMultiplier = multipliers[level];
    }
    auto room = kit.Make<Hideout::RobotRoom>(data);
    EXPECT_EQ(room->GetRoomLevelForStars(4), 2);
    EXPECT_EQ(room->GetRoomLevelForStars(3), 0);
    EXPECT_EQ(room->GetRoomLevelForStars(6), -1);
    EXPECT_EQ(room->maxLevel(), 3);
    EXPECT_EQ(room->GetUpgrade(4), nullptr);
    // An upgrade with no data filled in allows 3 stars and leaves coin prices as they are.
    EXPECT_EQ(Hideout::RobotRoomUpgrade{}.maxRobotStars(), 3);
    EXPECT_EQ(Hideout::RobotRoomUpgrade{}.coinPriceMultiplier(), 1.0f);
    room->setCurrentLevel(2);
    EXPECT_EQ(room->maxRobotStars(), 4);
    EXPECT_FLOAT_EQ(room->coinPriceMultiplier(), 0.8f);
    room->setCurrentLevel(3);
    EXPECT_EQ(room->coinPriceMultiplier(), 0.0f) << "a negative multiplier reads as 0";

    // Above the maximum of 3. Setting the level and the two unlocks after it may log one error
    // between them, not one for each step.
    room->setCurrentLevel(9);
    kit.UnlockHideout();
    kit.unlocks->Unlock(*room);
    EXPECT_EQ(errors, (std::vector<std::string>{"HideoutRoom:RobotRoom: Attempted to apply invalid level '9'"}));
}

// Mission room levels: slots 2, 2, 3, 3, 4; reduction 0, 5, 10, 15, 20 %;
// boost 0, 5, 10, 12.5, 15 %.
TEST_F(RoomsTest, TheMissionRoomRaisesItsSlotsOnceUnlockedAndNamesTheLevelsThatBringMore) {
    auto& data = kit.Data<Hideout::MissionRoomData>(Prices(5));
    const int slots[] = {2, 2, 3, 3, 4};
    const float reductions[] = {0, 5, 10, 15, 20};
    const float boosts[] = {0, 5, 10, 12.5f, 15};
    for (std::size_t level = 0; level < 5; ++level) {
        data._upgrades[level]._missionSlots = slots[level];
        data._upgrades[level]._missionDurationReduction = reductions[level];
        data._upgrades[level]._powerBoost = boosts[level];
    }
    // Slot index 0 costs 5 and index 1 costs 10. Index 2 has no entry, which gives an empty
    // optional and a logged error further down.
    data._slotPrice = {{nullptr, 5}, {nullptr, 10}};
    Hideout::RoomEffectsStateKey locked, idle, working;
    data._lockedStateKey = &locked;
    data._defaultStateKey = &idle;
    data._workingStateKey = &working;
    // Level 3 brings 3 slots, yet the room offers 0 until both unlocks have arrived.
    kit.save->rooms["MissionRoom"] = {3, false, false};
    auto room = kit.Make<Hideout::MissionRoom>(data);
    std::vector<int> raised;
    // Subscribed once the room is made, so raised holds just the changes after loading. Declared
    // after the vector, the subscription is also destroyed before it.
    Engine::Subscription changed =
        room->availableMissionSlots().onChanged().Subscribe([&](const int& value) { raised.push_back(value); });
    EXPECT_EQ(room->availableMissionSlots().value(), 0) << "locked at level 3";
    EXPECT_EQ(room->currentRoomSlots(), 0);
    UnlockBoth(*room);
    EXPECT_EQ(room->availableMissionSlots().value(), 3);
    room->RefreshAvailableMissionSlots();
    EXPECT_EQ(raised, (std::vector<int>{3})) << "raised on the change only";
    EXPECT_EQ(room->maxRoomSlots(), 4);
    EXPECT_FLOAT_EQ(room->powerBoost(), 12.5f);

    struct Level {
        int level, nextSlotLevel;
    };
    // The answer is the first higher level with more slots than the current one. Levels 0 and 1
    // have 2 slots and find 3 at level 2; level 2 has 3 and finds 4 at level 4; level 4 finds
    // nothing and gives -1.
    for (const Level l : {Level{0, 2}, Level{1, 2}, Level{2, 4}, Level{4, -1}}) {
        room->setCurrentLevel(l.level);
        EXPECT_EQ(room->GetLevelForNextSlotIncrease(), l.nextSlotLevel) << "at level " << l.level;
    }
    // A stat line answers for the level it is given, not for the room's own, which the loop left
    // at 4. Level 2 has a reduction of 10 and level 3 a boost of 12.5.
    EXPECT_EQ(room->statModules()[0]->GetFormattedValue(2), "+10.0%");
    EXPECT_EQ(room->statModules()[1]->GetFormattedValue(3), "+12.5%");
    EXPECT_EQ(room->statModules()[0]->title(), "RoomUpgradeMissionSpeed");
    EXPECT_EQ(room->statModules()[1]->title(), "RoomUpgradePowerBoost");
    EXPECT_EQ(room->largeStatModule()->title(), "RoomUpgradeExtraMission");
    EXPECT_EQ(room->largeStatModule()->maxLevelValue(), "4");
    EXPECT_EQ(room->largeStatModule()->maxLevelTitle(), "RoomUpgradeMissions");

    // Levels that skip a count still answer for it; a boost of 12 shows no
    // decimals; the extra-mission line compares with the level ten below.
    auto& skipping = kit.Data<Hideout::MissionRoomData>(Prices(13));
    // Levels 0 to 12, with a jump from 3 slots to 5 at the end. Four slots are therefore first
    // covered at level 12, and six at none.
    const int skipSlots[] = {1, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5};
    for (std::size_t level = 0; level < 13; ++level)
        skipping._upgrades[level]._missionSlots = skipSlots[level];
    skipping._upgrades[1]._powerBoost = 12.0f;
    auto other = kit.Make<Hideout::MissionRoom>(skipping);
    EXPECT_EQ(other->GetLevelRequiredForSlots(4), 12);
    EXPECT_EQ(other->GetLevelRequiredForSlots(6), -1);
    EXPECT_EQ(other->statModules()[1]->GetFormattedValue(1), "+12%");
    // Ten below level 3 would be negative, so the comparison stops at level 0: 3 - 1 = 2.
    EXPECT_EQ(other->largeStatModule()->GetFormattedValue(3), "+2");
    EXPECT_EQ(other->largeStatModule()->GetFormattedValue(12), "+3") << "5 against level 2's 2";

    EXPECT_EQ(room->GetPriceForSlot(1)->count(), 10);
    // Checked between the two lookups, so the error that follows is known to come from index 2.
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(room->GetPriceForSlot(2).has_value());
    EXPECT_EQ(errors,
              (std::vector<std::string>{"HideoutRoom:MissionRoom: Price for slot with index: 2 is out of range"}));

    // Settles the key before the subscription, so states records just what the calls below change.
    room->UpdateEffectsStateMachine();
    std::vector<const Hideout::RoomEffectsStateKey*> states;
    Engine::Subscription stated = room->effectsStateMachine().stateKey().onChanged().Subscribe(
        [&](const Hideout::RoomEffectsStateKey* const& key) { states.push_back(key); });
    // Of the four calls two repeat the value already set, the first false and the second true.
    // They must raise nothing, which leaves one change to working and one back to idle.
    room->setHasActiveMissions(false);
    room->setHasActiveMissions(true);
    room->setHasActiveMissions(true);
    room->setHasActiveMissions(false);
    EXPECT_EQ(states, (std::vector<const Hideout::RoomEffectsStateKey*>{&working, &idle}));

    // Written straight into the save: the room reads the count from there, and its reset has to
    // reach the same place.
    kit.save->purchased = 2;
    EXPECT_EQ(room->purchasedSlots(), 2);
    room->ResetPurchasedMissionSlots();
    EXPECT_EQ(kit.save->purchased, 0);
}

// The vault room's upgrade popup lines over 45 levels (slots 1 until level
// 20, 2 until 40, then 3): the large line by block of ten levels, all
// vaults at the maximum; the extra-slot value against the level ten below.
TEST_F(RoomsTest, TheVaultRoomsLargeLineFollowsTheBlockOfTenLevelsAndTheMaximumShowsAllVaults) {
    auto& data = kit.Data<Hideout::VaultRoomData>(Prices(45));
    for (int level = 0; level <= 44; ++level) {
        data._upgrades[static_cast<std::size_t>(level)]._assigneeSlotAvailable = level < 20 ? 1 : level < 40 ? 2 : 3;
        // A different number for each level, so the first stat line shows which level it was read
        // from.
        data._upgrades[static_cast<std::size_t>(level)]._roomHackingPower = 40 + level;
    }
    data._rareVaultIcon = "rare";
    data._epicVaultIcon = "epic";
    data._legendaryVaultIcon = "legendary";
    data._extraSlotIcon = "slot";
    data._maxLevelVaultIcon = "all";
    // Built directly in order to pass a text lookup that puts its key in brackets. An expected
    // [VaultTier3] thus shows that the text went through the lookup, while +0 was formatted
    // without it.
    auto room = std::make_shared<Hideout::VaultRoom>(kit.service, &data,
                                                     [](std::string_view key) { return "[" + std::string(key) + "]"; });
    // A null largeValue marks the maximum level, where the large line has no value per level.
    // lines counts the small stat lines, which gain the extra-slot line there.
    struct Row {
        int level;
        const char* largeIcon;
        const char* largeValue;
        std::size_t lines;
    };
    // The rows sit on the edges of each block, and 43 is the last level before the maximum of 44
    // takes over from the legendary block. Level 10 shows +0 because it has 1 slot like level 0,
    // and level 30 because it has 2 like level 20.
    for (const Row& row :
         {Row{0, "rare", "[VaultTier3]", 1}, Row{9, "rare", "[VaultTier3]", 1}, Row{10, "slot", "+0", 1},
          Row{19, "slot", "+0", 1}, Row{20, "epic", "[VaultTier4]", 1}, Row{29, "epic", "[VaultTier4]", 1},
          Row{30, "slot", "+0", 1}, Row{39, "slot", "+0", 1}, Row{40, "legendary", "[VaultTier5]", 1},
          Row{43, "legendary", "[VaultTier5]", 1}, Row{44, "all", nullptr, 2}}) {
        SCOPED_TRACE(row.level);
        // The level is changed in the record under a living room, so the choice of lines has to
        // follow the save on each call.
        kit.save->rooms["VaultRoom"].currentLevel = row.level;
        const Hideout::IRoomStatModule* large = room->largeStatModule();
        EXPECT_EQ(large->sprite(), row.largeIcon);
        if (row.largeValue) {
            EXPECT_EQ(large->GetFormattedValue(row.level), row.largeValue);
        }
        ASSERT_EQ(room->statModules().size(), row.lines);
        EXPECT_EQ(room->statModules()[0]->GetFormattedValue(row.level), std::to_string(40 + row.level));
    }
    // The last row left the save at level 44, and the checks below depend on it: the second small
    // line, read as statModules()[1], is there at the maximum but not at the other levels tried.
    const Hideout::IRoomStatModule* all = room->largeStatModule();
    EXPECT_EQ(all->title(), "[RoomUpgradeVaults]");
    EXPECT_EQ(all->maxLevelValue(),
              "<sprite name=VaultTier2><sprite name=VaultTier3><sprite name=VaultTier4><sprite name=VaultTier5>");
    EXPECT_THROW(all->GetFormattedValue(44), Engine::InvalidOperationError);
    const Hideout::IRoomStatModule* slot = room->statModules()[1];
    EXPECT_EQ(slot->title(), "[RoomUpgradeExtraSlot]");
    EXPECT_EQ(slot->maxLevelTitle(), "[RoomUpgradeSlots]");
    EXPECT_EQ(slot->maxLevelValue(), "3");
    EXPECT_EQ(slot->GetFormattedValue(24), "+1") << "2 against level 14's 1";
    EXPECT_EQ(slot->GetFormattedValue(4), "+0") << "against level 0";
    EXPECT_EQ(room->statModules()[0]->title(), "[RoomUpgradeVaultBaseHacking]");
    // Leaves the maximum again, so the large line is back to announcing a single new vault.
    kit.save->rooms["VaultRoom"].currentLevel = 0;
    EXPECT_EQ(room->largeStatModule()->title(), "[RoomUpgradeVaultNewVault]");
}

} // namespace
} // namespace Vellgate::Tests
