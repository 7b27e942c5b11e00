// The assignee cards and the level-up element in the running game: the
// panel's content template placed under the UI root over the real
// character service (the crew page places it once it is built), and the
// level-up element's price spent once per purchase through the real
// wallet, a refused one changing nothing.

#include "StartupHarness.h"
#include "crew/CharacterData.h"
#include "crew/IAssigneeStats.h"
#include "crew/ICharacterDataService.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/PurchaseHandler.h"
#include "economy/Wallet.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/IPiggyBankService.h"
#include "localization/IStrings.h"
#include "ui/core/IUISystem.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/presentation/assignees/AssigneeSelectionCard.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"
#include "ui/presentation/assignees/AssigneeStarDisplay.h"
#include "ui/presentation/assignees/LevelUpElementAssignee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using namespace UI::Presentation;

// Puts a copy of the template at path under the root's screens. A missing template is recorded
// with its path and gives null, so callers assert on the result before using it.
Engine::SceneObject* Place(const char* path, UI::Core::UIRoot& root) {
    Engine::SceneObject* original = Engine::Resources::current().LoadTemplate(path);
    EXPECT_NE(original, nullptr) << path;
    return original ? Engine::SceneManager::active()->Instantiate(*original, root.screens()) : nullptr;
}

// Each test gets its own started game, already in the menu, with the real services behind it.
class AssigneeElementsStartupTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can use root without
    // checking it again.
    void SetUp() override {
        harness.Start();
        ASSERT_GT(harness.StepUntilMenu(600), 0);
        // A cast to a reference throws if the system is of another class, which leaves only the
        // root itself to check for null.
        root = dynamic_cast<UI::Core::UISystem&>(*Service::Get<UI::Core::IUISystem>()).root();
        ASSERT_NE(root, nullptr);
    }
    // Takes the coin type from the running game's currency data, so that prices and earnings name
    // the same currency the wallet holds.
    Economy::CurrencyItem Coins(int count) {
        return Economy::CurrencyItem(Service::Get<Economy::CurrencyData>()->coinParameters(), count);
    }
    // The zero item serves only to name the coin type; its count plays no part.
    int Balance() { return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*Coins(0).type()); }

    StartupHarness harness{"assignee-elements"};
    // Borrowed from the UI system, so it must not be deleted here or used once the harness is
    // gone.
    UI::Core::UIRoot* root = nullptr;
};

TEST_F(AssigneeElementsStartupTest, TheCardsPanelShowsEveryCharacterInItsOrder) {
    auto characters = Service::Get<Crew::ICharacterDataService>();
    std::vector<Crew::IAssigneeStats*> assignees(characters->GetCharacters().begin(),
                                                 characters->GetCharacters().end());
    ASSERT_FALSE(assignees.empty());
    Engine::SceneObject* object = Place("UI/Crew/AssigneeSelectionCardsPanel", *root);
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<AssigneeSelectionCardsPanel>();
    ASSERT_NE(panel, nullptr);
    // The cards are generated from the list first and refreshed afterwards; the two frames let the
    // panel update before anything is read from it.
    panel->GenerateAssignees(assignees);
    panel->RefreshSelectionCards();
    harness.Step(2);

    ASSERT_EQ(panel->selectionCards().size(), assignees.size());
    std::vector<const Crew::CharacterData*> order;
    for (Crew::IAssigneeStats* stats : panel->sortedAssignees())
        order.push_back(dynamic_cast<const Crew::CharacterData*>(stats));
    // The comparison is strict, so characters of equal priority may stand in either order: 1, 2,
    // 2, 5 passes and 1, 3, 2 fails.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end(),
                               [](const auto* a, const auto* b) { return a->uiPriority() < b->uiPriority(); }));
    Crew::IAssigneeStats* first = nullptr;
    // The call fills in first, and the checks below take their expected lock and star count from
    // that character, so they hold for whichever one leads the list.
    ASSERT_TRUE(panel->TrySelectFirst(true, first));
    AssigneeSelectionCard* card = panel->GetCardForAssignee(*first);
    EXPECT_TRUE(card->selected().value());
    EXPECT_TRUE(card->_selectedFrame->activeSelf());
    EXPECT_EQ(card->_lockedIcon->activeSelf(), !first->isUnlocked());
    // Counts the icons switched on instead of the icons present, since a row may hold more than a
    // character can earn. With five icons and a maximum of three, three must be active.
    int shownStars = 0;
    for (Engine::Image* icon : card->_evolutionStars->_icons)
        shownStars += icon->sceneObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownStars, first->maxStars());
    Engine::Object::Destroy(object);
    harness.Step(1);
}

// A price the element spends itself: one spend per purchase on the real
// wallet; an unaffordable one spends nothing.
TEST_F(AssigneeElementsStartupTest, TheLevelUpElementSpendsItsPriceOnce) {
    Engine::SceneObject* object = Place("UI/Crew/LevelUpElementAssignee", *root);
    ASSERT_NE(object, nullptr);
    auto* element = object->GetComponent<LevelUpElementAssignee>();
    ASSERT_NE(element, nullptr);
    auto wallet = Service::Get<Economy::Wallet>();
    // The services are handed over as plain references and pointers, so the running game has to
    // keep them alive for as long as the element uses them.
    element->Init(*Service::Get<Localization::IStrings>(), *Service::Get<UI::Core::IUISystem>(), *wallet,
                  Service::Get<Economy::PurchaseHandler>().get(),
                  Service::Get<LiveOps::Progression::IPiggyBankService>().get());
    Crew::CharacterData& runner = Service::Get<Crew::ICharacterDataService>()->GetSelected();
    element->Setup(&runner);
    EXPECT_FALSE(element->_awayStateContainer->activeSelf());

    // Declared ahead of the subscription whose handler writes to it, so the counter is destroyed
    // after the subscription.
    int spends = 0;
    auto spent = wallet->onCurrencySpent().Subscribe([&spends](const Economy::CurrencyItem&) { ++spends; });
    // Earned before the balance is noted, so the starting figure already includes the 1000 coins
    // and the price of 400 can be paid.
    wallet->Earn("Test", {Coins(1000)});
    const int before = Balance();
    int purchased = 0;
    element->SetUpgrade(
        {Coins(400)}, [&purchased] { ++purchased; }, "Test Level");
    EXPECT_NE(element->_coinAmountLabel->text().find(">400</color>"), std::string::npos);
    // The second tap has to do nothing: the balance falls by 400, not 800, and both the spend and
    // the callback are counted once.
    element->OnPurchaseTapped();
    element->OnPurchaseTapped();
    EXPECT_EQ(Balance(), before - 400);
    EXPECT_EQ(spends, 1);
    EXPECT_EQ(purchased, 1);

    // One coin above the balance before the first purchase, so out of reach after it. If that
    // balance was 1000, 600 coins are left against a price of 1001.
    element->SetUpgrade(
        {Coins(before + 1)}, [&purchased] { ++purchased; }, "Test Level");
    EXPECT_NE(element->_coinAmountLabel->text().find("#FF5A4B"), std::string::npos) << "the missing colour";
    element->OnPurchaseTapped();
    // The counters were not reset, so an unchanged balance and two counts still at 1 show that the
    // refused purchase neither spent coins nor ran its callback.
    EXPECT_EQ(Balance(), before - 400);
    EXPECT_EQ(spends, 1);
    EXPECT_EQ(purchased, 1);
    // Removed while the game still runs, with one more frame stepped before the harness is taken
    // down.
    Engine::Object::Destroy(object);
    harness.Step(1);
}

} // namespace
} // namespace Vellgate::Tests
