// The new-area trigger: it announces its area through the run's in-run
// screen only in the normal mode (or one derived from it); another mode,
// no run, or a trigger without area data announce nothing.

#include "run/level/NewAreaTrigger.h"

#include "RunStateFixture.h"
#include "economy/AreaData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"
#include "run/IRunProvider.h"
#include "run/NormalRunMode.h"
#include "run/level/ILevelFactory.h"
#include "ui/run/InGameNotificationUI.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

class NoLevels final : public Run::Level::ILevelFactory {
public:
    std::shared_ptr<Run::Level::ILevel> CreateLevel() override { return nullptr; }
    std::shared_ptr<Run::Level::ILevel> CreateTutorialLevel() override { return nullptr; }
};

class NormalModeWithScreen final : public Run::NormalRunMode {
public:
    NormalModeWithScreen()
        : NormalRunMode(
              nullptr, std::make_shared<NoLevels>(), std::make_shared<FixedSpeed>(),
              [](auto&&...) { return std::shared_ptr<Run::Run>(); }, nullptr, nullptr, nullptr) {}
    UI::Run::IngameScreenBase* ingameScreen() const override { return const_cast<FakeIngameScreen*>(&screen); }
    FakeIngameScreen screen;
};

class OneRun final : public Run::IRunProvider {
public:
    Run::Run* GetCurrentRun() const override { return run.get(); }
    std::shared_ptr<Run::Run> run;
};

std::shared_ptr<Run::Run> RunOf(std::shared_ptr<Run::GameMode> mode, const TestGameMode& parts) {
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
    auto* object = runtime.scenes().CreateObject("Trigger");
    auto* trigger = object->AddComponent<Run::Level::NewAreaTrigger>();
    trigger->_areaData = &area;
    auto* runner = runtime.scenes().CreateObject("Runner")->AddComponent<Engine::BoxCollider>();

    trigger->OnTriggerEnter(*runner); // no run
    auto normal = std::make_shared<NormalModeWithScreen>();
    provider->run = RunOf(mode, *mode);
    trigger->OnTriggerEnter(*runner);
    EXPECT_TRUE(mode->screen.inGameNotificationUI()->visitedAreas().empty());
    provider->run = RunOf(normal, *mode);
    trigger->OnTriggerEnter(*runner);
    EXPECT_EQ(normal->screen.inGameNotificationUI()->visitedAreas(), (std::vector<const Economy::AreaData*>{&area}));
    trigger->_areaData = nullptr;
    trigger->OnTriggerEnter(*runner);
    EXPECT_EQ(normal->screen.inGameNotificationUI()->visitedAreas().size(), 1u);
    provider->run.reset();
    Run::Level::NewAreaTrigger::ResetTypeForTests();
}

} // namespace
} // namespace Vellgate::Tests
