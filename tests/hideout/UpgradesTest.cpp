// The workshop's upgrades over an inventory: tier 0 granted silently at
// start, current and next from the unbroken chain of owned tiers, one
// onUpgraded and one purchase report per bought next tier (before the
// buyer hears of it), silence for tiers bought out of order, and the
// inventory's debug reset granting the first tiers again.

#include "TestUpgrades.h"
#include "hideout/upgrades/IUpgradeAnalytics.h"
#include "hideout/upgrades/IUpgradeTierEvaluation.h"
#include "hideout/upgrades/Upgrade.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "hideout/upgrades/UpgradeItemData.h"
#include "hideout/upgrades/UpgradeTier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Hideout::Upgrades;

class RecordingAnalytics final : public IUpgradeAnalytics {
public:
    void LogItemUpgraded(const Upgrade& upgrade) override {
        items.push_back(upgrade.currentTier() ? upgrade.currentTier()->id() : "none");
    }
    void LogHideoutRoomUpgraded(std::string_view, int, std::span<const Vellgate::Economy::CurrencyItem>) override {}
    std::vector<std::string> items;
};

std::vector<UpgradeTier> Tiers(const std::string& prefix, int count) {
    std::vector<UpgradeTier> tiers(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        tiers[static_cast<std::size_t>(i)].Editor_SetId(prefix + std::to_string(i));
        tiers[static_cast<std::size_t>(i)]._tierValue = 10.0f + static_cast<float>(i);
    }
    return tiers;
}

struct HandlerKit {
    HandlerKit() {
        data.coinMagnet.duration = Tiers("coinmagnetduration", 5);
        data.coinMultiplier.duration = Tiers("coinmultiplierduration", 3);
        data.scoreBoost.duration = Tiers("scoreboostduration", 3);
        data.scoreBoost.power = Tiers("scoreboostpower", 3);
        data.doubleJump.duration = Tiers("doublejumpduration", 3);
        data.slowFall.duration = Tiers("slowfallduration", 3);
        data.shield.duration = Tiers("shieldduration", 3);
        data.droneRide.duration = Tiers("dronerideduration", 3);
        data.droneRide.allowedHits = Tiers("dronerideallowedhits", 3);
        data.speedSuit.duration = Tiers("speedsuitduration", 3);
        data.powerGloves.duration = Tiers("powerglovesduration", 3);
    }
    void Build() { handler = std::make_shared<UpgradeHandler>(&data, inventory, analytics); }

    UpgradeItemData data;
    std::shared_ptr<TestSupport::TestUpgradeInventory> inventory =
        std::make_shared<TestSupport::TestUpgradeInventory>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<UpgradeHandler> handler;
};

std::string IdOf(const UpgradeTier* tier) { return tier ? tier->id() : "none"; }

TEST(UpgradeHandlerTest, AFreshSaveOwnsEveryFirstTierSilentlyInTheHandlersOrder) {
    HandlerKit kit;
    kit.Build();
    const std::vector<std::string> prefixes = {"coinmagnetduration", "coinmultiplierduration", "scoreboostduration",
                                               "scoreboostpower",    "doublejumpduration",     "slowfallduration",
                                               "shieldduration",     "dronerideduration",      "speedsuitduration",
                                               "powerglovesduration"};
    const auto& all = kit.handler->GetAllUpgrades();
    ASSERT_EQ(all.size(), prefixes.size());
    EXPECT_EQ(all[0], kit.handler->coinMagnetDuration);
    EXPECT_EQ(all[3], kit.handler->scoreBoostPower);
    EXPECT_EQ(all[9], kit.handler->powerGlovesDuration);
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(prefixes[i]);
        EXPECT_EQ(IdOf(all[i]->currentTier()), prefixes[i] + "0");
        EXPECT_EQ(IdOf(all[i]->nextTier()), prefixes[i] + "1");
        EXPECT_EQ(kit.inventory->items[prefixes[i] + "0"], 1);
    }
    EXPECT_FALSE(kit.inventory->HasItem("dronerideallowedhits0")) << "the allowed hits build no upgrade";
    EXPECT_TRUE(kit.analytics->items.empty());

    kit.handler->UnlockFirstLevels();
    EXPECT_EQ(kit.inventory->items["coinmagnetduration0"], 1) << "an owned first tier is not added twice";
}

// One upgrade of five tiers walked through grants, purchases and removals;
// each row starts from the state the row above left.
TEST(UpgradeHandlerTest, TheTierWalk) {
    HandlerKit kit;
    kit.inventory->items["coinmagnetduration2"] = 1; // bought earlier, out of order
    kit.Build();
    Upgrade& magnet = *kit.handler->coinMagnetDuration;
    std::vector<std::string> upgraded;
    auto subscription = magnet.onUpgraded().Subscribe(
        [&](const UpgradeTier* from, const UpgradeTier* to) { upgraded.push_back(IdOf(from) + ">" + IdOf(to)); });
    enum class Act { Add, Remove };
    struct Row {
        const char* name;
        Act act;
        const char* id;
        const char* current;
        const char* next;
        std::vector<std::string> upgraded;
    };
    const std::vector<Row> rows = {
        {"tiers 0 and 2 owned: tier 1 is bought",
         Act::Add,
         "coinmagnetduration1",
         "coinmagnetduration2",
         "coinmagnetduration3",
         {"coinmagnetduration0>coinmagnetduration2"}},
        {"a later tier granted out of order changes nothing",
         Act::Add,
         "coinmagnetduration4",
         "coinmagnetduration2",
         "coinmagnetduration3",
         {}},
        {"a later tier of another upgrade is ignored by both",
         Act::Add,
         "shieldduration2",
         "coinmagnetduration2",
         "coinmagnetduration3",
         {}},
        {"the next tier, with the last already owned: the chain ends",
         Act::Add,
         "coinmagnetduration3",
         "coinmagnetduration4",
         "none",
         {"coinmagnetduration2>coinmagnetduration4"}},
        {"removing a middle tier breaks the chain, silently",
         Act::Remove,
         "coinmagnetduration2",
         "coinmagnetduration1",
         "coinmagnetduration2",
         {}},
        {"removing tier 0: tier 0 current, tier 1 next",
         Act::Remove,
         "coinmagnetduration0",
         "coinmagnetduration0",
         "coinmagnetduration1",
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        upgraded.clear();
        kit.analytics->items.clear();
        if (row.act == Act::Add) kit.inventory->AddItem(row.id, 1);
        else kit.inventory->RemoveItem(row.id);
        EXPECT_EQ(IdOf(magnet.currentTier()), row.current);
        EXPECT_EQ(IdOf(magnet.nextTier()), row.next);
        EXPECT_EQ(upgraded, row.upgraded);
        std::vector<std::string> reported;
        for (const std::string& change : row.upgraded)
            reported.push_back(change.substr(change.find('>') + 1));
        EXPECT_EQ(kit.analytics->items, reported) << "one report per change, naming the new current tier";
    }
}

TEST(UpgradeHandlerTest, UpgradesWithOneOrNoTiersAndTheValueRule) {
    HandlerKit kit;
    kit.data.shield.duration = Tiers("shieldduration", 1);
    kit.data.slowFall.duration.clear();
    kit.Build();
    EXPECT_EQ(IdOf(kit.handler->shieldDuration->currentTier()), "shieldduration0");
    EXPECT_EQ(kit.handler->shieldDuration->nextTier(), nullptr);
    EXPECT_EQ(kit.handler->slowFallDuration->currentTier(), nullptr);
    EXPECT_EQ(kit.handler->slowFallDuration->nextTier(), nullptr);
    EXPECT_EQ(kit.handler->slowFallDuration->currentTierValue(), std::nullopt);

    struct Doubling final : IUpgradeTierEvaluation {
        float Evaluate(float value) const override { return value * 2.0f; }
    };
    Upgrade& magnet = *kit.handler->coinMagnetDuration;
    EXPECT_EQ(magnet.currentTierValue(), 10.0f) << "the stored value before a rule";
    magnet.SetValueEvaluation(std::make_shared<Doubling>());
    for (const UpgradeTier* tier : magnet.tiers())
        EXPECT_EQ(tier->tierValue(), tier->storedTierValue() * 2.0f);
    EXPECT_EQ(magnet.tiers()[0]->tierEvaluation(), magnet.tiers()[4]->tierEvaluation()) << "one shared rule";
    EXPECT_EQ(kit.handler->coinMultiplierDuration->currentTierValue(), 10.0f) << "other upgrades keep theirs";
}

} // namespace
