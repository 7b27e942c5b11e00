// Minutes of the headless game through the real composition root: the
// autopilot plays normal runs back to back on the generated content,
// steering by keys and never ending a run on time, so a run ends only when
// the content kills its runner. For one stretch it looks no further than
// its feet, so that the content gets its chance. Every run that ends does
// so by a collision the content makes, never by a missing path, an
// exception or a kill.
#include "../root/StartupHarness.h"
#include "app/states/AppRunState.h"
#include "app/states/Autopilot.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Console.h"
#include "run/IRun.h"
#include "run/level/Level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Vellgate::Run::Character::CollisionType;
using Vellgate::Tests::StartupHarness;

TEST(HeadlessContentTest, MinutesOfGeneratedContentEndRunsOnlyByCollisions) {
    Engine::Random::ResetShared(5);
    StartupHarness harness("headless-content");
    harness.Start();
    ASSERT_GT(harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(harness.FinishPrimaryTutorial());
    std::vector<std::string> failures;
    Engine::Subscription console = Engine::Console::messageReceived().Subscribe(
        [&](const std::string& message, const std::string&, Engine::LogType type) {
            if (type == Engine::LogType::Exception || message.find("Failed to find path") != std::string::npos)
                failures.push_back(message);
        });
    Engine::ScriptedInputSource keys(160.0f);
    Engine::InputSystem input(harness.runtime->loop(), &keys);
    Engine::SceneObject* pilotObject = harness.runtime->scenes().CreateObject("Autopilot");
    harness.runtime->scenes().DontDestroyOnLoad(pilotObject);
    auto* pilot = pilotObject->AddComponent<Vellgate::App::States::Autopilot>();
    pilot->runSeconds = 1e6;
    pilot->playSeconds = 1e6;
    pilot->steeringInput = &keys;
    std::vector<std::string> actions;
    Engine::Subscription acted = pilot->acted().Subscribe([&](const std::string& a) { actions.push_back(a); });

    std::vector<CollisionType> deaths;
    Engine::Subscription death;
    const Vellgate::Run::Level::Level* watched = nullptr;
    constexpr int Minutes = 5;
    const float lookAhead = pilot->steering.lookAhead;
    for (int frame = 0; frame < Minutes * 60 * 60; ++frame) {
        // Blind in the third minute.
        pilot->steering.lookAhead = frame >= 2 * 60 * 60 && frame < 3 * 60 * 60 ? 0.0f : lookAhead;
        harness.Step();
        auto* machine = harness.machine();
        auto* runState = machine ? dynamic_cast<Vellgate::App::States::AppRunState*>(machine->currentState()) : nullptr;
        const Vellgate::Run::IRun* run = runState ? runState->currentRun() : nullptr;
        auto* level = run ? dynamic_cast<Vellgate::Run::Level::Level*>(run->level()) : nullptr;
        if (level && level != watched && level->character()) {
            watched = level;
            death = level->character()->onDeath().Subscribe([&](CollisionType type) { deaths.push_back(type); });
        }
    }

    EXPECT_TRUE(failures.empty()) << failures.size() << " failures, the first: " << failures.front();
    EXPECT_GE(pilot->runsStarted(), 2) << "a run ended and the next began";
    EXPECT_FALSE(deaths.empty());
    EXPECT_EQ(std::count(actions.begin(), actions.end(), std::string("kill runner")), 0) << "no run ended on time";
    for (CollisionType type : deaths)
        EXPECT_NE(type, CollisionType::None) << "a collision, not a kill";
    const auto died = std::count(actions.begin(), actions.end(), std::string("runner died"));
    EXPECT_EQ(static_cast<std::size_t>(died), deaths.size()) << "every run that ended, ended by its runner's death";
}

} // namespace
