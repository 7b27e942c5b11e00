// Unlock rewards: an unlock already granted is not payable and sends
// nothing; a world known but with new zones still reports; every kind paid
// twice in a row unlocks once and reports once.

#include "EconomyFixture.h"
#include "economy/HideoutUnlockLootParameters.h"
#include "economy/Loot.h"
#include "economy/UnlockAsset.h"
#include "economy/UnlockAssetLootParameters.h"
#include "economy/UnlockService.h"
#include "economy/WorldAndZoneUnlockParameters.h"
#include "persistence/save/ChangeableUnlocksData.h"

using namespace EconomyTest;
using Vellgate::Level::LevelWorld;
using Vellgate::Level::LevelZone;

namespace {

class UnlockLootTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        service = std::make_shared<Eco::UnlockService>(save);
        analytics = std::make_shared<RecordingFeatureUnlockAnalytics>(journal);
        Eco::UnlockableLootParameters::InitializeType(
            [this] { return std::static_pointer_cast<Eco::IUnlockService>(service); },
            [this] { return std::static_pointer_cast<Vellgate::Analytics::IFeatureUnlockAnalytics>(analytics); });
        Eco::UnlockAsset::InitializeType([this] { return std::static_pointer_cast<Eco::IUnlockService>(service); });
    }
    void TearDown() override {
        Eco::UnlockableLootParameters::ResetTypeForTests();
        EconomyFixture::TearDown();
    }
    std::shared_ptr<Eco::UnlockService> service;
    std::shared_ptr<RecordingFeatureUnlockAnalytics> analytics;
};

TEST_F(UnlockLootTest, AnUnlockAlreadyGrantedIsNotPayableAndSendsNothing) {
    Eco::UnlockAsset room;
    room._unlockKey = "HIDEOUT-VaultRoom";
    Eco::UnlockAssetLootParameters kind;
    kind.setName("VaultRoomUnlock");
    kind._unlockAsset = &room;
    kind._sendFeatureUnlockEvent = true;
    kind._analyticsName = "VaultRoom";
    ASSERT_TRUE(service->Unlock(room));
    EXPECT_FALSE(kind.canBePayedOut());
    const Eco::Loot loot(&kind, 1);
    const auto paid = loot.Payout("PlayersJourney");
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(paid->ToString(), "1xVaultRoomUnlock");
    EXPECT_TRUE(journal.empty());
}

TEST_F(UnlockLootTest, AKnownWorldWithNewZonesStillReports) {
    Eco::WorldAndZoneUnlockParameters kind;
    kind.setName("MainZone4");
    kind._world = LevelWorld::Main;
    kind._zones = LevelZone::Zone4;
    kind._sendFeatureUnlockEvent = true;
    kind._analyticsName = "MainZone4";
    EXPECT_TRUE(kind.canBePayedOut());
    (void)Eco::Loot(&kind, 1).Payout("S");
    EXPECT_EQ(journal, (Journal{"feature MainZone4"}));
    EXPECT_FALSE(kind.canBePayedOut());
    EXPECT_TRUE(service->IsUnlocked(LevelWorld::Main, LevelZone::Zone4));
}

TEST_F(UnlockLootTest, EveryKindPaidTwiceUnlocksOnceAndReportsOnce) {
    Eco::UnlockAsset feature, hideout;
    feature._unlockKey = "SeasonPassUnlock";
    hideout._unlockKey = "HideoutUnlock";
    Eco::UnlockAssetLootParameters featureKind;
    featureKind._unlockAsset = &feature;
    Eco::HideoutUnlockLootParameters hideoutKind;
    hideoutKind._hideoutUnlock = &hideout;
    Eco::WorldAndZoneUnlockParameters roofKind;
    roofKind._world = LevelWorld::Rooftops;
    roofKind._zones = LevelZone::Zone1 | LevelZone::Zone2;
    std::vector<Eco::LootParameters*> kinds = {&featureKind, &hideoutKind, &roofKind};
    const std::vector<std::string> names = {"SeasonPass", "Hideout", "Rooftops"};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        auto* kind = kinds[i];
        kind->setName(names[i]);
        if (auto* u = dynamic_cast<Eco::UnlockableLootParameters*>(kind)) {
            u->_sendFeatureUnlockEvent = true;
            u->_analyticsName = names[i];
        } else {
            roofKind._sendFeatureUnlockEvent = true;
            roofKind._analyticsName = names[i];
        }
    }
    std::vector<std::string> unlocked;
    auto sub = service->onUnlocked().Subscribe([&](Eco::IUnlock& u) { unlocked.push_back(u.unlockKey()); });
    for (auto* kind : kinds) {
        const Eco::Loot loot(kind, 1);
        (void)loot.Payout("S");
        (void)loot.Payout("S");
        EXPECT_FALSE(kind->canBePayedOut()) << kind->name();
    }
    EXPECT_EQ(journal, (Journal{"feature SeasonPass", "feature Hideout", "feature Rooftops"}));
    EXPECT_EQ(unlocked, (std::vector<std::string>{"SeasonPassUnlock", "HideoutUnlock"}));
    EXPECT_TRUE(service->IsUnlocked(LevelWorld::Rooftops, LevelZone::Zone1 | LevelZone::Zone2));
}

} // namespace
