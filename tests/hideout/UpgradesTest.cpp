// The workshop's upgrades over an inventory: tier 0 granted silently at
// start, current and next from the unbroken chain of owned tiers, one
// onUpgraded and one purchase report per bought next tier (before the
// buyer hears of it), silence for tiers bought out of order, and the
// inventory's debug reset granting the first tiers again; the collections'
// identifier rule, the parameters an upgrade copies and the tier icons.

#include "TestUpgrades.h"
#include "economy/records/IUnlock.h"
#include "hideout/upgrades/IUpgradeAnalytics.h"
#include "hideout/upgrades/IUpgradeTierEvaluation.h"
#include "hideout/upgrades/TierValueIconData.h"
#include "hideout/upgrades/Upgrade.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "hideout/upgrades/UpgradeItemData.h"
#include "hideout/upgrades/UpgradeTier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace Vellgate::Hideout::Upgrades;

// Notes the tier that is current while the report is being made. Reading it inside the call shows
// that the upgrade has already moved on by then; a report sent before the change would record the
// old tier.
class RecordingAnalytics final : public IUpgradeAnalytics {
public:
    void LogItemUpgraded(const Upgrade& upgrade) override {
        items.push_back(upgrade.currentTier() ? upgrade.currentTier()->id() : "none");
    }
    // Has to be overridden for the class to be instantiable, but room upgrades are not recorded
    // here.
    void LogHideoutRoomUpgraded(std::string_view, int, std::span<const Vellgate::Economy::CurrencyItem>) override {}
    std::vector<std::string> items;
};

// Tier i gets the prefix followed by i as its id and 10 + i as its value, so three shieldduration
// tiers are shieldduration0 to shieldduration2, worth 10, 11 and 12. Required ids are left unset.
std::vector<UpgradeTier> Tiers(const std::string& prefix, int count) {
    std::vector<UpgradeTier> tiers(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        tiers[static_cast<std::size_t>(i)].Editor_SetId(prefix + std::to_string(i));
        tiers[static_cast<std::size_t>(i)]._tierValue = 10.0f + static_cast<float>(i);
    }
    return tiers;
}

// The constructor fills in the data but leaves handler null until Build, so a test can first
// change tiers or put items into the inventory. The first tiers are granted during Build, so
// changes made later miss that step. The handler receives the address of data; a copied kit would
// still share a handler tied to the original.
struct HandlerKit {
    HandlerKit() {
        // The tier walk needs five tiers to leave gaps and to own a late tier early; three are
        // enough for the others.
        data.coinMagnet.duration.tiers = Tiers("coinmagnetduration", 5);
        data.coinMultiplier.duration.tiers = Tiers("coinmultiplierduration", 3);
        data.scoreBoost.duration.tiers = Tiers("scoreboostduration", 3);
        data.scoreBoost.power.tiers = Tiers("scoreboostpower", 3);
        data.doubleJump.duration.tiers = Tiers("doublejumpduration", 3);
        data.slowFall.duration.tiers = Tiers("slowfallduration", 3);
        data.shield.duration.tiers = Tiers("shieldduration", 3);
        data.droneRide.duration.tiers = Tiers("dronerideduration", 3);
        // Filled in although the handler makes no upgrade from them, so a test can tell tiers that
        // are passed over from tiers that do not exist.
        data.droneRide.allowedHits.tiers = Tiers("dronerideallowedhits", 3);
        data.speedSuit.duration.tiers = Tiers("speedsuitduration", 3);
        data.powerGloves.duration.tiers = Tiers("powerglovesduration", 3);
    }
    void Build() { handler = std::make_shared<UpgradeHandler>(&data, inventory, analytics); }

    // Declared before handler, so it is destroyed after the kit's own reference to the handler is
    // released.
    UpgradeItemData data;
    std::shared_ptr<TestSupport::TestUpgradeInventory> inventory =
        std::make_shared<TestSupport::TestUpgradeInventory>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<UpgradeHandler> handler;
};

// Turns a null tier into text, so a missing tier can be compared and shown in a failure message
// without being dereferenced.
std::string IdOf(const UpgradeTier* tier) { return tier ? tier->id() : "none"; }

TEST(UpgradeHandlerTest, AFreshSaveOwnsEveryFirstTierSilentlyInTheHandlersOrder) {
    HandlerKit kit;
    kit.Build();
    // The handler's order matters here: each index is used for both lists, and the fixed positions
    // 0, 3 and 9 are tied to named upgrades.
    const std::vector<std::string> prefixes = {"coinmagnetduration", "coinmultiplierduration", "scoreboostduration",
                                               "scoreboostpower",    "doublejumpduration",     "slowfallduration",
                                               "shieldduration",     "dronerideduration",      "speedsuitduration",
                                               "powerglovesduration"};
    const auto& all = kit.handler->GetAllUpgrades();
    // Stops the test on a mismatch, because the loop runs over all but also indexes prefixes, and
    // a longer list would read past its end.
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
    // Ten tiers have just gone into the inventory, and none of them may count as a purchase.
    EXPECT_TRUE(kit.analytics->items.empty());

    kit.handler->UnlockFirstLevels();
    EXPECT_EQ(kit.inventory->items["coinmagnetduration0"], 1) << "an owned first tier is not added twice";
}

// One upgrade of five tiers walked through grants, purchases and removals;
// each row starts from the state the row above left.
TEST(UpgradeHandlerTest, TheTierWalk) {
    HandlerKit kit;
    kit.inventory->items["coinmagnetduration2"] = 1; // bought earlier, out of order
    // Adds the missing tier 0, so the walk starts with tiers 0 and 2 owned. The gap at tier 1
    // keeps the current tier at 0 and makes 1 the next.
    kit.Build();
    Upgrade& magnet = *kit.handler->coinMagnetDuration;
    std::vector<std::string> upgraded;
    // The callback gets the current tier before and after the change. They need not be neighbours,
    // as filling a gap can carry the chain over tiers owned earlier.
    auto subscription = magnet.onUpgraded().Subscribe(
        [&](const UpgradeTier* from, const UpgradeTier* to) { upgraded.push_back(IdOf(from) + ">" + IdOf(to)); });
    enum class Act { Add, Remove };
    // current and next describe the upgrade after the act, and upgraded lists the changes it
    // announced. An empty list demands silence.
    struct Row {
        const char* name;
        Act act;
        const char* id;
        const char* current;
        const char* next;
        std::vector<std::string> upgraded;
    };
    // The current tier ends the unbroken run from tier 0, and the next is the one after it. Buying
    // 1 while 2 is owned moves current from 0 straight to 2; buying 3 while 4 is owned reaches the
    // end, with no next tier. Removals move the tiers without an announcement. Once tier 0 is gone
    // the run has no start, yet the answer is still 0 with 1 next, even though tier 1 is owned at
    // that point.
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
        // Both records are emptied for each row while the inventory carries over, so a row is
        // judged by its own act alone.
        upgraded.clear();
        kit.analytics->items.clear();
        if (row.act == Act::Add) kit.inventory->AddItem(row.id, 1);
        else kit.inventory->RemoveItem(row.id);
        EXPECT_EQ(IdOf(magnet.currentTier()), row.current);
        EXPECT_EQ(IdOf(magnet.nextTier()), row.next);
        EXPECT_EQ(upgraded, row.upgraded);
        // The expected reports are derived from the announced changes by taking the part after the
        // arrow: coinmagnetduration0>coinmagnetduration2 gives coinmagnetduration2. The report
        // thus names the tier reached, not tier 1, which was bought. A row without changes leaves
        // the list empty, so the analytics must stay silent as well.
        std::vector<std::string> reported;
        for (const std::string& change : row.upgraded)
            reported.push_back(change.substr(change.find('>') + 1));
        EXPECT_EQ(kit.analytics->items, reported) << "one report per change, naming the new current tier";
    }
}

TEST(UpgradeHandlerTest, UpgradesWithOneOrNoTiersAndTheValueRule) {
    HandlerKit kit;
    // Both edits have to come before Build. A single tier is granted at once and leaves nothing to
    // buy; an empty list leaves nothing to grant, so both tiers are null and the value is an empty
    // optional instead of 0.
    kit.data.shield.duration.tiers = Tiers("shieldduration", 1);
    kit.data.slowFall.duration.tiers.clear();
    kit.Build();
    EXPECT_EQ(IdOf(kit.handler->shieldDuration->currentTier()), "shieldduration0");
    EXPECT_EQ(kit.handler->shieldDuration->nextTier(), nullptr);
    EXPECT_EQ(kit.handler->slowFallDuration->currentTier(), nullptr);
    EXPECT_EQ(kit.handler->slowFallDuration->nextTier(), nullptr);
    EXPECT_EQ(kit.handler->slowFallDuration->currentTierValue(), std::nullopt);

    // None of the stored values is zero, so doubling makes the evaluated value differ from the
    // stored one on each tier.
    struct Doubling final : IUpgradeTierEvaluation {
        float Evaluate(float value) const override { return value * 2.0f; }
    };
    Upgrade& magnet = *kit.handler->coinMagnetDuration;
    EXPECT_EQ(magnet.currentTierValue(), 10.0f) << "the stored value before a rule";
    // The rule is installed on an upgrade that already has its tiers, and it has to reach all
    // five, not just the current one. The stored 10 to 14 then read as 20 to 28, while
    // storedTierValue keeps the original numbers.
    magnet.SetValueEvaluation(std::make_shared<Doubling>());
    for (const UpgradeTier* tier : magnet.tiers())
        EXPECT_EQ(tier->tierValue(), tier->storedTierValue() * 2.0f);
    EXPECT_EQ(magnet.tiers()[0]->tierEvaluation(), magnet.tiers()[4]->tierEvaluation()) << "one shared rule";
    EXPECT_EQ(kit.handler->coinMultiplierDuration->currentTierValue(), 10.0f) << "other upgrades keep theirs";
}

} // namespace

namespace {

// Carries nothing but a key, which the test reads back through the upgrade to see that this unlock
// was taken over.
class KeyUnlock final : public Vellgate::Economy::IUnlock {
public:
    std::string unlockKey() const override { return "SlowFallDurationUpgradeUnlock"; }
    void OnUnlocked() override {}
};

} // namespace

// Each collection's prefix and fields; the authoring step writes the ids
// and the required-id chain, and SetupTiers names what departs from them.
TEST(UpgradeCollectionsTest, IdentifiersFollowPrefixSuffixAndIndex) {
    UpgradeItemData data;
    // The rows follow the order of collections(), and the names in each row that of
    // upgradeFields(). A field keeps its capitals here, as in allowedHits, but the id made from it
    // is all lower case: dronerideallowedhits2.
    const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
        {"coinmagnet", {"duration"}},
        {"coinmultiplier", {"duration"}},
        {"scoreboost", {"duration", "power"}},
        {"doublejump", {"duration"}},
        {"slowfall", {"duration"}},
        {"shield", {"duration"}},
        {"droneride", {"duration", "allowedHits"}},
        {"speedsuit", {"duration"}},
        {"powergloves", {"duration"}}};
    const auto collections = data.collections();
    ASSERT_EQ(collections.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].first);
        EXPECT_EQ(collections[i]->upgradeIdPrefix(), rows[i].first);
        const auto fields = collections[i]->upgradeFields();
        ASSERT_EQ(fields.size(), rows[i].second.size());
        for (std::size_t f = 0; f < fields.size(); ++f) {
            EXPECT_EQ(fields[f].second, rows[i].second[f]);
            // The field points at the collection's own parameters, so this gives data itself three
            // blank tiers, which the checks after the loop read back.
            fields[f].first->tiers.resize(3);
        }
        // Writing and checking have to agree: straight after the setup there is nothing left to
        // report.
        collections[i]->Editor_SetupIdentifiers();
        EXPECT_TRUE(collections[i]->CheckIdentifiers().empty());
    }
    EXPECT_EQ(data.droneRide.allowedHits.tiers[2].id(), "dronerideallowedhits2");
    // Each tier requires the one before it, so tier 2 needs the id ending in 1, and tier 0 needs
    // nothing.
    EXPECT_EQ(data.droneRide.allowedHits.tiers[2].requiredIds(), std::vector<std::string>{"dronerideallowedhits1"});
    EXPECT_TRUE(data.coinMagnet.duration.tiers[0].requiredIds().empty());
    EXPECT_EQ(data.scoreBoost.power.tiers[1].id(), "scoreboostpower1");

    // One departure per tier: tier 1 gets a wrong id, tier 2 loses its requirement, and tier 0
    // gains one it may not have.
    data.shield.duration.tiers[1].Editor_SetId("shieldduration7");
    data.shield.duration.tiers[2].Editor_SetRequiredIds({});
    data.shield.duration.tiers[0].Editor_SetRequiredIds({"shieldduration1"});
    const std::vector<std::string> wrong = data.shield.SetupTiers(data.shield.duration.tiers, "duration");
    // The messages follow the order of the tiers, not of the edits, and start with the id a tier
    // has now. What is expected comes from the index: tier 2 should still require shieldduration1,
    // although tier 1 is called shieldduration7 at this point.
    EXPECT_EQ(wrong, (std::vector<std::string>{"shieldduration0: requires nothing", "shieldduration7: shieldduration1",
                                               "shieldduration2: requires shieldduration1"}));
    EXPECT_EQ(data.shield.duration.tiers[1].id(), "shieldduration7") << "checking changes nothing";
}

// An upgrade built from its designer data takes the presentation, the
// unlock and its origin once; without an unlock it is available at once.
TEST(UpgradeCollectionsTest, AnUpgradeCopiesItsParameters) {
    KeyUnlock unlock;
    UpgradeParameters parameters;
    parameters.tiers = Tiers("slowfallduration", 2);
    parameters.unlockParameters = &unlock;
    parameters.unlockOrigin = UnlockOrigin::InRun;
    parameters.presentation.titleKey = "PowerUpNameSlowFall";
    parameters.presentation.useDurationUI = false;
    auto inventory = std::make_shared<TestSupport::TestUpgradeInventory>();
    // Takes the parameters by address. The tiers it lists are those inside this vector, so
    // resizing the vector while the upgrade is in use would leave it with dangling pointers.
    Upgrade upgrade(&parameters, inventory, nullptr);
    ASSERT_EQ(upgrade.tiers().size(), 2u);
    EXPECT_EQ(upgrade.tiers()[1], &parameters.tiers[1]) << "the data's own tiers";
    // Stops the test if there is no unlock, since the next line dereferences it.
    ASSERT_TRUE(upgrade.unlockAsset);
    EXPECT_EQ(upgrade.unlockAsset->unlockKey(), "SlowFallDurationUpgradeUnlock");
    EXPECT_EQ(upgrade.unlockOrigin, UnlockOrigin::InRun);
    EXPECT_EQ(upgrade.presentation.titleKey, "PowerUpNameSlowFall");
    EXPECT_FALSE(upgrade.presentation.useDurationUI);
    // Edits the source after construction. The title must stay as it was, because the presentation
    // is copied, unlike the tiers.
    parameters.presentation.titleKey = "Changed";
    EXPECT_EQ(upgrade.presentation.titleKey, "PowerUpNameSlowFall");

    // Left at its defaults, so there is neither an unlock nor a tier, and a current tier of null
    // is a valid state.
    UpgradeParameters open;
    Upgrade available(&open, inventory, nullptr);
    EXPECT_FALSE(available.unlockAsset);
    EXPECT_EQ(available.unlockOrigin, UnlockOrigin::Default);
    EXPECT_EQ(available.currentTier(), nullptr);
}

TEST(UpgradeCollectionsTest, TierIconsAndModelsByIndex) {
    TierValueIconData icons;
    icons._sprites = {"Tier0", "Tier1"};
    ::Engine::SceneObject* const first = reinterpret_cast<::Engine::SceneObject*>(0x10);
    // The first entry is a made-up address that serves for the comparison with null and must not
    // be dereferenced. The second is null, so tier 1 has an icon but no model.
    icons._models = {first, nullptr};
    // With two entries, -1 and 2 lie just outside on either side. Both are answered with an empty
    // name and a null model, so a caller may pass an index that has no tier.
    const std::vector<std::tuple<int, std::string, bool>> rows = {
        {-1, "", false}, {0, "Tier0", true}, {1, "Tier1", false}, {2, "", false}};
    for (const auto& [index, sprite, hasModel] : rows) {
        SCOPED_TRACE(index);
        EXPECT_EQ(icons.GetData(index), sprite);
        EXPECT_EQ(icons.GetModel(index) != nullptr, hasModel);
    }
}
