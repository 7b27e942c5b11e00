// Payout rules of the conditional currencies, against the real wallet,
// save, unlock service and character data: hammers below their cap after
// their onboarding step, tokens of unlocked characters only, skin tokens by
// their condition, research tokens once the research room is unlocked, room tokens once
// some room is and upgrade tokens once the workshop is.

#include "EconomyFixture.h"

#include "crew/CharacterData.h"
#include "crew/CharacterDataService.h"
#include "crew/CharacterParameters.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/HammerParameters.h"
#include "economy/ResearchRoomUnlockLootParameters.h"
#include "economy/ResearchTokenParameters.h"
#include "economy/SkinTokenParameters.h"
#include "economy/TokenParameters.h"
#include "economy/UnlockService.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/Wallet.h"
#include "economy/conditions/FalseCondition.h"
#include "economy/conditions/TrueCondition.h"
#include "economy/RoomTokenParameters.h"
#include "economy/UpgradeTokenParameters.h"
#include "engine/base/Errors.h"
#include "hideout/MissionRoom.h"
#include "hideout/ResearchRoom.h"
#include "hideout/RobotRoom.h"
#include "hideout/RoomStore.h"
#include "hideout/VaultRoom.h"
#include "hideout/WorkshopRoom.h"
#include "onboarding/OnboardingSaveKey.h"

namespace EconomyTest {
namespace {

class PayoutRulesTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        wallet = std::make_shared<Eco::Wallet>(save, std::make_shared<RecordingSoftCurrencyAnalytics>(journal));
        Eco::HammerParameters::InitializeType([this] { return wallet; });
        Vellgate::Onboarding::OnboardingSaveKey::InitializeType(
            [this] { return std::static_pointer_cast<Save::ISaveGame>(save); });
    }
    void TearDown() override {
        Eco::HammerParameters::ResetTypeForTests();
        Eco::TokenParameters::ResetTypeForTests();
        Eco::UnlockableLootParameters::ResetTypeForTests();
        Eco::ResearchRoomUnlockLootParameters::ResetTypeForTests();
        Eco::RoomTokenParameters::ResetTypeForTests();
        Eco::UpgradeTokenParameters::ResetTypeForTests();
        Vellgate::Onboarding::OnboardingSaveKey::ResetTypeForTests();
        EconomyFixture::TearDown();
    }
    std::shared_ptr<Eco::Wallet> wallet;
};

TEST_F(PayoutRulesTest, HammersArePayableAfterTheirStepAndBelowTheCap) {
    auto hammers = Kind<Eco::HammerParameters>("Hammers", "hammers");
    Vellgate::Onboarding::OnboardingSaveKey step;
    step.setName("HammerOnboarding");
    hammers->_requiredOnboarding = &step;
    ASSERT_EQ(hammers->maxHammers(), 16);
    save->inventory().SetCurrencyCount("hammers", 0);
    EXPECT_FALSE(hammers->allowedToPayout()) << "before the onboarding step";
    step.setCompleted(true);
    struct Row {
        int held;
        bool payable;
    };
    for (const Row row : {Row{0, true}, Row{15, true}, Row{16, false}, Row{20, false}}) {
        save->inventory().SetCurrencyCount("hammers", row.held);
        EXPECT_EQ(hammers->allowedToPayout(), row.payable) << row.held << " held";
    }
    // Loot tables ask the kind through the currency reward.
    Eco::CurrencyLootParameters reward;
    reward._currencyType = hammers.get();
    EXPECT_FALSE(reward.allowedToPayout());
}

TEST_F(PayoutRulesTest, TokensFollowTheirCharacterAndSkinTokensTheirCondition) {
    auto characters = std::make_shared<Vellgate::Crew::CharacterDataService>();
    Eco::TokenParameters::InitializeType(
        [characters] { return std::static_pointer_cast<Vellgate::Crew::ICharacterDataService>(characters); });
    Vellgate::Crew::CharacterParameters rio;
    rio.setName("Rio");
    Vellgate::Crew::CharacterData data;
    data.id = "Rio";
    data.parameters = &rio;
    characters->Add(data);

    auto free = Kind<Eco::TokenParameters>("AnyToken", "anyToken");
    EXPECT_TRUE(free->allowedToPayout()) << "a token without a character";
    auto rioToken = Kind<Eco::TokenParameters>("RioToken", "rioToken");
    rioToken->_characterParameters = &rio;
    EXPECT_FALSE(rioToken->allowedToPayout());
    characters->Get("Rio").Unlock();
    EXPECT_TRUE(rioToken->allowedToPayout());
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

TEST_F(PayoutRulesTest, ResearchTokensArePayableOnceTheRoomIsUnlocked) {
    auto unlocks = std::make_shared<Eco::UnlockService>(save);
    Eco::UnlockableLootParameters::InitializeType(
        [unlocks] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); },
        [this] {
            return std::static_pointer_cast<Vellgate::Analytics::IFeatureUnlockAnalytics>(
                std::make_shared<RecordingFeatureUnlockAnalytics>(journal));
        });
    auto room = std::make_shared<Vellgate::Hideout::ResearchRoom>();
    Eco::ResearchRoomUnlockLootParameters::InitializeType([room] { return room; });
    Eco::ResearchRoomUnlockLootParameters roomReward;
    auto research = Kind<Eco::ResearchTokenParameters>("ResearchTokens", "researchTokens");
    EXPECT_FALSE(research->allowedToPayout()) << "without the room reward";
    research->_researchRoomUnlockLootParameters = &roomReward;
    EXPECT_FALSE(research->allowedToPayout());
    unlocks->Unlock(*room);
    EXPECT_TRUE(research->allowedToPayout());
}

TEST_F(PayoutRulesTest, RoomTokensNeedSomeUnlockedRoomAndUpgradeTokensTheWorkshop) {
    namespace H = Vellgate::Hideout;
    auto unlocks = std::make_shared<Eco::UnlockService>(save);
    auto workshop = std::make_shared<H::WorkshopRoom>();
    auto research = std::make_shared<H::ResearchRoom>();
    auto store = std::make_shared<H::RoomStore>(std::make_shared<H::VaultRoom>(), workshop,
                                                std::make_shared<H::MissionRoom>(), std::make_shared<H::RobotRoom>(),
                                                research);
    auto roomTokens = Kind<Eco::RoomTokenParameters>("RoomTokens", "roomTokens");
    auto upgradeTokens = Kind<Eco::UpgradeTokenParameters>("UpgradeTokens", "upgradeTokens");
    EXPECT_THROW((void)roomTokens->allowedToPayout(), Engine::InvalidOperationError) << "before the root hands the rooms";
    Eco::RoomTokenParameters::InitializeType([store] { return store; },
                                             [unlocks] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); });
    Eco::UpgradeTokenParameters::InitializeType(
        [workshop] { return workshop; }, [unlocks] { return std::static_pointer_cast<Eco::IUnlockService>(unlocks); });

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

} // namespace
} // namespace EconomyTest
