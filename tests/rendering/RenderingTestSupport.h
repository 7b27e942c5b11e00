#pragma once
// A running engine for the world-look tests: a headless runtime at 1/16 s
// frames (so game-time checks come out in round numbers), the null render
// back end and a fresh set of shader globals and routines.

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/loop/Time.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "rendering/IWorldRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Rendering::Testing {

// The run as the world's look sees it, driven by the test.
class FakeWorldRun : public IWorldRun {
public:
    Engine::EventView<Engine::Vector3> worldRunCreated() override { return created.view(); }
    Engine::EventView<> worldRunStarted() override { return started.view(); }
    Engine::EventView<> worldRunEnded() override { return ended.view(); }
    Engine::Camera* worldMainCamera() const override { return mainCamera; }
    float gameTimeScale() const override { return timeScale; }
    float gameTime() const override { return time; }

    Engine::Event<Engine::Vector3> created;
    Engine::Event<> started;
    Engine::Event<> ended;
    Engine::Camera* mainCamera = nullptr;
    float timeScale = 1.0f;
    float time = 0.0f;
};

class WorldLookTest : public ::testing::Test {
protected:
    static constexpr double FrameTime = 0.0625;

    void SetUp() override {
        Engine::Time::Reset();
        Engine::Shader::ResetGlobalsForTests();
        Core::App::RoutineUtil::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>(std::make_unique<Engine::HeadlessClock>(FrameTime));
        pipeline = std::make_unique<Engine::RenderPipeline>(runtime->loop(), &backend);
        _logged = Core::Logging::Log::messageLogged().Subscribe(
            [this](Core::Logging::LogLevel, const std::string&, std::string_view message) {
                logged.emplace_back(message);
            });
    }
    void TearDown() override {
        _logged.Unsubscribe();
        pipeline.reset();
        runtime.reset();
        Core::App::RoutineUtil::ResetForTests();
        Engine::Time::Reset();
        Engine::Screen::ResetForTests();
        Engine::Shader::ResetGlobalsForTests();
    }

    Engine::NullRenderBackend backend;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::RenderPipeline> pipeline;
    std::vector<std::string> logged;

private:
    Engine::Subscription _logged;
};

} // namespace Vellgate::Rendering::Testing
