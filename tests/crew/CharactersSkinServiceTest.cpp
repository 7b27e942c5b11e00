// The skin service over the real character, talent and bonus-effect
// services, the room tests' in-memory unlock service and a journal wallet:
// the start-up unlocks, the feature's unlock on a level-up, paid and granted skin
// unlocks with their perks, points and analytics, a refused second unlock,
// skin selection, the skin counts and the purchasable-skin question.

#include "crew/CharactersSkinService.h"

#include "../hideout/RoomStandIns.h"
#include "CrewServices.h"
#include "TalentStandIn.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/CharactersSkinData.h"
#include "crew/FreeRevivalPerk.h"
#include "crew/ISkinAnalytics.h"
#include "crew/SkinRarityData.h"
#include "economy/records/IUnlock.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace Vellgate::Tests {
namespace {

using namespace Crew;

// Each analytics call becomes one space-separated line in the journal shared with the wallet, so a
// test can compare ids and order as plain strings. The journal is borrowed and must outlive this
// object.
class JournalSkinAnalytics final : public ISkinAnalytics {
public:
    explicit JournalSkinAnalytics(Journal& journal) : _journal(&journal) {}
    void LogNewSkinUnlocked(const CharacterSkinParameters& skin, const CharacterParameters& character,
                            std::string_view source) override {
        // The words "skin unlocked" and "skin changed" that start the two lines are the prefixes
        // the tests pass to Logged(), so rewording them here would leave those lookups empty.
        _journal->push_back("skin unlocked " + skin.id() + " " + character.id() + " " + std::string(source));
    }
    void LogSkinChanged(const CharacterSkinParameters& from, const CharacterSkinParameters& to,
                        const CharacterParameters& character) override {
        _journal->push_back("skin changed " + from.id() + " " + to.id() + " " + character.id());
    }

private:
    Journal* _journal;
};

// Stands for the skin feature as a whole, not for one skin. The data points at it through _unlock,
// and its key is not among the unlocked keys after a start-up where the condition is false.
class NamedUnlock final : public Economy::IUnlock {
public:
    std::string unlockKey() const override { return "SkinsUnlock"; }
    void OnUnlocked() override {}
};

class CharactersSkinServiceTest : public ::testing::Test {
protected:
    // Ava ends up with two skins and Bo with three, because crew.Add already gives each character
    // one named id + "Skin". Both characters start unlocked.
    CharactersSkinServiceTest() {
        crew.Add("Ava", "Ava", true);
        // The skin keeps the address of the rarity, so the talent points set further down still
        // reach it; the same goes for the perk handed to BoRacer.
        Add("Ava", "AvaStreet", CharacterSkinUnlockType::SkinToken, rare, 5);
        crew.Add("Bo", "Bo", true);
        Add("Bo", "BoRacer", CharacterSkinUnlockType::Loot, epic, 0, &revive);
        Add("Bo", "BoGold", CharacterSkinUnlockType::IAP, rare, 0);
        for (const char* id : {"AvaSkin", "BoSkin"})
            Skin(id)._initiallyUnlocked = true;
        rare._talentPointsGainedWhenUnlocked = 3;
        epic._talentPointsGainedWhenUnlocked = 5;
        revive.customId = "One";
        revive._value = 1;
        talents.data->perks.push_back(&revive);
        data->_unlock = &featureUnlock;
    }
    // Makes a skin owned by this fixture and lists a raw pointer to it on the matching character.
    // If no character has the given id, the skin is still made but Skin() will not find it.
    CharacterSkinParameters& Add(const std::string& character, const std::string& id, CharacterSkinUnlockType type,
                                 SkinRarityData& rarity, int price, Perk* perk = nullptr) {
        auto skin = std::make_unique<CharacterSkinParameters>();
        skin->setName(id);
        skin->_skinUnlockType = type;
        skin->_rarityData = &rarity;
        skin->_playerPerk = perk;
        // The currency kind is null because the journal wallet sums only the counts. A price of 0
        // sets nothing, as for BoRacer and BoGold.
        if (price > 0) skin->_price = {Economy::CurrencyItem(nullptr, price)};
        for (CharacterParameters* parameters : crew.store._characters)
            if (parameters->id() == character) parameters->_skins.push_back(skin.get());
        // The move comes after the raw pointer was handed out, since skin.get() is null
        // afterwards. The skin itself stays where it is, even when the vector grows.
        skins.push_back(std::move(skin));
        return *skins.back();
    }
    CharacterSkinParameters& Skin(const std::string& id) {
        for (CharacterParameters* parameters : crew.store._characters)
            for (CharacterSkinParameters* skin : parameters->_skins)
                if (skin->id() == id) return *skin;
        throw std::out_of_range(id);
    }
    // The service is built on the first call, so whatever a test does before it counts as state
    // found at start-up. Later calls return the same object. The feature's condition is that Ava
    // is above level 1.
    std::shared_ptr<CharactersSkinService> Service() {
        if (!service)
            service = std::make_shared<CharactersSkinService>(crew.Service(), unlocks, services.wallet, data,
                                                              talents.Service(), analytics,
                                                              [this] { return crew.Get("Ava").level() > 1; });
        return service;
    }
    std::vector<std::string> Logged(const std::string& prefix) const {
        std::vector<std::string> lines;
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a starts-with test. "skin" therefore catches both kinds of analytics line but no
        // "spend" line.
        for (const std::string& line : services.journal)
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }

    SkinRarityData rare, epic;
    FreeRevivalPerk revive;
    NamedUnlock featureUnlock;
    // Must stay above crew and analytics: its constructor installs the providers that
    // CharacterData uses, and the journal has to exist before analytics takes a reference to it.
    // Members die in reverse order, so the providers are taken back after the crew is gone.
    CrewServices services;
    CrewStandIn crew;
    std::vector<std::unique_ptr<CharacterSkinParameters>> skins;
    TalentStandIn talents;
    std::shared_ptr<MemoryUnlockService> unlocks = std::make_shared<MemoryUnlockService>();
    std::shared_ptr<CharactersSkinData> data = std::make_shared<CharactersSkinData>();
    std::shared_ptr<JournalSkinAnalytics> analytics = std::make_shared<JournalSkinAnalytics>(services.journal);
    // Declared last so that the fixture lets go of it before the data, wallet and crew it works
    // with.
    std::shared_ptr<CharactersSkinService> service;
};

TEST_F(CharactersSkinServiceTest, StartUpUnlocksTheInitialSkinsWithoutPointsPerkOrAnalyticsAndCountsThem) {
    auto skinService = Service();
    EXPECT_EQ(unlocks->keys, (std::set<std::string>{"AvaSkin", "BoSkin"}));
    EXPECT_EQ(talents.save.points, 0);
    EXPECT_TRUE(talents.analytics->logged.empty());
    EXPECT_FALSE(revive.active());
    EXPECT_TRUE(Logged("skin").empty());
    // The pair is unlocked skins, then all skins: BoSkin out of BoSkin, BoRacer and BoGold.
    EXPECT_EQ(skinService->GetSkinAmounts("Bo"), std::make_pair(1, 3)) << "a fresh save";
    EXPECT_EQ(skinService->GetSkinsForCharacter("Bo").size(), 3u);
    EXPECT_EQ(skinService->GetAllSkins().size(), 5u);
    EXPECT_FALSE(skinService->isUnlocked());
}

TEST_F(CharactersSkinServiceTest, TheFeatureUnlocksOnceOnTheLevelUpThatFulfilsItsCondition) {
    int raised = 0;
    auto unlocked = Service()->onUnlocked().Subscribe([&] { ++raised; });
    ASSERT_TRUE(crew.Get("Bo").TryPurchaseLevel());
    EXPECT_EQ(raised, 0) << "Bo's level is not the condition";
    ASSERT_TRUE(crew.Get("Ava").TryPurchaseLevel());
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(Service()->isUnlocked());
    ASSERT_TRUE(crew.Get("Ava").TryPurchaseLevel());
    EXPECT_EQ(raised, 1) << "once";
}

TEST_F(CharactersSkinServiceTest, AConditionHoldingAtStartUpUnlocksTheFeatureWithoutTheEvent) {
    // This creates the character service but not yet the skin service, so Ava is already above
    // level 1 when the skin service is built.
    ASSERT_TRUE(crew.Get("Ava").TryPurchaseLevel());
    int raised = 0;
    auto unlocked = Service()->onUnlocked().Subscribe([&] { ++raised; });
    EXPECT_TRUE(Service()->isUnlocked());
    // A further level-up meets the condition again, yet must not raise the event for a feature
    // that is already unlocked.
    ASSERT_TRUE(crew.Get("Ava").TryPurchaseLevel());
    EXPECT_EQ(raised, 0);
}

TEST_F(CharactersSkinServiceTest, ATokenSkinPaysItsPriceAndAGrantedOneIsFreeBothAddPointsPerkAndAnalytics) {
    auto skinService = Service();
    services.wallet->balance = 4;
    EXPECT_FALSE(skinService->TryUnlockSkin(Skin("AvaStreet"), "SkinSelection")) << "the wallet cannot pay 5";
    EXPECT_FALSE(skinService->IsSkinUnlocked(Skin("AvaStreet")));
    EXPECT_EQ(talents.save.points, 0);
    EXPECT_EQ(services.wallet->balance, 4);

    services.wallet->balance = 5;
    ASSERT_TRUE(skinService->TryUnlockSkin(Skin("AvaStreet"), "SkinSelection"));
    EXPECT_EQ(services.wallet->balance, 0);
    EXPECT_EQ(talents.save.points, 3) << "a rare skin";

    // The wallet is at 0 here, so this unlock succeeds only because a Loot skin is not charged.
    ASSERT_TRUE(skinService->TryUnlockSkin(Skin("BoRacer"), "Reward"));
    EXPECT_EQ(talents.save.points, 8) << "and an epic one";
    EXPECT_TRUE(revive.active()) << "its perk";
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((talents.bonusEffects->GetAccumulativeEffect<FreeReviveBonusEffect, int>()), 1);
    // The first number is the running total after each gain, 3 and then 3 + 5 = 8, not the gain
    // itself.
    EXPECT_EQ(talents.analytics->logged, (std::vector<std::pair<int, int>>{{3, 0}, {8, 0}})) << "one TalentPoint each";
    EXPECT_EQ(Logged("skin unlocked"), (std::vector<std::string>{"skin unlocked AvaStreet Ava SkinSelection",
                                                                 "skin unlocked BoRacer Ava Reward"}))
        << "with the selected runner, not the skin's owner";
    EXPECT_EQ(Logged("spend"),
              (std::vector<std::string>{"spend SkinSelection 'AvaStreet' 5", "spend SkinSelection 'AvaStreet' 5"}))
        << "the refused spend and the paid one; the granted skin never reached the wallet";
}

TEST_F(CharactersSkinServiceTest, ASecondUnlockOfAnUnlockedSkinChargesAndGrantsNothing) {
    auto skinService = Service();
    // Enough for four purchases at 5, so the refusal below cannot come from an empty wallet.
    services.wallet->balance = 20;
    ASSERT_TRUE(skinService->TryUnlockSkin(Skin("AvaStreet"), "SkinSelection"));
    ASSERT_TRUE(skinService->TryUnlockSkin(Skin("BoRacer"), "Reward"));
    // Taken after both first unlocks, when 15 tokens and 3 + 5 = 8 points are left to compare
    // with.
    const int balance = services.wallet->balance;
    const int points = talents.save.points;
    EXPECT_FALSE(skinService->TryUnlockSkin(Skin("AvaStreet"), "SkinSelection")) << "a double tap";
    EXPECT_FALSE(skinService->TryUnlockSkin(Skin("BoRacer"), "Reward")) << "a duplicate reward";
    EXPECT_EQ(services.wallet->balance, balance);
    EXPECT_EQ(talents.save.points, points);
    EXPECT_EQ(talents.analytics->logged.size(), 2u);
    EXPECT_EQ(Logged("skin unlocked").size(), 2u);
}

TEST_F(CharactersSkinServiceTest, OnlyUnlockedSkinsAreSelectedAndOnlyAChangeIsLogged) {
    auto skinService = Service();
    EXPECT_FALSE(skinService->TrySelectSkin("Bo", Skin("BoRacer"))) << "locked";
    // Nothing has selected a skin for Bo yet, so this also shows that his first skin is the
    // default.
    EXPECT_EQ(skinService->GetSelectedSkin("Bo"), &Skin("BoSkin"));
    // Selecting the current skin again reports success but logs no change.
    EXPECT_TRUE(skinService->TrySelectSkin("Bo", Skin("BoSkin"))) << "already selected";
    EXPECT_TRUE(Logged("skin changed").empty());
    ASSERT_TRUE(skinService->TryUnlockSkin(Skin("BoRacer"), "Reward"));
    EXPECT_TRUE(skinService->TrySelectSkin("Bo", Skin("BoRacer")));
    EXPECT_EQ(skinService->GetSelectedSkin("Bo"), &Skin("BoRacer"));
    EXPECT_EQ(Logged("skin changed"), std::vector<std::string>{"skin changed BoSkin BoRacer Bo"});
    // BoRacer is unlocked by now, so the error is about the unknown character. A locked skin gives
    // false instead of throwing.
    EXPECT_THROW(skinService->TrySelectSkin("Nobody", Skin("BoRacer")), Engine::ArgumentError);
}

TEST_F(CharactersSkinServiceTest, APurchasableSkinIsALockedTokenSkinTheWalletCanPay) {
    auto skinService = Service();
    EXPECT_FALSE(skinService->HasPurchasableSkin("Bo")) << "a reward and a shop skin only";
    EXPECT_FALSE(skinService->HasPurchasableSkin("Ava")) << "5 tokens, none in the wallet";
    services.wallet->balance = 5;
    EXPECT_TRUE(skinService->HasPurchasableSkin("Ava"));
    ASSERT_TRUE(skinService->TryUnlockSkin(Skin("AvaStreet"), "SkinSelection"));
    // The purchase took the balance from 5 to 0. Refilling it leaves the unlocked state as the
    // only reason for the answer to be false.
    services.wallet->balance = 5;
    EXPECT_FALSE(skinService->HasPurchasableSkin("Ava")) << "unlocked";
}

TEST_F(CharactersSkinServiceTest, ACharacterWithoutABreadcrumbEntryIsNamed) {
    try {
        Service()->GetSkinPurchaseBreadcrumbForCharacter("Bo");
        // Reached only when the call does not throw; FAIL() then ends the test.
        FAIL() << "no entry";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "No skin purchase breadcrumb found for Bo");
        EXPECT_EQ(error.paramName(), "characterID");
    }
    // Index 1 is Bo, the second character added. The service already exists, so finding this entry
    // shows that it reads the shared data at the time of the call.
    data->_skinPurchaseBreadcrumbs.push_back({crew.store._characters[1], nullptr});
    // An entry holding a null breadcrumb returns null, unlike a missing entry, which throws.
    EXPECT_EQ(Service()->GetSkinPurchaseBreadcrumbForCharacter("Bo"), nullptr);
}

} // namespace
} // namespace Vellgate::Tests
