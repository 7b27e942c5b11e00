#pragma once
// A running engine on a fixed quarter-second frame for the effect tests,
// with a game clock the test drives (it advances by the frame times the
// game scale while the engine's scaled time follows Time's own scale), so
// a test can stop either clock and see which one an effect counts on.

#include "core/app/RoutineUtil.h"
#include "engine/loop/Console.h"
#include "engine/loop/ReplayClock.h"
#include "engine/loop/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "rendering/ScaleWithGameTime.h"
#include "rendering/VFX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Rendering::Testing {

// What a probe effect went through, kept outside the effect so it outlives
// the effect's object.
struct ProbeLog {
    int plays = 0;
    int stops = 0;
    std::vector<double> playedAt;
    std::vector<double> stoppedAt;
};

class VFXTest : public ::testing::Test {
protected:
    static constexpr double Delta = 0.25;

    void SetUp() override {
        Engine::Console::Reset();
        Engine::Console::setEcho(false);
        Engine::Time::Reset();
        Core::App::RoutineUtil::ResetForTests();
        VFX::InitializeType([this] { return gameSeconds; });
        ScaleWithGameTime::InitializeType([this] { return static_cast<float>(gameScale); });
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::ReplayClock>(std::vector<double>{Delta}));
    }
    void TearDown() override {
        runtime.reset();
        Core::App::RoutineUtil::ResetForTests();
        VFX::ResetTypeForTests();
        ScaleWithGameTime::ResetTypeForTests();
        Engine::Time::Reset();
    }

    // The clock the effect under test counts on, whichever mode it is in.
    double Now(TimeMode mode) const { return mode == TimeMode::GameSeconds ? gameSeconds : scaledSeconds; }
    // Runs frames, advancing the game clock at its scale before each.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            gameSeconds += Delta * gameScale;
            scaledSeconds += Delta * Engine::Time::timeScale();
            runtime->RunFrame();
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / Delta + 0.5)); }
    // Freezes the clock the mode does not count on, so only its own moves.
    void CountOn(TimeMode mode) {
        if (mode == TimeMode::GameSeconds) Engine::Time::setTimeScale(0.0f);
        else gameScale = 0.0;
    }
    Engine::SceneObject* Object(const std::string& name, Engine::SceneObject* parent = nullptr) {
        return Engine::SceneObject::Create(name, parent ? parent->transform() : nullptr);
    }

    std::unique_ptr<Engine::Runtime> runtime;
    double gameSeconds = 0.0;
    double scaledSeconds = 0.0;
    double gameScale = 1.0;
};

} // namespace Vellgate::Rendering::Testing
