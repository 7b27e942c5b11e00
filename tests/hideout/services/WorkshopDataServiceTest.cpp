// The workshop's duration rule as every reader of a duration tier gets it
// (room level bonus of the first tier, then the powerup's bonus factor,
// read at each call), the workshop badge's seen-as-affordable marks, and
// the workshop room's level info and stat lines.

#include "hideout/services/WorkshopDataService.h"

#include "../../interactables/PowerupFixture.h"
#include "../RoomStandIns.h"
#include "TestUpgrades.h"
#include "crew/AllPowerupsDurationBonusEffect.h"
#include "crew/PowerupDurationBonusEffect.h"
#include "economy/records/IWallet.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "hideout/upgrades/UpgradeItemData.h"
#include "interactables/CoinMagnetPowerup.h"

#include <gtest/gtest.h>

namespace {

using namespace Vellgate;
using Hideout::Services::WorkshopDataService;

// Holds one coin balance and ignores which currency an item names, so the kit can price tiers with
// a null currency. A price is the sum of its item counts, and a spend takes all of it or nothing.
class CountingWallet final : public Economy::IWallet {
public:
    bool CanSpend(std::span<const Economy::CurrencyItem> price) const override {
        int total = 0;
        for (const auto& item : price)
            total += item.count();
        return total <= coins;
    }
    bool TrySpend(std::string_view, std::string_view, std::span<const Economy::CurrencyItem> price) override {
        if (!CanSpend(price)) return false;
        for (const auto& item : price)
            coins -= item.count();
        return true;
    }
    int GetCurrencyAmount(Economy::CurrencyParameters&) const override { return coins; }
    int coins = 0;
};

// Wires a real room, upgrade handler and data service over hand-made tiers. The tiers are filled
// before the handler gets their address, and they are declared above it, so they outlive it when
// the members are destroyed in reverse order.
struct WorkshopKit {
    // Room levels 0..3 with bonuses 0, 25, 50, 75 %; the magnet's tiers 10,
    // 12, 14, 16 s, each priced 100 × its index.
    WorkshopKit() {
        auto& data = rooms.Data<Hideout::WorkshopRoomData>({{}, {}, {}, {}});
        for (int level = 0; level < 4; ++level)
            data._upgrades[static_cast<std::size_t>(level)]._durationUpgradeBonus = 25 * level;
        data._powerupsDurationStatSprite = "DurationIcon";
        data._powerupsMaxLevelStatSprite = "CapIcon";
        room = rooms.Make<Hideout::WorkshopRoom>(data);
        auto& magnet = tiers.coinMagnet.duration.tiers;
        magnet.resize(4);
        for (int i = 0; i < 4; ++i) {
            magnet[static_cast<std::size_t>(i)].Editor_SetId("coinmagnetduration" + std::to_string(i));
            magnet[static_cast<std::size_t>(i)]._tierValue = 10.0f + 2.0f * static_cast<float>(i);
            // The first tier gets no price because it counts as owned from the start.
            if (i > 0) magnet[static_cast<std::size_t>(i)].Editor_SetPrices({{nullptr, 100 * i}});
        }
        // The second score boost tier costs 5000, far above the balances used below, so this
        // upgrade never makes the badge appear by itself.
        tiers.scoreBoost.power.tiers.resize(2);
        tiers.scoreBoost.power.tiers[0]._tierValue = 2.0f;
        tiers.scoreBoost.power.tiers[0].Editor_SetId("scoreboostpower0");
        tiers.scoreBoost.power.tiers[1].Editor_SetId("scoreboostpower1");
        tiers.scoreBoost.power.tiers[1].Editor_SetPrices({{nullptr, 5000}});
        upgrades = std::make_shared<Hideout::Upgrades::UpgradeHandler>(&tiers, inventory, nullptr);
        service = std::make_shared<WorkshopDataService>(wallet, upgrades, room, powerupHandler, rooms.unlocks);
    }
    // The first tier needs no inventory item, so the loop starts at 1. Own(1) adds nothing, while
    // Own(3) adds items 1 and 2 and makes the 14 s tier the current one.
    void Own(int tierCount) {
        for (int i = 1; i < tierCount; ++i)
            inventory->AddItem("coinmagnetduration" + std::to_string(i), 1);
    }
    void UnlockRoom() {
        rooms.UnlockHideout();
        rooms.unlocks->Unlock(*room);
    }

    Tests::RoomKit rooms;
    std::shared_ptr<Hideout::WorkshopRoom> room;
    Hideout::Upgrades::UpgradeItemData tiers;
    std::shared_ptr<TestSupport::TestUpgradeInventory> inventory =
        std::make_shared<TestSupport::TestUpgradeInventory>();
    std::shared_ptr<Hideout::Upgrades::UpgradeHandler> upgrades;
    Tests::PowerupFixture powerups;
    // The fixture keeps ownership of the handler. The deleter does nothing, so this pointer only
    // satisfies the service's signature, and it has to be declared after the fixture it reads
    // from.
    std::shared_ptr<Interactables::PowerupHandler> powerupHandler{powerups.handler.get(),
                                                                  [](Interactables::PowerupHandler*) {}};
    std::shared_ptr<CountingWallet> wallet = std::make_shared<CountingWallet>();
    std::shared_ptr<WorkshopDataService> service;
};

TEST(WorkshopDataServiceTest, TheDurationRuleAddsTheRoomBonusOfTheFirstTierThenTheBonusFactor) {
    struct Row {
        const char* name;
        int roomLevel;
        int ownedTiers;
        double ownBonus, allBonus;
        float current, next;
    };
    const std::vector<Row> rows = {
        {"level 0, no effect: the stored values", 0, 1, 0, 0, 10.0f, 12.0f},
        {"first 10, current 14, 25 %, factor 1.1", 1, 3, 0.1, 0, 18.15f, 20.35f},
        {"the all-powerups effect applies after the room bonus", 0, 1, 0, 0.2, 12.0f, 14.4f},
        {"both effects add to the factor", 2, 2, 0.1, 0.2, 1.3f * 17.0f, 1.3f * 19.0f},
        {"the last tier has no next", 3, 4, 0, 0, 23.5f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new kit for each row keeps owned tiers, room level and effects from leaking into the
        // next one.
        WorkshopKit kit;
        kit.room->setCurrentLevel(row.roomLevel);
        kit.room->ApplyLevel(row.roomLevel);
        kit.Own(row.ownedTiers);
        kit.powerups.effects.Set<Crew::PowerupDurationBonusEffect<Interactables::CoinMagnetPowerup>>(row.ownBonus);
        kit.powerups.effects.Set<Crew::AllPowerupsDurationBonusEffect>(row.allBonus);
        const auto& magnet = *kit.upgrades->coinMagnetDuration;
        EXPECT_FLOAT_EQ(*magnet.currentTierValue(), row.current);
        // A row's next value of 0 stands for "no next tier", so the else branch fails if the tier
        // is absent in a row that expects a duration.
        if (magnet.nextTier()) EXPECT_FLOAT_EQ(magnet.nextTier()->tierValue(), row.next);
        else EXPECT_EQ(row.next, 0.0f);
        // The duration rule hangs on a tier's evaluation. A null one here shows that the rule is
        // attached to duration tiers and leaves the score boost's power as stored.
        EXPECT_EQ(kit.upgrades->scoreBoostPower->tiers()[0]->tierEvaluation(), nullptr) << "the power keeps its values";
    }
}

// Level 2 adds 50 % of the first tier's 10 s, so the current 12 becomes 17 and the next 14 becomes
// 19. The powerup reads its duration in Start and holds it, which is why only the second Start
// sees 17.
TEST(WorkshopDataServiceTest, ARoomUpgradeChangesEveryReadAtOnceButARunningPowerupKeepsItsStart) {
    WorkshopKit kit;
    kit.Own(2);
    Interactables::CoinMagnetPowerup magnet(kit.upgrades->coinMagnetDuration, nullptr, &kit.powerups.data->coinMagnet(),
                                            kit.powerups.infinite, kit.powerups.bonus);
    magnet.RunStarted(nullptr);
    magnet.Start(Interactables::PowerupOrigin::Pickup);
    EXPECT_FLOAT_EQ(magnet.duration(), 12.0f);

    kit.room->setCurrentLevel(2);
    kit.room->ApplyLevel(2);
    EXPECT_FLOAT_EQ(*kit.upgrades->coinMagnetDuration->currentTierValue(), 17.0f);
    EXPECT_FLOAT_EQ(kit.upgrades->coinMagnetDuration->nextTier()->tierValue(), 19.0f);
    EXPECT_FLOAT_EQ(magnet.duration(), 12.0f) << "the running powerup keeps what it took";
    magnet.Start(Interactables::PowerupOrigin::Pickup);
    EXPECT_FLOAT_EQ(magnet.duration(), 17.0f) << "the next start reads the new level";
}

// Rows run in order on one kit; the magnet's next tier costs 100, the
// score boost power's 5000, the other upgrades have no tiers.
TEST(WorkshopDataServiceTest, TheBadgeShowsAnAffordableUpgradeUntilSeenWhileAffordable) {
    WorkshopKit kit;
    const auto& magnet = *kit.upgrades->coinMagnetDuration;
    // 150 coins cover the magnet's next tier at 100 but not the score boost's 5000, so the badge
    // depends on the magnet alone. The first check fails on the locked room even though an upgrade
    // is affordable.
    kit.wallet->coins = 150;
    EXPECT_FALSE(kit.service->ShouldShowBreadcrumb()) << "not while the room is locked";
    kit.UnlockRoom();

    struct Row {
        const char* name;
        int coins;
        bool seeMagnet;
        bool shows;
    };
    // The mark records whether the upgrade was affordable when last seen, not merely that it was
    // seen. Seeing it at 150 sets the mark, which survives the drop to 50 and the return to 150.
    // Seeing it at 50 clears the mark, so the badge comes back at 150.
    const std::vector<Row> rows = {
        {"one affordable unseen upgrade", 150, false, true},
        {"seen while affordable", 150, true, false},
        {"spent elsewhere", 50, false, false},
        {"earned back: still seen", 150, false, false},
        {"seen while unaffordable", 50, true, false},
        {"affordable again: it shows", 150, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The balance is set before the upgrade is seen, because the mark is taken from the
        // balance at that moment.
        kit.wallet->coins = row.coins;
        if (row.seeMagnet) kit.service->UpgradeWasSeen(magnet);
        EXPECT_EQ(kit.service->ShouldShowBreadcrumb(), row.shows);
    }
    EXPECT_FALSE(kit.service->upgradeWorkshopData(magnet)->upgradeSeenAsAffordable);

    Tests::NamedUnlock magnetUnlock("UPGRADE-COINMAGNET");
    // The unlock lives on the stack and is lent through a deleter that does nothing. It is
    // destroyed before the kit, so the reset at the end has to take it out of the upgrade first.
    kit.upgrades->coinMagnetDuration->unlockAsset = std::shared_ptr<Economy::IUnlock>(&magnetUnlock, [](auto*) {});
    EXPECT_FALSE(kit.service->ShouldShowBreadcrumb()) << "a locked upgrade does not count";
    kit.rooms.unlocks->Unlock(magnetUnlock);
    EXPECT_TRUE(kit.service->ShouldShowBreadcrumb());
    kit.upgrades->coinMagnetDuration->unlockAsset.reset();
}

TEST(WorkshopRoomTest, AnInvalidLevelIsLoggedAndKeepsTheLevelInForceAndTheStatLinesReadTheLevels) {
    // Declared before the kit, so an error logged while the kit is being built would also show up
    // in the exact comparison below.
    Tests::ErrorCapture errors;
    WorkshopKit kit;
    kit.room->ApplyLevel(3);
    ASSERT_NE(kit.room->currentLevelInfo(), nullptr);
    EXPECT_EQ(kit.room->currentLevelInfo()->durationUpgradeBonus(), 75);
    // The room has levels 0 to 3, so 4 is the first one past the end. It is refused with a log
    // entry rather than clamped, and the 75 % of level 3 remains.
    kit.room->ApplyLevel(4);
    EXPECT_EQ(kit.room->currentLevelInfo()->durationUpgradeBonus(), 75) << "the level in force stays";
    EXPECT_EQ(errors.errors, (std::vector<std::pair<std::string, std::string>>{
                                 {"HideoutRoom:WorkshopRoom", "Attempted to apply invalid level '4'"}}));

    ASSERT_EQ(kit.room->statModules().size(), 1u);
    const auto& duration = *kit.room->statModules()[0];
    EXPECT_EQ(duration.sprite(), "DurationIcon");
    // The kit's room was made without a text function, so a title comes out as its bare key.
    EXPECT_EQ(duration.title(), "RoomUpgradePowerupsDuration");
    EXPECT_EQ(duration.GetFormattedValue(1), "+25%");
    EXPECT_EQ(duration.GetFormattedValue(3), "+75%");
    // The duration line has no text for the top level, whereas the large cap line below does, so a
    // reader of a stat line has to handle both.
    EXPECT_FALSE(duration.maxLevelValue().has_value());

    // A second room over the same data, this time with a text function. The angle brackets show
    // which strings went through it; sprite names come back without them.
    Hideout::WorkshopRoom texts(kit.rooms.service, &kit.room->data(),
                                [](std::string_view key) { return "<" + std::string(key) + ">"; });
    const auto& caps = *texts.largeStatModule();
    EXPECT_EQ(caps.sprite(), "CapIcon");
    EXPECT_EQ(caps.title(), "<RoomUpgradePowerupsCapIncreaseTitle>");
    EXPECT_EQ(caps.GetFormattedValue(2), "<RoomUpgradePowerupsCapIncrease>");
    EXPECT_EQ(caps.maxLevelValue(), std::optional<std::string>("<RoomUpgradePowerupsCapIncreaseMaxed>"));
    EXPECT_EQ(texts.statModules()[0]->title(), "<RoomUpgradePowerupsDuration>");
}

} // namespace
