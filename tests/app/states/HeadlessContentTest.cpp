// Minutes of the headless game through the real composition root: the
// autopilot plays normal runs back to back on the generated content,
// steering by keys and never ending a run on time, so a run ends only when
// the content kills its runner. For one stretch it looks no further than
// its feet, so that the content gets its chance. Every run that ends does
// so by a collision the content makes, never by a missing path, an
// exception or a kill. On the way the runners pass each obstacle that moves
// or reacts, and, with the roofs unlocked and the jump pad the only way up,
// a jump pad lifts one onto them.
#include "../root/StartupHarness.h"
#include "ContentJson.h"
#include "app/states/AppRunState.h"
#include "app/states/Autopilot.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Console.h"
#include "engine/scene/SceneObject.h"
#include "interactables/CameraPoleObstacle.h"
#include "interactables/DroppingObstacle.h"
#include "interactables/JumpPad.h"
#include "interactables/KeycardTriggerAction.h"
#include "interactables/PingPongObstacle.h"
#include "interactables/SimpleTrainObstacle.h"
#include "interactables/TriggeredMovingObstacle.h"
#include "level/chunks/LevelChunk.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "run/IRun.h"
#include "run/level/Level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vellgate::Run::Character::CollisionType;
using Vellgate::Tests::StartupHarness;

template <class T>
bool Holds(const Vellgate::Level::LevelChunk& chunk) {
    std::vector<T*> found;
    chunk.sceneObject()->GetComponentsInChildren(found, true);
    return !found.empty();
}

// The obstacles that move or react a chunk holds, by kind.
std::vector<std::string> KindsIn(const Vellgate::Level::LevelChunk& chunk) {
    namespace I = Vellgate::Interactables;
    std::vector<std::string> kinds;
    if (Holds<I::SimpleTrainObstacle>(chunk)) kinds.push_back("train");
    if (Holds<I::TriggeredMovingObstacle>(chunk)) kinds.push_back("triggered");
    if (Holds<I::DroppingObstacle>(chunk)) kinds.push_back("dropping");
    if (Holds<I::PingPongObstacle>(chunk)) kinds.push_back("pingpong");
    if (Holds<I::CameraPoleObstacle>(chunk)) kinds.push_back("pole");
    if (Holds<I::KeycardTriggerAction>(chunk)) kinds.push_back("gate");
    if (Holds<I::JumpPad>(chunk)) kinds.push_back("jump pad");
    return kinds;
}

// The game through its root after the primary tutorial, played by the
// autopilot on the keys; it tallies what each run's runner meets.
class PilotedGame {
public:
    explicit PilotedGame(const char* name) : harness(name), input(nullptr) {}

    bool Start() {
        harness.Start();
        if (harness.StepUntilMenu(600) <= 0 || !harness.FinishPrimaryTutorial()) return false;
        console = Engine::Console::messageReceived().Subscribe(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                if (type == Engine::LogType::Exception || message.find("Failed to find path") != std::string::npos)
                    failures.push_back(message);
            });
        input = std::make_unique<Engine::InputSystem>(harness.runtime->loop(), &keys);
        Engine::SceneObject* pilotObject = harness.runtime->scenes().CreateObject("Autopilot");
        harness.runtime->scenes().DontDestroyOnLoad(pilotObject);
        pilot = pilotObject->AddComponent<Vellgate::App::States::Autopilot>();
        pilot->runSeconds = 1e6;
        pilot->playSeconds = 1e6;
        pilot->steeringInput = &keys;
        acted = pilot->acted().Subscribe([this](const std::string& a) { actions.push_back(a); });
        return true;
    }

    void Step() {
        harness.Step();
        auto* machine = harness.machine();
        auto* runState = machine ? dynamic_cast<Vellgate::App::States::AppRunState*>(machine->currentState()) : nullptr;
        const Vellgate::Run::IRun* run = runState ? runState->currentRun() : nullptr;
        auto* level = run ? dynamic_cast<Vellgate::Run::Level::Level*>(run->level()) : nullptr;
        if (!level || level == _watched || !level->character()) return;
        _watched = level;
        _death = level->character()->onDeath().Subscribe([this](CollisionType type) { deaths.push_back(type); });
        // A chunk left for the next was run through to its end.
        _traversed = level->onTraversedToNewChunk().Subscribe(
            [this](Vellgate::Level::LevelChunk* left, Vellgate::Level::LevelChunk* entered) {
                if (!left) return;
                for (const std::string& kind : KindsIn(*left)) {
                    ++passed[kind];
                    if (kind == "jump pad" && entered && entered->world() == Vellgate::Level::LevelWorld::Rooftops)
                        ++roofsAfterAPad;
                }
            });
        _lifted = level->character()->onJumpPadEnded().Subscribe([this] { ++lifts; });
    }

    std::size_t Count(const char* action) const {
        return static_cast<std::size_t>(std::count(actions.begin(), actions.end(), std::string(action)));
    }

    StartupHarness harness;
    Engine::ScriptedInputSource keys{160.0f};
    std::unique_ptr<Engine::InputSystem> input;
    Vellgate::App::States::Autopilot* pilot = nullptr;
    std::vector<std::string> failures;
    std::vector<std::string> actions;
    std::vector<CollisionType> deaths;
    std::map<std::string, int> passed;
    int lifts = 0;
    // Jump-pad chunks run through into a roof chunk.
    int roofsAfterAPad = 0;

private:
    Engine::Subscription console, acted, _death, _traversed, _lifted;
    const Vellgate::Run::Level::Level* _watched = nullptr;
};

TEST(HeadlessContentTest, MinutesOfGeneratedContentEndRunsOnlyByCollisions) {
    Engine::Random::ResetShared(6);
    PilotedGame game("headless-content");
    ASSERT_TRUE(game.Start());
    constexpr int Minutes = 5;
    const float lookAhead = game.pilot->steering.lookAhead;
    for (int frame = 0; frame < Minutes * 60 * 60; ++frame) {
        // Blind in the third minute.
        game.pilot->steering.lookAhead = frame >= 2 * 60 * 60 && frame < 3 * 60 * 60 ? 0.0f : lookAhead;
        game.Step();
    }

    EXPECT_TRUE(game.failures.empty()) << game.failures.size() << " failures, the first: " << game.failures.front();
    EXPECT_GE(game.pilot->runsStarted(), 2) << "a run ended and the next began";
    EXPECT_FALSE(game.deaths.empty());
    EXPECT_EQ(game.Count("kill runner"), 0u) << "no run ended on time";
    for (CollisionType type : game.deaths)
        EXPECT_NE(type, CollisionType::None) << "a collision, not a kill";
    EXPECT_EQ(game.Count("runner died"), game.deaths.size()) << "every run that ended, ended by its runner's death";
    for (const char* kind : {"train", "triggered", "dropping", "pingpong", "pole", "gate"})
        EXPECT_GT(game.passed[kind], 0) << "a runner ran through a chunk with a " << kind;
}

// A player with the roofs unlocked meets world transitions; a jump pad among
// them lifts the runner onto the roofs, where the run goes on.
TEST(HeadlessContentTest, WithTheRoofsUnlockedAJumpPadLiftsTheRunnerOntoThem) {
    // Three chunks lead onto the roofs: the shipped content with the two
    // ramps left out of the chunks selected for use, so the generator's
    // every transition onto the roofs is the jump pad, whatever the draws.
    Engine::Random::ResetShared(7);
    PilotedGame game("headless-jump-pad");
    const std::filesystem::path content = game.harness.dataFolder / "content";
    std::filesystem::copy(TestSupport::ContentRoot(), content, std::filesystem::copy_options::recursive);
    const std::filesystem::path dataFile = content / "Level/Generation/NormalRunLevelGenerationData.json";
    Engine::Json::Value data = TestSupport::ReadContentJson(dataFile);
    Engine::Json::ValueDictionary& list = data.asDictionary()
                                              .Find("fields")
                                              ->asDictionary()
                                              .Find("_levelChunkTemplatesData")
                                              ->asDictionary()
                                              .Find("_levelChunkList")
                                              ->asDictionary();
    const auto& chunks = list.Find("_levelChunks")->asList();
    auto& selected = list.Find("_chunksSelectedForUse")->asList();
    int ramps = 0;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const std::string& chunk = chunks[i].Find("$asset")->asString();
        if (chunk.find("Main_ToRoof_") != std::string::npos) {
            selected[i] = Engine::Json::Value(std::int64_t{0});
            ++ramps;
        }
    }
    ASSERT_EQ(ramps, 2);
    TestSupport::WriteContentJson(dataFile, data);
    game.harness.contentRoot = content;
    ASSERT_TRUE(game.Start());
    ASSERT_GT(game.harness.StepUntilMenu(600), 0);
    auto unlocks = Vellgate::App::Root::Service::Get<Vellgate::Economy::IUnlockService>();
    ASSERT_TRUE(unlocks);
    using Vellgate::Level::LevelWorld;
    using Vellgate::Level::LevelZone;
    unlocks->Unlock(LevelWorld::Rooftops);
    unlocks->Unlock(LevelWorld::Rooftops, LevelZone::Zone1 | LevelZone::Zone2);
    for (int frame = 0; frame < 10 * 60 * 60 && game.roofsAfterAPad == 0; ++frame)
        game.Step();

    EXPECT_TRUE(game.failures.empty()) << game.failures.size() << " failures, the first: " << game.failures.front();
    EXPECT_GT(game.lifts, 0) << "a jump pad carried the runner";
    EXPECT_GT(game.roofsAfterAPad, 0) << "and the runner ran on from its chunk onto the roofs";
    for (CollisionType type : game.deaths)
        EXPECT_NE(type, CollisionType::None) << "a collision, not a kill";
    EXPECT_EQ(game.Count("kill runner"), 0u);
}

} // namespace
