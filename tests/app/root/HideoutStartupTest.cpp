// The hideout through the real composition root: the five rooms over the
// payload's data, one vault room behind the store and the run, the loading
// steps that build the assignment service (repairing the saved links) and
// the runner reselection, and a room level bought, reported and kept only
// once the game saves.

#include "AnalyticsJournal.h"
#include "StartupHarness.h"
#include "analytics/PlayerCurrencySnapshotAnalytics.h"
#include "app/states/AppLoadingStatePayload.h"
#include "crew/CharacterData.h"
#include "crew/ICharacterDataService.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyParameters.h"
#include "economy/UnlockAsset.h"
#include "economy/Wallet.h"
#include "economy/records/IUnlockService.h"
#include "engine/platform/PlatformJournal.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/IRoomUpgradeAnalytics.h"
#include "hideout/IUpgradeRequirement.h"
#include "hideout/MissionRoom.h"
#include "hideout/ResearchRoom.h"
#include "hideout/RobotRoom.h"
#include "hideout/RoomService.h"
#include "hideout/RoomStore.h"
#include "hideout/VaultRoom.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/upgrades/IVaultRoom.h"
#include "persistence/save/ChangeableHideoutSaveData.h"
#include "persistence/save/ISaveGame.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// Runs three start-up checks on a game driven by one harness, with helpers that look up the save,
// wallet and mission room anew at each call. This matters because two of the tests restart the
// game: an object fetched before the restart belongs to the earlier start, while the helpers reach
// the new one. A test calls Start and then Menu before it uses a service. Hideout state passes
// from one start to the next through what was saved, and the later two tests compare exactly that.
struct HideoutGame {
    explicit HideoutGame(const char* name) : game(name) {}

    // Gives the game at most 600 steps; a result of 0 counts as the menu not being reached.
    bool Menu() { return game.StepUntilMenu(600) > 0; }
    Persistence::Save::ISaveGame& save() { return *Service::Get<Persistence::Save::ISaveGame>(); }
    Hideout::MissionRoom& missionRoom() { return *Service::Get<Hideout::MissionRoom>(); }
    // The id must name a currency that is already loaded, because at() does not return a default
    // for an unknown key.
    int Balance(const char* id) {
        return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*Economy::CurrencyParameters::allCurrencies().at(id));
    }
    void Earn(const char* id, int count) {
        Service::Get<Economy::Wallet>()->Earn(
            "Test", {Economy::CurrencyItem(Economy::CurrencyParameters::allCurrencies().at(id).get(), count)});
    }
    // Turns the saved links into text so that a test can compare the whole list at once. The text
    // holds the character and the assignment but not the slot number, so a wrong slot would go
    // unnoticed here.
    std::vector<std::string> Links() {
        std::vector<std::string> links;
        save().hideout().IterateAssigned(
            [&](const Hideout::SerializedAssigneeData& link) { links.push_back(link.ToString()); });
        return links;
    }

    StartupHarness game;
};

// Takes every character and lets them go; never started, so a saved team
// would be released at its registration.
class TestMission final : public Hideout::Assignments::IAssignmentOf<Hideout::IMissionAssignee> {
public:
    const std::string& assignmentId() const override { return _id; }
    bool Loaded(std::span<Hideout::IMissionAssignee* const>) override { return false; }
    bool CanAssign(Hideout::IMissionAssignee&) override { return true; }
    bool CanUnassign(Hideout::IMissionAssignee&) override { return true; }
    void Assigned(Hideout::IMissionAssignee&) override {}
    void Unassigned(Hideout::IMissionAssignee&) override {}

private:
    // A member rather than a literal, because assignmentId returns a reference that must stay
    // valid as long as the mission does.
    std::string _id = "TestMission";
};

// Reads the rooms as a new game has them, then follows the mission slots through the unlocks: 0
// while locked, still 0 with the room alone unlocked, 2 once the hideout is unlocked too.
TEST(HideoutStartup, TheRoomsReadThePayloadsDataAndOneVaultRoomServesTheStoreAndTheRun) {
    HideoutGame hideout("hideout-rooms");
    hideout.game.Start();
    ASSERT_TRUE(hideout.Menu());

    auto store = Service::Get<Hideout::RoomStore>();
    std::vector<std::string> rooms;
    // Name and maximum level are joined into one string per room, so a single comparison covers
    // the data, the number of rooms and their order.
    for (const auto& room : store->allRooms())
        rooms.push_back(room->className() + " " + std::to_string(room->maxLevel()));
    EXPECT_EQ(rooms, (std::vector<std::string>{"VaultRoom 40", "WorkshopRoom 3", "MissionRoom 4", "RobotRoom 3",
                                               "ResearchRoom 3"}));
    auto vault = Service::Get<Hideout::VaultRoom>();
    EXPECT_EQ(store->allRooms()[0], vault);
    // Both sides are compared as interface pointers, since the interface part of a room may lie at
    // another address than the room itself.
    EXPECT_EQ(Service::Get<Hideout::Upgrades::IVaultRoom>().get(),
              static_cast<Hideout::Upgrades::IVaultRoom*>(vault.get()))
        << "the run reads the same room";
    for (const char* id : {"VaultRoom", "WorkshopRoom", "MissionRoom", "RobotRoom", "ResearchRoom"}) {
        // The record comes back as a pointer, so it is asserted before it is dereferenced; the id
        // in the message tells which room failed.
        const Hideout::SerializedHideoutRoomData* record = hideout.save().hideout().GetRoomData(id);
        ASSERT_NE(record, nullptr) << id;
        EXPECT_EQ(*record, (Hideout::SerializedHideoutRoomData{0, false, false})) << id;
    }

    Hideout::MissionRoom& missions = hideout.missionRoom();
    EXPECT_EQ(missions.availableMissionSlots().value(), 0) << "locked";
    EXPECT_EQ(Service::Get<Hideout::RobotRoom>()->GetRoomLevelForStars(4), 2);
    EXPECT_FALSE(Service::Get<Hideout::RoomService>()->isUnlocked());
    ASSERT_NE(vault->upgradeRoomBreadcrumb(), nullptr);
    EXPECT_TRUE(vault->upgradeRoomBreadcrumb()->internalEnabled()) << "opposite of not seen as upgradable";

    auto unlocks = Service::Get<Economy::IUnlockService>();
    unlocks->Unlock(missions);
    EXPECT_EQ(missions.availableMissionSlots().value(), 0) << "the hideout is still locked";
    auto* hideoutUnlock = Service::Get<App::States::AppLoadingStatePayload>()->hideoutUnlockKey;
    ASSERT_NE(hideoutUnlock, nullptr);
    unlocks->Unlock(*hideoutUnlock);
    EXPECT_TRUE(Service::Get<Hideout::RoomService>()->newlyUnlocked());
    // The slot count is refreshed explicitly before it is read again, now that both unlocks are in
    // place.
    missions.RefreshAvailableMissionSlots();
    EXPECT_EQ(missions.availableMissionSlots().value(), 2);
}

// A save with one good link (to the vault hacking, which registers at
// start-up), one to a mission that is gone and one of a character no
// longer in the game starts with the good link only, repaired by the
// loading step before anything else asks the service.
TEST(HideoutStartup, TheLoadingStepRepairsTheSavedLinksAndTheReselectionKeepsTheRunnerFree) {
    HideoutGame hideout("hideout-links");
    hideout.game.Start();
    ASSERT_TRUE(hideout.Menu());
    Persistence::Save::ChangeableHideoutSaveData& links = hideout.save().hideout(); // this start's save
    // The links go straight into the save data, past the assignment service, so the two bad ones
    // are accepted here and are dealt with only at the next start.
    links.SetAssigned("CharAria", "VaultService", 0);
    links.SetAssigned("CharNilo", "MissionGone", 1);
    links.SetAssigned("CharRetired", "VaultService", 2);
    // Without this save the restart would not find the three links and there would be nothing to
    // repair.
    ASSERT_TRUE(hideout.save().Save());

    hideout.game.Restart();
    ASSERT_TRUE(hideout.Menu());
    // Links reads the new start's save; the reference taken above belongs to the start before and
    // is not used again.
    EXPECT_EQ(hideout.Links(), (std::vector<std::string>{"assigneeId:CharAria, assignmentId:VaultService"}));
    const auto checkpoints = hideout.game.Checkpoints();
    EXPECT_NE(std::find(checkpoints.begin(), checkpoints.end(), "AssignmentService"), checkpoints.end());
    EXPECT_NE(std::find(checkpoints.begin(), checkpoints.end(), "CharacterAssignmentReselection"), checkpoints.end());
    auto assignments = Service::Get<Hideout::Assignments::AssignmentService>();
    auto characters = Service::Get<Crew::ICharacterDataService>();
    // Filled in by TryGetAssignment; it starts as null so that the assertion below can tell
    // whether it was set.
    Hideout::Assignments::IAssignment* current = nullptr;
    EXPECT_TRUE(assignments->TryGetAssignment(characters->Get("CharAria"), current));
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->assignmentId(), "VaultService");
    EXPECT_FALSE(characters->Get("CharAria").isAssignable());

    // The runner is moved off as it is sent away.
    hideout.save().hideout().RemoveAssigned("CharAria");
    // A second character must be free before CharAria is sent away, or the selection would have
    // nowhere to move. Once CharAria is gone, CharNilo is the last free one and is refused in
    // turn.
    characters->Get("CharNilo").Unlock();
    TestMission mission;
    assignments->Register(&mission);
    ASSERT_EQ(characters->GetSelected().id(), "CharAria");
    ASSERT_TRUE(assignments->TryAssign<Hideout::IMissionAssignee>(characters->Get("CharAria"), mission, 0));
    EXPECT_EQ(characters->GetSelected().id(), "CharNilo");
    EXPECT_FALSE(assignments->TryAssign<Hideout::IMissionAssignee>(characters->Get("CharNilo"), mission, 1))
        << "the last free character stays free";
    // The mission is a local object registered by its address, so it is taken out again before it
    // goes out of scope.
    assignments->Deregister<Hideout::IMissionAssignee>(&mission);
}

// Buys the same level twice: the first purchase is dropped by restarting without a save, the
// second is saved and survives.
TEST(HideoutStartup, ABoughtRoomLevelIsReportedAndReachesTheFileOnlyWithTheNextSave) {
    HideoutGame hideout("hideout-upgrade");
    auto journal = std::make_shared<Engine::PlatformJournal>();
    // Set before Start, so that the game is already running with this journal when the purchase is
    // reported.
    hideout.game.settings.analyticsJournal = journal;
    hideout.game.Start();
    ASSERT_TRUE(hideout.Menu());
    hideout.Earn("coins", 5000);
    hideout.Earn("roomTokens", 3);
    // Fixes the state the first restart falls back to: the earned money is in the file, the
    // purchase below is not.
    ASSERT_TRUE(hideout.save().Save());
    // Read back instead of assumed to be 5000, so coins a new game already holds do not upset the
    // later comparisons.
    const int coins = hideout.Balance("coins");

    // TryUpgrade needs these two as outputs for a refusal; the test looks only at its result.
    const Hideout::IHideoutUpgrade* failedUpgrade = nullptr;
    const Hideout::IUpgradeRequirement* failedRequirement = nullptr;
    ASSERT_TRUE(hideout.missionRoom().TryUpgrade(failedUpgrade, failedRequirement));
    EXPECT_EQ(hideout.missionRoom().currentLevel(), 1);
    EXPECT_EQ(hideout.Balance("coins"), coins - 500);
    EXPECT_EQ(hideout.Balance("roomTokens"), 2);
    std::vector<TestSupport::LoggedEvent> purchases;
    // The journal can hold other events as well, so only the purchases are kept for the count.
    for (TestSupport::LoggedEvent& event : TestSupport::EventSdkEventsOf(*journal))
        if (event.eventId == "UpgradePurchased") purchases.push_back(std::move(event));
    ASSERT_EQ(purchases.size(), 1u);
    // The item is the room's name with the level reached, so level 1 gives MissionRoom1. Cost and
    // currency are parallel lists: 500 belongs to the coins, 1 to the room tokens.
    EXPECT_EQ(purchases[0].parameters,
              (std::vector<std::pair<std::string, std::string>>{
                  {"Item", "MissionRoom1"}, {"Cost", "500;1"}, {"Currency", "Coins;RoomTokens"}}));
    // The service is registered under its interface, while the logged triggers are read from the
    // concrete class; the cast gives null for another implementation, hence the assertion.
    auto snapshots = std::dynamic_pointer_cast<Analytics::PlayerCurrencySnapshotAnalytics>(
        Service::Get<Economy::IPlayerCurrencySnapshotAnalytics>());
    ASSERT_NE(snapshots, nullptr);
    EXPECT_EQ(snapshots->loggedTriggers().back(), "HideoutRoomUpgraded");

    hideout.game.Restart();
    ASSERT_TRUE(hideout.Menu());
    EXPECT_EQ(hideout.missionRoom().currentLevel(), 0) << "killed before a save: the level is gone";
    EXPECT_EQ(hideout.Balance("coins"), coins) << "and so is the charge";
    EXPECT_EQ(hideout.Balance("roomTokens"), 3);

    // The restart brought back the old balance, so the same purchase can be made again, this time
    // followed by a save.
    ASSERT_TRUE(hideout.missionRoom().TryUpgrade(failedUpgrade, failedRequirement));
    ASSERT_TRUE(hideout.save().Save());
    hideout.game.Restart();
    ASSERT_TRUE(hideout.Menu());
    EXPECT_EQ(hideout.missionRoom().currentLevel(), 1);
    // Only 500 is missing although the level was bought twice, so the dropped purchase left no
    // charge behind.
    EXPECT_EQ(hideout.Balance("coins"), coins - 500) << "one charge";
    EXPECT_EQ(hideout.Balance("roomTokens"), 2);
}

} // namespace
} // namespace Vellgate::Tests
