// The robot screen's presentation module over the real robots: the first
// card selected on a first activation and kept on the next, its model
// replaced by another robot's and kept when reselected, the title,
// stars and level-up offer named by its text, one spend per level-up with
// the room's effect and the sound, and the room level a robot's next star
// needs.

#include "PageStandIn.h"
#include "StartupHarness.h"
#include "crew/robots/RobotData.h"
#include "crew/robots/RobotService.h"
#include "economy/Wallet.h"
#include "economy/records/CurrencyItem.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "hideout/RobotRoom.h"
#include "hideout/RoomEffectsStateKey.h"
#include "localization/IStrings.h"
#include "persistence/save/ChangeableRobotSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/RobotState.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanel.h"
#include "ui/presentation/assignees/AssigneeSelectionCardsPanelSorting.h"
#include "ui/presentation/assignees/CrewPageParts.h"
#include "ui/presentation/assignees/LevelUpElementAssignee.h"
#include "ui/presentation/assignees/PowerElement.h"
#include "ui/presentation/assignees/RobotPresentationModule.h"
#include "ui/presentation/assignees/TitleWithLevelElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using Crew::Robots::RobotData;
using namespace UI::Presentation;

// Counts plays through a pointer to a counter that the test owns, because the object itself is
// moved into the module and the fixture keeps no handle to it. The counter has to outlive the
// object; TearDown resets the module while the fixture's counter still exists.
class CountingSound final : public UI::Core::IUISound {
public:
    explicit CountingSound(int& plays) : _plays(&plays) {}
    void Play() override { ++*_plays; }

private:
    int* _plays;
};

class RobotPresentationStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.Start();
        ASSERT_GT(harness.StepUntilMenu(600), 0);
        // root() belongs to the concrete UISystem, hence the cast from the interface. The cast is
        // to a reference, so another implementation would throw here instead of handing on a null
        // pointer.
        root = dynamic_cast<UI::Core::UISystem&>(*Service::Get<UI::Core::IUISystem>()).root();
        ASSERT_NE(root, nullptr);
        // These plain pointers hold for the current start of the game. A test that restarted the
        // harness would have to fetch them again.
        robots = Service::Get<Crew::Robots::RobotService>().get();
        wallet = Service::Get<Economy::Wallet>().get();
        page = Engine::RectTransform::Create("RobotScreenStandIn", root->screens());
        stand.page = page;
        payload.selectionCardPanel = stand.Place<AssigneeSelectionCardsPanel>("UI/Crew/AssigneeSelectionCardsPanel");
        // The robot screen's panel orders robots.
        sorting = Engine::Resources::Load<RobotSelectionCardsPanelSorting>("UI/Crew/RobotCardsSorting");
        ASSERT_NE(sorting, nullptr);
        // The panel gets a plain pointer, so the fixture's shared pointer is what keeps the loaded
        // sorting in the fixture's hands for the length of the test.
        payload.selectionCardPanel->_sorting = sorting.get();
        payload.levelUpElement = stand.Place<LevelUpElementAssignee>("UI/Crew/LevelUpElementAssignee");
        payload._titleWithLevelElement = stand.Place<TitleWithLevelElement>("UI/Crew/TitleWithLevelElement");
        payload.powerElement = stand.Place<PowerElement>("UI/Crew/PowerElement");
        payload.upgradeToLevelUpPanel = stand.Part<UpgradeRoomToLevelUpRobotPanel>("RoomPanel");
        payload.abilityElement = stand.Part<AbilityElement>("Ability");
        // The key serves by its address: the level-up test compares the triggered key with this
        // very object.
        payload.levelUpEffectsKey = &levelUpKey;
        anchor = Engine::RectTransform::Create("RobotAnchor", page->transform())->transform();
    }
    void TearDown() override {
        // The module goes first because its payload points at parts on the page. The page is
        // destroyed next, and one more frame runs while the harness is still up.
        module.reset();
        Engine::Object::Destroy(page);
        harness.Step(1);
    }

    void Make() {
        RobotPresentationModule::Services services;
        services.strings = Service::Get<Localization::IStrings>().get();
        services.uiSystem = Service::Get<UI::Core::IUISystem>().get();
        services.wallet = wallet;
        module = std::make_unique<RobotPresentationModule>(payload, services);
        // The sound and the anchor are set after construction but before a test calls SetActive,
        // since that call already selects a card and puts the robot's model under the anchor.
        module->SetSoundForTests(std::make_unique<CountingSound>(sounds));
        module->robotAnchor = anchor;
    }
    std::vector<RobotData*> Unlocked() {
        std::vector<RobotData*> list;
        // A pointer cast gives null for a robot of another class, whereas Robot() below casts to a
        // reference and would throw.
        for (Crew::IRobotData* robot : robots->GetUnlockedRobots())
            list.push_back(dynamic_cast<RobotData*>(robot));
        return list;
    }
    RobotData& Robot(const char* id) { return dynamic_cast<RobotData&>(robots->GetRobot(id)); }

    // Declared first and so destroyed last, after the payload, the sorting and the module that use
    // what the running game provides.
    StartupHarness harness{"robot-presentation"};
    UI::Core::UIRoot* root = nullptr;
    Crew::Robots::RobotService* robots = nullptr;
    Economy::Wallet* wallet = nullptr;
    Engine::SceneObject* page = nullptr;
    Engine::Transform* anchor = nullptr;
    PageStandIn stand;
    Hideout::RoomEffectsStateKey levelUpKey;
    std::shared_ptr<RobotSelectionCardsPanelSorting> sorting;
    RobotPresentationModule::Payload payload;
    std::unique_ptr<RobotPresentationModule> module;
    int sounds = 0;
};

TEST_F(RobotPresentationStartupTest, TheFirstCardIsSelectedOnceAndOffersItsLevelUp) {
    Robot("RobotBolt").Unlock();
    Robot("RobotSpark").Unlock();
    Make();
    module->SetActive(true, Unlocked());
    // The panel's sorting decides which robot comes first, so the test reads the selection instead
    // of assuming one, and later picks the other robot from it.
    RobotData* first = module->selectedRobotData();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(payload.selectionCardPanel->selectedAssignee(), first);
    EXPECT_EQ(payload._titleWithLevelElement->_headerLabel->text(), first->displayName());
    // The label is rich text. Searching with the closing bracket of the colour tag leaves the
    // colour open and still pins the whole number: level 11 would give ">11</color>", which does
    // not contain ">1</color>".
    EXPECT_NE(payload._titleWithLevelElement->_currentLevelLabel->text().find(">1</color>"), std::string::npos);
    EXPECT_TRUE(payload.levelUpElement->sceneObject()->activeSelf());
    EXPECT_FALSE(payload.upgradeToLevelUpPanel->isShown());
    EXPECT_EQ(payload.levelUpElement->purchaseName(), "Level up") << "the text of AssigneeStatusLevelUp";
    EXPECT_EQ(payload.levelUpElement->price(), *first->GetCostToLevelUp());

    // The model stands under the anchor; a new robot replaces it, the same
    // robot selected again keeps it.
    UIAnimatable* firstModel = module->robotInstance();
    ASSERT_NE(firstModel, nullptr);
    EXPECT_EQ(firstModel->transform()->parent(), anchor);
    RobotData* other = &Robot(first->id() == "RobotBolt" ? "RobotSpark" : "RobotBolt");
    // The selection is made on the panel, not on the module, so the checks that follow also prove
    // that the module follows the panel.
    payload.selectionCardPanel->SetSelectedAssignee(*other, true);
    EXPECT_EQ(module->selectedRobotData(), other);
    UIAnimatable* otherModel = module->robotInstance();
    ASSERT_NE(otherModel, nullptr);
    EXPECT_NE(otherModel, firstModel);
    EXPECT_FALSE(firstModel->sceneObject()->alive()) << "the first robot's model is destroyed";
    payload.selectionCardPanel->SetSelectedAssignee(*other, true);
    EXPECT_EQ(module->robotInstance(), otherModel) << "reselected: the same model";
    // The robot kept here is deliberately not the first card. A module that chose afresh on each
    // activation would return to the first one and fail the check below.
    module->SetActive(false, {});
    module->SetActive(true, Unlocked());
    EXPECT_EQ(module->selectedRobotData(), other) << "a later activation keeps the robot selected";
}

// One tap: one spend by the robot ("RobotData"), the room's level-up effect
// once, the sound once, and the offer moves on to the next level.
TEST_F(RobotPresentationStartupTest, ALevelUpSpendsOnceAndPlaysTheRoomsEffect) {
    RobotData& bolt = Robot("RobotBolt");
    bolt.Unlock();
    Make();
    module->SetActive(true, Unlocked());
    // Copied before the tap, because once the robot has levelled up GetCostToLevelUp answers for
    // the following level.
    const std::vector<Economy::CurrencyItem> price = *bolt.GetCostToLevelUp();
    // Earns each item of the price exactly once: enough for the first tap, while the second tap
    // below is expected to fall short.
    for (const Economy::CurrencyItem& item : price)
        wallet->Earn("Test", {Economy::CurrencyItem(item.type(), item.count())});
    int spends = 0;
    // The callback receives one currency item at a time, so a price in two currencies counts as
    // two. That is why the count is compared with price.size() and not with 1.
    auto spent = wallet->onCurrencySpent().Subscribe([&spends](const Economy::CurrencyItem&) { ++spends; });
    auto room = Service::Get<Hideout::RobotRoom>();
    int effects = 0;
    // Triggers with another key add nothing, so the count stands for the level-up effect alone.
    auto triggered = room->effectsStateMachine().stateTriggeredOnce().Subscribe(
        [&](const Hideout::RoomEffectsStateKey* key) { effects += key == &levelUpKey ? 1 : 0; });

    // Calls the handler directly and steps no frame, so the level, spend, effect, sound and title
    // all have to be up to date when the call returns.
    payload.levelUpElement->OnPurchaseTapped();
    EXPECT_EQ(bolt.level(), 2);
    EXPECT_EQ(spends, static_cast<int>(price.size()));
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_NE(payload._titleWithLevelElement->_currentLevelLabel->text().find(">2</color>"), std::string::npos);
    payload.levelUpElement->OnPurchaseTapped();
    EXPECT_EQ(bolt.level(), 2) << "the next level is not affordable: nothing is spent";
    EXPECT_EQ(spends, static_cast<int>(price.size()));
}

// The room-upgrade panel's stars: the 1-based room level whose stars
// reach the robot's next star (the content's room: 3, 3, 4, 5 stars).
TEST_F(RobotPresentationStartupTest, TheRoomLevelANextStarNeeds) {
    RobotData& bolt = Robot("RobotBolt");
    bolt.Unlock();
    Make();
    // Writes the level straight into the save data, replacing the state that Unlock made, so high
    // levels are reached without paying for each step.
    auto& states = Service::Get<Persistence::Save::ISaveGame>()->robots().robots();
    struct Row {
        int level;
        int roomLevel;
    };
    // With room stars of 3, 3, 4 and 5, an answer of 1 means that the next star is within the
    // first three, and an answer of 3 means that it is the fourth. Room level 2 adds no star over
    // level 1, so the lowest sufficient level skips it.
    for (const Row& row : {Row{20, 1}, Row{30, 3}}) {
        states->insert_or_assign("RobotBolt", Persistence::Save::RobotState(row.level));
        EXPECT_EQ(module->RoomLevelNeededForNextStar(bolt), row.roomLevel) << row.level;
    }
    // Checks the panel by itself: the number passed to Show is the number of stars shown,
    // independent of the rows above.
    payload.upgradeToLevelUpPanel->Show(3);
    EXPECT_EQ(payload.upgradeToLevelUpPanel->shownStars(), 3);
}

} // namespace
} // namespace Vellgate::Tests
