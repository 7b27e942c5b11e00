// The badge kinds' rules over the running game's services: the outfit
// badge turns on when a gain makes a skin affordable that was not before
// (the crew page initialises it when it loads), and the crew button's
// can-be-improved badge ignores a character on an assignment.

#include "../../hideout/AssignmentStandIns.h"
#include "StartupHarness.h"
#include "crew/CharacterData.h"
#include "crew/CharacterEvolutionLevel.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/CharacterSkinUnlockType.h"
#include "crew/CharacterState.h"
#include "crew/ICharacterDataService.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "engine/assets/Resources.h"
#include "hideout/assignments/AssignmentService.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/breadcrumbs/PurchasableOutfitBreadcrumb.h"

#include <gtest/gtest.h>

#include <string>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

class BreadcrumbRulesStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Start();
        ASSERT_GT(game.StepUntilMenu(600), 0);
        characters = Service::Get<Crew::ICharacterDataService>().get();
        wallet = Service::Get<Economy::Wallet>().get();
    }
    template <class T>
    static auto Badge(const char* name) {
        return Engine::Resources::current().Load<T>(std::string("UI/Breadcrumbs/") + name);
    }

    StartupHarness game{"breadcrumb-rules"};
    Crew::ICharacterDataService* characters = nullptr;
    Economy::Wallet* wallet = nullptr;
};

// The content's skin-token outfit costs 5 tokens: a gain that takes the
// tokens from below the price to it or past it turns the badge on; a gain
// while it was already affordable, or one that stays short, does not.
TEST_F(BreadcrumbRulesStartupTest, TheOutfitBadgeTurnsOnWhenAGainMakesASkinAffordable) {
    auto badge = Badge<UI::Menu::Breadcrumbs::PurchasableOutfitBreadcrumb>("PurchasableOutfitBreadcrumb");
    ASSERT_NE(badge, nullptr);
    Crew::CharacterData& owner = characters->Get("CharAria");
    const Crew::CharacterSkinParameters* skin = nullptr;
    for (const Crew::CharacterSkinParameters* candidate : owner.GetAllSkins())
        if (candidate->skinUnlockType() == Crew::CharacterSkinUnlockType::SkinToken) skin = candidate;
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->price().size(), 1u);
    Economy::CurrencyParameters* tokens = skin->price()[0].type();
    const int price = skin->price()[0].count();
    ASSERT_EQ(price, 5);

    struct Row {
        int before;
        int gain;
        bool on;
    };
    for (const Row& row : {Row{3, 3, true}, Row{4, 1, true}, Row{5, 2, false}, Row{6, 2, false}, Row{2, 2, false}}) {
        SCOPED_TRACE(std::to_string(row.before) + " + " + std::to_string(row.gain));
        const int held = wallet->GetCurrencyAmount(*tokens);
        if (held > 0) {
            ASSERT_TRUE(wallet->TrySpend("Test", "reset", {Economy::CurrencyItem(tokens, held)}));
        }
        if (row.before > 0) wallet->Earn("Test", {Economy::CurrencyItem(tokens, row.before)});
        badge->setEnabled(false);
        wallet->Earn("Test", {Economy::CurrencyItem(tokens, row.gain)});
        EXPECT_EQ(badge->internalEnabled(), row.on);
    }
}

// Nilo becomes upgradeable (unlocked, coins for his next level): the
// badge shows; sent on a mission, he no longer counts and the badge goes.
TEST_F(BreadcrumbRulesStartupTest, TheCanBeImprovedBadgeIgnoresACharacterOnAnAssignment) {
    auto badge = Badge<UI::Menu::BreadcrumbAsset>("CharacterCanBeImprovedBreadcrumb");
    ASSERT_NE(badge, nullptr);
    for (Crew::CharacterData* character : characters->GetCharacters())
        character->setCharacterState(Crew::CharacterState(character->isUnlocked(), true, character->maxLevel()));
    Crew::CharacterData& nilo = characters->Get("CharNilo");
    nilo.setCharacterState(Crew::CharacterState(true, true, 1));
    ASSERT_FALSE(badge->enabled()) << "no coins: nobody can level up";
    for (const Economy::CurrencyItem& item : nilo.nextLevel()->levelUpPrice())
        wallet->Earn("Test", {Economy::CurrencyItem(item.type(), item.count())});
    EXPECT_TRUE(badge->enabled());

    auto assignments = Service::Get<Hideout::Assignments::AssignmentService>();
    NamedAssignment mission("MissionTest");
    assignments->Register(&mission);
    ASSERT_TRUE(assignments->TryAssign<Hideout::IMissionAssignee>(nilo, mission, 0));
    EXPECT_FALSE(badge->enabled());
    assignments->Deregister<Hideout::IMissionAssignee>(&mission);
    EXPECT_TRUE(badge->enabled()) << "back from the mission, he counts again";
}

} // namespace
} // namespace Vellgate::Tests
