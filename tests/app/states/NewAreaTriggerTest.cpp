// The new-area trigger: it announces its area through the run's in-run
// screen's banner only in the normal mode (or one derived from it);
// another mode, no run, or a trigger without area data announce nothing.
// The banner announces a world once (the visit is marked) and never one of
// its world blacklist.

#include "run/level/NewAreaTrigger.h"

#include "RunStateFixture.h"
#include "economy/AreaData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "localization/StringIDKey.h"
#include "run/IRunProvider.h"
#include "run/NormalRunMode.h"
#include "run/level/ILevelFactory.h"
#include "ui/run/InGameNotificationUI.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

// Fills the factory argument of the mode below. The test hands each run its level directly, so no
// level is ever needed from here.
class NoLevels final : public Run::Level::ILevelFactory {
public:
    std::shared_ptr<Run::Level::ILevel> CreateLevel() override { return nullptr; }
    std::shared_ptr<Run::Level::ILevel> CreateTutorialLevel() override { return nullptr; }
};

// A real NormalRunMode, since the trigger accepts the mode by its type, with only the screen
// replaced by a fake that can hold the banner.
class NormalModeWithScreen final : public Run::NormalRunMode {
public:
    NormalModeWithScreen()
        : NormalRunMode(
              nullptr, std::make_shared<NoLevels>(), std::make_shared<FixedSpeed>(),
              [](auto&&...) { return std::shared_ptr<Run::Run>(); }, nullptr, nullptr, nullptr) {}
    // In a const method the member is const too, while the interface returns a pointer that can be
    // changed, hence the cast.
    UI::Run::IngameScreenBase* ingameScreen() const override { return const_cast<FakeIngameScreen*>(&screen); }
    FakeIngameScreen screen;
};

// Starts without a run, which is the first case of the test; assigning run later changes what the
// trigger finds without registering it again.
class OneRun final : public Run::IRunProvider {
public:
    Run::Run* GetCurrentRun() const override { return run.get(); }
    std::shared_ptr<Run::Run> run;
};

// Takes the mode apart from the other pieces, so two runs can share speed, save game, time and UI
// and differ in their mode alone.
std::shared_ptr<Run::Run> RunOf(std::shared_ptr<Run::GameMode> mode, const TestGameMode& parts) {
    // Copied out so that the lambda holds the data itself and not a reference to parts.
    auto data = parts.gameData;
    return std::make_shared<Run::Run>(std::make_shared<FakeLevel>(), std::move(mode), parts.speed, parts.saveGame,
                                      nullptr, nullptr, parts.gameTime, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      parts.ui, [data](Run::IRun&, const Persistence::Save::ResumeRunSaveData*) {
                                          return std::make_shared<Run::RunData>(nullptr, nullptr, data, nullptr,
                                                                                nullptr, nullptr, nullptr, nullptr,
                                                                                nullptr);
                                      });
}

TEST_F(RunStateFixture, NewAreaTriggerAnnouncesTheAreaOnlyInTheNormalMode) {
    auto provider = std::make_shared<OneRun>();
    Run::Level::NewAreaTrigger::InitializeType(
        [provider] { return std::static_pointer_cast<Run::IRunProvider>(provider); });
    Economy::AreaData area;
    area._world = Level::LevelWorld::Rooftops;
    area._nameKey = Localization::StringIDKey("AreaRooftops");
    // Stands in for the save: visit writes to it and hasVisitedWorld reads it, which closes the
    // loop that makes the second announcement of a world stop.
    std::set<Level::LevelWorld> visited;
    UI::Run::InGameNotificationUI::Sources sources;
    sources.readArea = [](const Economy::AreaData& data) {
        return UI::Run::InGameNotificationUI::Area{data.world(), data.zone(), data.nameKey().key(), data.sprite(), {}};
    };
    sources.hasVisitedWorld = [&visited](Level::LevelWorld world) { return visited.count(world) > 0; };
    sources.visit = [&visited](Level::LevelWorld world, Level::LevelZone) { visited.insert(world); };
    UI::Run::InGameNotificationUI::InitializeType(std::move(sources));
    auto* object = runtime.scenes().CreateObject("Trigger");
    auto* trigger = object->AddComponent<Run::Level::NewAreaTrigger>();
    trigger->_areaData = &area;
    auto* runner = runtime.scenes().CreateObject("Runner")->AddComponent<Engine::BoxCollider>();

    // The provider still has no run here; the trigger must return quietly. The empty list checked
    // further down covers this call as well as the next.
    trigger->OnTriggerEnter(*runner); // no run
    auto normal = std::make_shared<NormalModeWithScreen>();
    auto* banner = runtime.scenes().CreateObject("Banner")->AddComponent<UI::Run::InGameNotificationUI>();
    // The banner hangs on the other mode's screen first, so that a wrong announcement would show
    // up in it. It then moves to the normal mode's screen.
    mode->screen._inGameNotificationUI = banner;
    provider->run = RunOf(mode, *mode);
    trigger->OnTriggerEnter(*runner);
    EXPECT_TRUE(banner->shownNames().empty());
    mode->screen._inGameNotificationUI = nullptr;
    normal->screen._inGameNotificationUI = banner;
    provider->run = RunOf(normal, *mode);
    trigger->OnTriggerEnter(*runner);
    EXPECT_EQ(banner->shownNames(), std::vector<std::string>{"AreaRooftops"});
    EXPECT_TRUE(visited.count(Level::LevelWorld::Rooftops)) << "the visit is marked";
    trigger->OnTriggerEnter(*runner);
    // Shown and queued names are added up, because a repeat that only waited behind the first
    // would otherwise go unnoticed.
    EXPECT_EQ(banner->shownNames().size() + banner->queued(), 1u) << "once per world";
    // Underground has not been visited, so the blacklist alone can hold it back, and a refused
    // world must not be marked as visited either.
    area._world = Level::LevelWorld::Underground;
    banner->_worldBlacklist = {Level::LevelWorld::Underground};
    trigger->OnTriggerEnter(*runner);
    EXPECT_FALSE(visited.count(Level::LevelWorld::Underground)) << "a blacklisted world";
    trigger->_areaData = nullptr;
    trigger->OnTriggerEnter(*runner);
    // Still the one name from the roofs, after both the blacklisted world and the trigger without
    // area data.
    EXPECT_EQ(banner->shownNames().size() + banner->queued(), 1u);
    banner->Hiding();
    provider->run.reset();
    // The sources refer to the local set of visited worlds and are held statically, so they have
    // to go before the test returns; the trigger's provider is cleared for the same reason of not
    // reaching later tests.
    UI::Run::InGameNotificationUI::ResetForTests();
    Run::Level::NewAreaTrigger::ResetTypeForTests();
}

} // namespace
} // namespace Vellgate::Tests
