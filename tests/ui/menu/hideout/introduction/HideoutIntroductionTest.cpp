/*
 * Tests that the hideout introduction pays out the first room's unlock once, and when it may pay
 * it again. Two records decide this: the onboarding key that says the room was claimed, and the
 * unlock held by the unlock service, both backed by the save game. PayFirstRoomIfNeeded goes by
 * the key alone, while RepayFirstRoomIfLost acts when the key is closed but the unlock is absent.
 * Restart drops whatever was not saved, and a subscription counts the unlocks as they happen.
 */
#include "ui/menu/hideout/introduction/HideoutIntroduction.h"

#include "../../../../economy/EconomyFixture.h"
#include "economy/UnlockAsset.h"
#include "economy/UnlockAssetLootParameters.h"
#include "economy/UnlockService.h"
#include "engine/scene/SceneObject.h"
#include "onboarding/OnboardingSaveKey.h"

#include <gtest/gtest.h>

// The hideout introduction's payout of the first room over the real save
// game, unlock service and onboarding keys: one payout per save, however
// often the introduction asks, and a payout lost to a kill before the save
// was written paid again on the restart.

namespace EconomyTest {
namespace {

using Vellgate::UI::Menu::HideoutMenu::HideoutIntroduction;

class HideoutIntroductionTest : public EconomyFixture {
protected:
    // The lambdas are registered before unlocks is created. That works because they read the
    // member when called, not now.
    void SetUp() override {
        EconomyFixture::SetUp();
        Vellgate::Onboarding::OnboardingSaveKey::InitializeType(
            [this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
        Eco::UnlockableLootParameters::InitializeType(
            [this] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); },
            [] { return std::shared_ptr<Vellgate::Analytics::IFeatureUnlockAnalytics>(); });
        Eco::UnlockAsset::InitializeType([this] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); });
        unlocks = std::make_shared<Eco::UnlockService>(save);
        workshop._unlockKey = "HIDEOUT-WorkshopRoom";
        workshopLoot.setName("WorkshopUnlockLoot");
        workshopLoot._unlockAsset = &workshop;
        claimed.setName("HideoutFirstRoomClaimed");
        explained.setName("HideoutExplained");
        intro = Engine::SceneObject::Create("HideoutPage")->AddComponent<HideoutIntroduction>();
        // The payout is a loot of one piece, whose parameters lead to the workshop's unlock.
        // Paying it therefore goes through the unlock service and raises the event counted below.
        intro->_unlockLootFirst = Eco::Loot(&workshopLoot, 1);
        intro->_hideoutFirstRoomClaimed = &claimed;
        intro->_hideoutExplained = &explained;
        unlockedEvents = unlocks->onUnlocked().Subscribe([this](Eco::IUnlock&) { ++unlockedCount; });
    }
    // The subscription goes first, while the service it listens to still exists, and the types let
    // go of their lambdas before the base fixture is taken down.
    void TearDown() override {
        unlockedEvents = Engine::Subscription();
        Eco::UnlockableLootParameters::ResetTypeForTests();
        Vellgate::Onboarding::OnboardingSaveKey::ResetTypeForTests();
        EconomyFixture::TearDown();
    }
    // A kill: the save is read again from what was last written.
    void Restart() {
        save = StartSave();
        // Must follow the new save, since the service is built on it. Unlocks known only to the
        // previous service are gone, just as after a kill.
        unlocks = std::make_shared<Eco::UnlockService>(save);
        // The kinds keep the service they found: hand them the new one.
        Eco::UnlockableLootParameters::InitializeType(
            [this] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); },
            [] { return std::shared_ptr<Vellgate::Analytics::IFeatureUnlockAnalytics>(); });
        Eco::UnlockAsset::InitializeType([this] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); });
        // The earlier subscription belonged to the replaced service, so without a new one later
        // unlocks would go uncounted.
        unlockedEvents = unlocks->onUnlocked().Subscribe([this](Eco::IUnlock&) { ++unlockedCount; });
    }
    bool WorkshopUnlocked() const { return unlocks->IsUnlocked(workshop); }

    std::shared_ptr<Eco::UnlockService> unlocks;
    Eco::UnlockAsset workshop;
    Eco::UnlockAssetLootParameters workshopLoot;
    Vellgate::Onboarding::OnboardingSaveKey claimed;
    Vellgate::Onboarding::OnboardingSaveKey explained;
    HideoutIntroduction* intro = nullptr;
    int unlockedCount = 0;
    Engine::Subscription unlockedEvents;
};

// Once the key is closed and the unlock is there, neither method has anything left to do, so the
// count stays at 1.
TEST_F(HideoutIntroductionTest, TheFirstRoomIsPaidOnlyWhileItsKeyIsOpenAndTheKeyClosesInTheSameStep) {
    EXPECT_FALSE(intro->explained());
    intro->PayFirstRoomIfNeeded();
    EXPECT_TRUE(WorkshopUnlocked());
    EXPECT_TRUE(claimed.completed());
    EXPECT_EQ(unlockedCount, 1);
    intro->PayFirstRoomIfNeeded();
    intro->RepayFirstRoomIfLost();
    EXPECT_EQ(unlockedCount, 1) << "a second introduction or focus pays nothing";
    EXPECT_FALSE(intro->explained()) << "the dialog completes that key";
}

TEST_F(HideoutIntroductionTest, AKillBeforeTheSavePaysAgainOnTheRestartAndTheSavedGameHoldsItOnce) {
    intro->PayFirstRoomIfNeeded();
    Restart();
    EXPECT_FALSE(claimed.completed()) << "nothing was written";
    EXPECT_FALSE(WorkshopUnlocked());
    // The repay needs a closed key. Here the key and the unlock were lost together, so this is a
    // first payout again and not a repair.
    intro->RepayFirstRoomIfLost();
    EXPECT_FALSE(WorkshopUnlocked()) << "an open key is the introduction's to pay";
    intro->PayFirstRoomIfNeeded();
    // The rest of the test depends on this write: if it failed, the restart would bring back the
    // unpaid state.
    ASSERT_TRUE(save->Save());
    Restart();
    EXPECT_TRUE(claimed.completed());
    EXPECT_TRUE(WorkshopUnlocked());
    // The two payouts before the save were both counted, so the count starts over to show that
    // nothing is paid after this restart.
    unlockedCount = 0;
    intro->PayFirstRoomIfNeeded();
    intro->RepayFirstRoomIfLost();
    EXPECT_EQ(unlockedCount, 0);
}

TEST_F(HideoutIntroductionTest, AClaimedKeyWithoutItsUnlockInForceIsRepaidAtLoad) {
    // Closes the key by hand without any payout, which gives the mismatch that only the repay is
    // meant to settle.
    claimed.setCompleted(true);
    EXPECT_FALSE(WorkshopUnlocked());
    intro->PayFirstRoomIfNeeded();
    EXPECT_FALSE(WorkshopUnlocked()) << "the key says it was paid";
    intro->RepayFirstRoomIfLost();
    EXPECT_TRUE(WorkshopUnlocked());
    EXPECT_EQ(unlockedCount, 1);
}

} // namespace
} // namespace EconomyTest
