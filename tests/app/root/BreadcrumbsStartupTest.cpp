// The navigation bar's badges as the running game has them: every page's
// button lists the kinds of the default content, all of them in the one
// priority list; a new player sees none; the talents button shows its
// badge while an open tier has no talent picked; the hideout and crew
// badges follow the save and the services they read, every frame.

#include "ViewsFlow.h"
#include "app/root/Service.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "crew/ITalentService.h"
#include "crew/Talent.h"
#include "crew/TalentTier.h"
#include "engine/scene/SceneObject.h"
#include "persistence/save/ChangeableHideoutSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/Inventory.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/Breadcrumb.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/IBreadcrumbSystem.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace Vellgate;
using App::Root::Service;
using Tests::ViewsFlow;

namespace {

UI::Menu::MainScreen& MainScreenOf(ViewsFlow& flow) {
    return dynamic_cast<UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
}

std::map<std::string, UI::Menu::Breadcrumb*> BadgesByButton(UI::Menu::MainScreen& main) {
    std::map<std::string, UI::Menu::Breadcrumb*> badges;
    for (UI::Menu::NavigationButton* button : main.navigationButtons())
        badges[button->sceneObject()->name()] = button->_breadCrumb;
    return badges;
}

std::string Shown(const UI::Menu::Breadcrumb* badge) {
    const UI::Menu::BreadcrumbAsset* asset = badge ? badge->currentBreadcrumbAsset() : nullptr;
    return asset ? asset->name() : "none";
}

TEST(BreadcrumbsStartup, TheNavigationButtonsShowTheBadgesOfTheDefaultContent) {
    ViewsFlow flow("breadcrumbs-navigation");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    flow.Step(5);
    ASSERT_NE(Service::Get<UI::Menu::IBreadcrumbSystem>(), nullptr);
    auto badges = BadgesByButton(MainScreenOf(flow));

    const std::map<std::string, std::vector<std::string>> lists = {
        {"CrewPage_NavigationButton",
         {"NewCharacterUnlockedBreadcrumb", "CharacterOnboardingReadyBreadcrumb", "CharacterCanBeImprovedBreadcrumb",
          "PurchasableOutfitBreadcrumb"}},
        {"TalentsPage_NavigationButton", {"NewTalentAvailableBreadcrumb"}},
        {"MainPage_NavigationButton", {"NewUpdateBreadcrumb"}},
        {"HideoutPage_NavigationButton",
         {"HideoutUnlockedBreadcrumb", "CanClaimMissionBreadcrumb", "CanStartMissionBreadcrumb",
          "HideoutRoomUnlockedBreadcrumb", "RobotCanBeImprovedBreadcrumb", "CanUpgradeMissionRoomBreadcrumb",
          "CanUpgradeResearchRoomBreadcrumb", "CanUpgradeRobotRoomBreadcrumb", "CanUpgradeVaultRoomBreadcrumb",
          "CanUpgradeWorkshopRoomBreadcrumb", "WorkshopUpgradePurchasableBreadcrumb"}},
        {"ShopPage_NavigationButton", {"NoShieldChargesBreadcrumb"}},
    };
    for (const auto& [button, names] : lists) {
        ASSERT_NE(badges[button], nullptr) << button;
        std::vector<std::string> listed;
        for (const UI::Menu::BreadcrumbAsset* asset : badges[button]->relevantBreadcrumbs())
            listed.push_back(asset ? asset->name() : "null");
        EXPECT_EQ(listed, names) << button;
    }

    // A new player: nothing waits behind any button.
    for (const auto& [button, names] : lists)
        EXPECT_EQ(Shown(badges[button]), "none") << button;

    // A talent point opens the first tier: the talents button shows its
    // badge (the icon made) until a talent of the tier is picked.
    auto talents = Service::Get<Crew::ITalentService>();
    talents->setTalentPoints(1);
    flow.Step(2);
    EXPECT_EQ(Shown(badges["TalentsPage_NavigationButton"]), "NewTalentAvailableBreadcrumb");
    EXPECT_NE(badges["TalentsPage_NavigationButton"]->spawnedBreadcrumb(), nullptr);
    talents->GetTalentTier(0).talents()[0]->Activate();
    flow.Step(2);
    EXPECT_EQ(Shown(badges["TalentsPage_NavigationButton"]), "none");
    EXPECT_EQ(badges["TalentsPage_NavigationButton"]->spawnedBreadcrumb(), nullptr);

    // The hideout badge, turned on as the room service does when the
    // hideout unlocks, follows the save's newly-unlocked flag.
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    UI::Menu::BreadcrumbAsset* unlocked = badges["HideoutPage_NavigationButton"]->relevantBreadcrumbs()[0];
    unlocked->setEnabled(true);
    flow.Step(2);
    EXPECT_EQ(Shown(badges["HideoutPage_NavigationButton"]), "none");
    save->hideout().setNewlyUnlocked(true);
    flow.Step(2);
    EXPECT_EQ(Shown(badges["HideoutPage_NavigationButton"]), "HideoutUnlockedBreadcrumb");
    save->hideout().setNewlyUnlocked(false);
    flow.Step(2);
    EXPECT_EQ(Shown(badges["HideoutPage_NavigationButton"]), "none");

    // A character marked new in the inventory comes first on the crew
    // button, whatever else it shows.
    auto characters = Service::Get<Crew::ICharacterDataService>();
    const std::string id = characters->GetCharacters().back()->id();
    save->inventory().SetIsNew(id, true);
    flow.Step(2);
    EXPECT_EQ(Shown(badges["CrewPage_NavigationButton"]), "NewCharacterUnlockedBreadcrumb");
    save->inventory().SetIsNew(id, false);
    flow.Step(2);
    EXPECT_NE(Shown(badges["CrewPage_NavigationButton"]), "NewCharacterUnlockedBreadcrumb");
}

} // namespace
