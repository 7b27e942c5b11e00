// Payout rules of the conditional currencies, against the real wallet,
// save, unlock service and character data: hammers below their cap after
// their onboarding step, tokens of unlocked characters only, skin tokens by
// their condition, research tokens once the research room is unlocked, room tokens once
// some room is, upgrade tokens once the workshop is, and upgrade blueprints
// while the unbought upgrades and room levels need more than the wallet
// holds.

#include "../crew/CrewStandIn.h"
#include "../hideout/RoomStandIns.h"
#include "EconomyFixture.h"
#include "crew/CharacterData.h"
#include "crew/CharacterDataService.h"
#include "crew/CharacterParameters.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/HammerParameters.h"
#include "economy/PurchaseData.h"
#include "economy/PurchaseHandler.h"
#include "economy/ResearchRoomUnlockLootParameters.h"
#include "economy/ResearchTokenParameters.h"
#include "economy/RoomTokenParameters.h"
#include "economy/ShieldPowerupUnlockLootParameters.h"
#include "economy/SkinTokenParameters.h"
#include "economy/TokenParameters.h"
#include "economy/UnlockService.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/UpgradeBlueprintParameters.h"
#include "economy/UpgradeTokenParameters.h"
#include "economy/Wallet.h"
#include "economy/WorkshopUnlockLootParameters.h"
#include "economy/conditions/FalseCondition.h"
#include "economy/conditions/TrueCondition.h"
#include "economy/records/Purchaseable.h"
#include "engine/base/Errors.h"
#include "hideout/MissionRoom.h"
#include "hideout/ResearchRoom.h"
#include "hideout/RobotRoom.h"
#include "hideout/RoomStore.h"
#include "hideout/VaultRoom.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/upgrades/IUpgradeInventory.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "hideout/upgrades/UpgradeTier.h"
#include "onboarding/OnboardingSaveKey.h"

namespace EconomyTest {
namespace {

// Runs the payout rules against a real wallet and save. The parameter types find their services
// through hooks set per type, not per object, and those hooks outlive a single test. TearDown
// therefore resets every type that a test or the derived fixture below initializes, and a new
// InitializeType call needs its reset added there.
class PayoutRulesTest : public EconomyFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, because the wallet is built from the save and journal it
        // prepares.
        EconomyFixture::SetUp();
        wallet = std::make_shared<Eco::Wallet>(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
        // The provider reads the wallet member at the time of the call, so it hands out whatever
        // the fixture holds then.
        Eco::HammerParameters::InitializeType([this] { return wallet; });
        Vellgate::Onboarding::OnboardingSaveKey::InitializeType(
            [this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
    }
    void TearDown() override {
        // Several providers capture the fixture itself. They are cleared before the base is torn
        // down, so that none is left pointing at a destroyed fixture when the next test runs.
        Eco::HammerParameters::ResetTypeForTests();
        Eco::TokenParameters::ResetTypeForTests();
        Eco::UnlockableLootParameters::ResetTypeForTests();
        Eco::ResearchRoomUnlockLootParameters::ResetTypeForTests();
        Eco::RoomTokenParameters::ResetTypeForTests();
        Eco::UpgradeTokenParameters::ResetTypeForTests();
        Eco::UpgradeBlueprintParameters::ResetTypeForTests();
        Eco::WorkshopUnlockLootParameters::ResetTypeForTests();
        Vellgate::Onboarding::OnboardingSaveKey::ResetTypeForTests();
        EconomyFixture::TearDown();
    }
    std::shared_ptr<Eco::Wallet> wallet;
};

// The step and the cap are separate conditions and both must hold. The test first fails the step
// with an empty balance, then completes it and moves only the balance.
TEST_F(PayoutRulesTest, HammersArePayableAfterTheirStepAndBelowTheCap) {
    auto hammers = Kind<Eco::HammerParameters>("Hammers", "hammers");
    Vellgate::Onboarding::OnboardingSaveKey step;
    step.setName("HammerOnboarding");
    // Only the address is kept, so the step has to outlive every later question to the kind.
    hammers->_requiredOnboarding = &step;
    // The rows below are built around this cap. If it changes, the values 15 and 16 no longer sit
    // on its two sides.
    ASSERT_EQ(hammers->maxHammers(), 16);
    // Nothing held is well below the cap, so the refusal that follows can only come from the open
    // step.
    save->inventory().SetCurrencyCount("hammers", 0);
    EXPECT_FALSE(hammers->allowedToPayout()) << "before the onboarding step";
    step.setCompleted(true);
    struct Row {
        int held;
        bool payable;
    };
    // The comparison is strict: 15 held is below 16 and pays, 16 is not below 16 and does not. A
    // balance already over the cap, such as 20, is refused in the same way and is no error.
    for (const Row row : {Row{0, true}, Row{15, true}, Row{16, false}, Row{20, false}}) {
        save->inventory().SetCurrencyCount("hammers", row.held);
        EXPECT_EQ(hammers->allowedToPayout(), row.payable) << row.held << " held";
    }
    // Loot tables ask the kind through the currency reward.
    Eco::CurrencyLootParameters reward;
    // The last row left 20 hammers held, so the kind refuses at this point and the reward has to
    // pass that answer on.
    reward._currencyType = hammers.get();
    EXPECT_FALSE(reward.allowedToPayout());
}

// The two kinds treat a missing reference in opposite ways: a token without a character is
// payable, while a skin token without a condition is not.
TEST_F(PayoutRulesTest, TokensFollowTheirCharacterAndSkinTokensTheirCondition) {
    Vellgate::Tests::CrewStandIn crew;
    Vellgate::Crew::CharacterParameters& rio = crew.Add("Rio");
    std::shared_ptr<Vellgate::Crew::ICharacterDataService> characters = crew.Service();
    // The lambda holds its own reference to the service, which lasts until TearDown resets the
    // type.
    Eco::TokenParameters::InitializeType([characters] { return characters; });

    auto free = Kind<Eco::TokenParameters>("AnyToken", "anyToken");
    EXPECT_TRUE(free->allowedToPayout()) << "a token without a character";
    auto rioToken = Kind<Eco::TokenParameters>("RioToken", "rioToken");
    rioToken->_characterParameters = &rio;
    EXPECT_FALSE(rioToken->allowedToPayout());
    // The same token object is asked before and after the unlock, so the answer has to follow the
    // character's present state and not the first reply.
    characters->Get("Rio").Unlock();
    EXPECT_TRUE(rioToken->allowedToPayout());
    // These parameters are never added to the crew. The expected answer is a plain refusal, not an
    // exception.
    Vellgate::Crew::CharacterParameters stranger;
    stranger.setName("Stranger");
    rioToken->_characterParameters = &stranger;
    EXPECT_FALSE(rioToken->allowedToPayout()) << "a character the crew does not know";

    auto skinTokens = Kind<Eco::SkinTokenParameters>("SkinTokens", "skinTokens");
    EXPECT_FALSE(skinTokens->allowedToPayout()) << "no condition: never";
    skinTokens->_payoutCondition = std::make_shared<Eco::Conditions::FalseCondition>();
    EXPECT_FALSE(skinTokens->allowedToPayout());
    skinTokens->_payoutCondition = std::make_shared<Eco::Conditions::TrueCondition>();
    EXPECT_TRUE(skinTokens->allowedToPayout());
}

// The research token is given no provider of its own; all it has to ask is the room reward. Its
// answer changes from no reward, to a reward whose room is locked, to the room unlocked.
TEST_F(PayoutRulesTest, ResearchTokensArePayableOnceTheRoomIsUnlocked) {
    // One unlock service is shared by the reward's provider and the room kit, so the single Unlock
    // call below is seen from both sides.
    auto unlocks = std::make_shared<Eco::UnlockService>(save);
    Eco::UnlockableLootParameters::InitializeType(
        [unlocks] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); },
        [this] {
            return std::static_pointer_cast<Vellgate::Analytics::IFeatureUnlockAnalytics>(
                std::make_shared<RecordingFeatureUnlockAnalytics>(journal));
        });
    Vellgate::Tests::RoomKit rooms(unlocks);
    auto room = rooms.Make<Vellgate::Hideout::ResearchRoom>();
    // The reward object carries no room. It finds the room through this hook on its type, and the
    // lambda keeps the room alive until the reset.
    Eco::ResearchRoomUnlockLootParameters::InitializeType([room] { return room; });
    Eco::ResearchRoomUnlockLootParameters roomReward;
    auto research = Kind<Eco::ResearchTokenParameters>("ResearchTokens", "researchTokens");
    EXPECT_FALSE(research->allowedToPayout()) << "without the room reward";
    research->_researchRoomUnlockLootParameters = &roomReward;
    EXPECT_FALSE(research->allowedToPayout());
    unlocks->Unlock(*room);
    EXPECT_TRUE(research->allowedToPayout());
}

// Both kinds look at the same unlock service but at different rooms. Unlocking the research room
// first separates them: it satisfies the room tokens and must leave the upgrade tokens refused.
TEST_F(PayoutRulesTest, RoomTokensNeedSomeUnlockedRoomAndUpgradeTokensTheWorkshop) {
    namespace H = Vellgate::Hideout;
    auto unlocks = std::make_shared<Eco::UnlockService>(save);
    Vellgate::Tests::RoomKit rooms(unlocks);
    auto workshop = rooms.Make<H::WorkshopRoom>();
    auto research = rooms.Make<H::ResearchRoom>();
    auto store = std::make_shared<H::RoomStore>(rooms.Make<H::VaultRoom>(), workshop, rooms.Make<H::MissionRoom>(),
                                                rooms.Make<H::RobotRoom>(), research);
    auto roomTokens = Kind<Eco::RoomTokenParameters>("RoomTokens", "roomTokens");
    auto upgradeTokens = Kind<Eco::UpgradeTokenParameters>("UpgradeTokens", "upgradeTokens");
    // This has to stay above the InitializeType calls. Asking a kind whose type has no providers
    // throws instead of quietly answering false, so a forgotten start-up step shows itself.
    EXPECT_THROW((void)roomTokens->allowedToPayout(), Engine::InvalidOperationError)
        << "before the root hands the rooms";
    Eco::RoomTokenParameters::InitializeType(
        [store] { return store; }, [unlocks] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); });
    Eco::UpgradeTokenParameters::InitializeType(
        [workshop] { return workshop; }, [unlocks] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); });

    // The list follows the constructor's argument order, which puts the workshop at index 1 and
    // the research room at index 4 of five.
    ASSERT_EQ(store->allRooms()[1], workshop) << "vault, workshop, mission, robot, research";
    ASSERT_EQ(store->allRooms()[4], research);
    EXPECT_FALSE(roomTokens->allowedToPayout());
    EXPECT_FALSE(upgradeTokens->allowedToPayout());
    unlocks->Unlock(*research);
    EXPECT_TRUE(roomTokens->allowedToPayout()) << "any room";
    EXPECT_FALSE(upgradeTokens->allowedToPayout()) << "only the workshop";
    unlocks->Unlock(*workshop);
    EXPECT_TRUE(upgradeTokens->allowedToPayout());
}

// Adds what the blueprint rule reads besides the wallet: an upgrade catalogue, five rooms and the
// purchase and upgrade handlers. A payout needs an open gate and a holding below NeededAmount,
// which sums the blueprint prices still to be bought. Tests change ownership, room levels and the
// holding, then ask again.
class UpgradeBlueprintRuleTest : public PayoutRulesTest {
protected:
    void SetUp() override {
        PayoutRulesTest::SetUp();
        namespace H = Vellgate::Hideout;
        // Made before the catalogue, because the prices below refer to this kind by its raw
        // address.
        blueprints = Kind<Eco::UpgradeBlueprintParameters>("UpgradeBlueprints", "upgradeBlueprints");
        unlocks = std::make_shared<Eco::UnlockService>(save);
        Eco::UnlockableLootParameters::InitializeType(
            [this] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); },
            [this] {
                return std::static_pointer_cast<Vellgate::Analytics::IFeatureUnlockAnalytics>(
                    std::make_shared<RecordingFeatureUnlockAnalytics>(journal));
            });
        rooms = std::make_unique<Vellgate::Tests::RoomKit>(unlocks);
        // The room data is fetched before the rooms are made and its address kept, so a test can
        // fill in upgrade lists later and the finished rooms see them.
        workshopData = &rooms->Data<H::WorkshopRoomData>();
        vaultData = &rooms->Data<H::VaultRoomData>();
        workshop = rooms->Make<H::WorkshopRoom>(*workshopData);
        vault = rooms->Make<H::VaultRoom>(*vaultData);
        store = std::make_shared<H::RoomStore>(vault, workshop, rooms->Make<H::MissionRoom>(),
                                               rooms->Make<H::RobotRoom>(), rooms->Make<H::ResearchRoom>());
        Eco::WorkshopUnlockLootParameters::InitializeType([this] { return workshop; });
        // Workshop unlock is the default gate; tests swap this pointer or set it to null.
        blueprints->_lootParameters = &workshopReward;

        // The magnet's three tiers: the first free, the next two priced in
        // blueprints (and coins); the shield's second too, but its current
        // tier (the free first, none owned) is not.
        data = std::make_shared<Eco::PurchaseData>();
        auto& u = data->_upgrades;
        u.coinMagnet.duration.tiers = {Tier("Magnet1", {}),
                                       Tier("Magnet2", {{blueprints.get(), 3}, {coins.get(), 100}}),
                                       Tier("Magnet3", {{blueprints.get(), 5}})};
        u.shield.duration.tiers = {Tier("Shield1", {}), Tier("Shield2", {{blueprints.get(), 8}})};
        // Building the handler registers the tiers by address. The lists are therefore filled
        // first and must not be resized afterwards, as that could move the tiers.
        purchases = std::make_shared<Eco::PurchaseHandler>(data, wallet, save, nullptr);
        // The third provider builds a new upgrade handler at each call, while the others return
        // what the fixture holds. No upgrade handler state is carried from one question to the
        // next.
        Eco::UpgradeBlueprintParameters::InitializeType(
            [this] { return wallet; }, [this] { return purchases; }, [this] { return Handler(); },
            [this] { return store; }, [this] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); });
    }
    // An empty price list makes a free tier.
    static Vellgate::Hideout::Upgrades::UpgradeTier Tier(std::string id, std::vector<Eco::CurrencyItem> price) {
        Vellgate::Hideout::Upgrades::UpgradeTier tier;
        tier.Editor_SetId(std::move(id));
        tier.Editor_SetPrices(std::move(price));
        return tier;
    }
    // The handler as the start-up builds it: over the catalogue's lists and the save's inventory.
    std::shared_ptr<Vellgate::Hideout::Upgrades::UpgradeHandler> Handler() {
        // The inventory pointer shares ownership of the whole save while pointing at the inventory
        // inside it, so the save lives as long as the handler. The catalogue is passed as a bare
        // address and relies on the fixture's data member staying alive.
        return std::make_shared<Vellgate::Hideout::Upgrades::UpgradeHandler>(
            &data->_upgrades, std::shared_ptr<Vellgate::Hideout::Upgrades::IUpgradeInventory>(save, &save->inventory()),
            nullptr);
    }
    // Sets the balance directly, without a wallet transaction. The key has to match the id given
    // to Kind in SetUp.
    void Hold(int count) { save->inventory().SetCurrencyCount("upgradeBlueprints", count); }

    std::shared_ptr<Eco::UpgradeBlueprintParameters> blueprints;
    std::shared_ptr<Eco::UnlockService> unlocks;
    std::unique_ptr<Vellgate::Tests::RoomKit> rooms;
    // Both data pointers refer to objects obtained from the room kit, so they are used only while
    // the kit exists.
    Vellgate::Hideout::WorkshopRoomData* workshopData = nullptr;
    Vellgate::Hideout::VaultRoomData* vaultData = nullptr;
    std::shared_ptr<Vellgate::Hideout::WorkshopRoom> workshop;
    std::shared_ptr<Vellgate::Hideout::VaultRoom> vault;
    std::shared_ptr<Vellgate::Hideout::RoomStore> store;
    // A member and not a local of SetUp, because the blueprint kind keeps its address for the
    // whole test.
    Eco::WorkshopUnlockLootParameters workshopReward;
    std::shared_ptr<Eco::PurchaseData> data;
    std::shared_ptr<Eco::PurchaseHandler> purchases;
};

TEST_F(UpgradeBlueprintRuleTest, NeededCountsUnboughtTiersAndRemainingRoomLevels) {
    // With Magnet1 and Magnet2 owned, the current tier is Magnet2, priced at 3 blueprints. Only
    // the unowned Magnet3 is still to be paid, which gives 5. The 8 for Shield2 stays out because
    // the shield's current tier is the free one. The rooms have no upgrade lists yet and add
    // nothing.
    save->inventory().AddItem("Magnet1", 1);
    save->inventory().AddItem("Magnet2", 1);
    EXPECT_EQ(blueprints->NeededAmount(), 5)
        << "the magnet's current tier is priced in them: its unowned tier counts; the shield's current is not";

    // The vault at level 1 of 3, its upgrades priced in blueprints twice at
    // the top level: the current level's upgrade and both above count once.
    auto level = [](std::vector<Eco::CurrencyItem> price) {
        Vellgate::Hideout::VaultRoomUpgrade upgrade;
        upgrade._currencyUpgradeRequirement._price = std::move(price);
        return upgrade;
    };
    // The index is the room level. From level 1 the entries 1, 2 and 3 remain: 1 blueprint, then
    // only coins, then 4 + 2 = 6. The vault adds 7 to the magnet's 5, which makes 12.
    vaultData->_upgrades = {level({}), level({{blueprints.get(), 1}}), level({{coins.get(), 9}}),
                            level({{blueprints.get(), 4}, {blueprints.get(), 2}})};
    vault->setCurrentLevel(1);
    EXPECT_EQ(blueprints->NeededAmount(), 5 + 1 + 6);
    // The workshop's top entry, index 1, costs coins only, so the total stays at 12.
    workshopData->_upgrades.resize(2);
    workshopData->_upgrades[1]._currencyUpgradeRequirement._price = {{coins.get(), 7}};
    EXPECT_EQ(blueprints->NeededAmount(), 12) << "a room whose top level is not priced in them adds nothing";

    // Level 3 is the vault's top. Its entry still carries a price of 6, but no further level can
    // be bought, so it drops out of the sum; owning Magnet3 removes the last 5.
    vault->setCurrentLevel(3);
    save->inventory().AddItem("Magnet3", 1);
    EXPECT_EQ(blueprints->NeededAmount(), 0) << "everything bought";
    // The unlock opens the gate, so the refusal can only come from the amounts: 0 held is not
    // below 0 needed.
    unlocks->Unlock(*workshop);
    EXPECT_FALSE(blueprints->allowedToPayout()) << "needed 0: never payable, even holding none";
}

// The amount is fixed at 5 needed, as only Magnet3 is outstanding. The rows vary the gate and the
// holding; afterwards an onboarding step takes the place of the unlock.
TEST_F(UpgradeBlueprintRuleTest, PayableBelowNeededOnceItsUnlockOrOnboardingStepIsThere) {
    save->inventory().AddItem("Magnet1", 1);
    save->inventory().AddItem("Magnet2", 1);
    // The locked row has to come first, since the loop never locks the workshop again. It holds 0
    // of 5, so the gate alone refuses it. After that 4 is below 5 and pays, while 5 and 7 do not.
    struct Row {
        int held;
        bool unlocked;
        bool payable;
    } rows[] = {{0, false, false}, {0, true, true}, {4, true, true}, {5, true, false}, {7, true, false}};
    for (const Row& row : rows) {
        if (row.unlocked) unlocks->Unlock(*workshop);
        Hold(row.held);
        EXPECT_EQ(blueprints->allowedToPayout(), row.payable) << row.held << " held of 5 needed";
    }

    Vellgate::Onboarding::OnboardingSaveKey step;
    step.setName("WorkshopOnboarding");
    // The workshop is already unlocked from the rows above, so a refusal now shows that the
    // unfinished step outranks the unlock.
    blueprints->_requiredOnboarding = &step;
    Hold(0);
    EXPECT_FALSE(blueprints->allowedToPayout()) << "the step decides in place of the unlock";
    step.setCompleted(true);
    EXPECT_TRUE(blueprints->allowedToPayout());

    // The loot parameters are required even when a completed step would decide the answer; null
    // throws.
    blueprints->_lootParameters = nullptr;
    EXPECT_THROW((void)blueprints->allowedToPayout(), Engine::ArgumentNullError);
}

// For a powerup's unlock reward the completed step is not enough while the workshop is locked.
// Nothing is held and 5 are needed, so the amounts allow a payout throughout.
TEST_F(UpgradeBlueprintRuleTest, APowerupUnlockRewardWaitsForTheWorkshop) {
    save->inventory().AddItem("Magnet1", 1);
    save->inventory().AddItem("Magnet2", 1);
    Eco::ShieldPowerupUnlockLootParameters shieldReward;
    blueprints->_lootParameters = &shieldReward;
    Vellgate::Onboarding::OnboardingSaveKey step;
    step.setName("ShieldOnboarding");
    step.setCompleted(true);
    blueprints->_requiredOnboarding = &step;
    EXPECT_FALSE(blueprints->allowedToPayout()) << "workshop locked";
    // Only the workshop is unlocked here; the shield reward itself is left as it was, and the
    // payout opens all the same.
    unlocks->Unlock(*workshop);
    EXPECT_TRUE(blueprints->allowedToPayout());
}

} // namespace
} // namespace EconomyTest
