// One frame of the game on a live track, played by the autopilot's keys,
// drawn by the OpenGL back end into an offscreen window of the size `make
// run` opens (the logical 1080 x 1920 screen in a window fitted to a
// desktop): the CPU time of the whole frame and of each of its phases
// (counters in milliseconds per frame; Physics covers every fixed step of
// the frame) and the frames a second that makes.
// Frame times are fixed (the headless clock), so the simulation does the
// same work whatever the machine; on Mesa's software rasteriser the Render
// phase includes the driver's vertex work.
#include "app/states/AppRunState.h"
#include "app/states/Autopilot.h"
#include "engine/base/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/FramePhase.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/window/GameWindow.h"
#include "engine/window/GlRenderBackend.h"
#include "run/InRunStateNormal.h"
#include "startup/StartupHarness.h"

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <array>
#include <chrono>
#include <climits>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

const char* const PhaseNames[Engine::FramePhaseCount] = {"Begin",      "PlatformEvents", "Physics", "PointerEvents",
                                                         "Update",     "Routines",       "Tweens",  "Animation",
                                                         "LateUpdate", "Layout",         "Render",  "EndOfFrame"};

bool InNormalRun(Vellgate::Tests::StartupHarness& harness) {
    auto* machine = harness.machine();
    auto* run = machine ? dynamic_cast<Vellgate::App::States::AppRunState*>(machine->currentState()) : nullptr;
    return run && dynamic_cast<Vellgate::Run::InRunStateNormal*>(run->currentInRunState());
}

void BM_LiveTrackFrameGl(benchmark::State& state) {
    Engine::Console::setEcho(false);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The executable's window: its defaults, hidden and unpaced.
    Engine::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    options.targetFrameRate = 0;
    std::string whyNot;
    auto window = Engine::GameWindow::Open(options, whyNot);
    if (!window) {
        state.SkipWithError(("no GL 3.3 core context: " + whyNot).c_str());
        return;
    }
    Engine::Screen::Device device;
    device.width = options.logicalWidth;
    device.height = options.logicalHeight;
    Engine::Screen::Configure(device);
    Engine::Random::ResetShared(1);

    auto harness = std::make_unique<Vellgate::Tests::StartupHarness>("bench-live-track");
    harness->Start();
    Engine::FrameLoop& loop = harness->runtime->loop();
    window->Attach(loop);
    Engine::ScriptedInputSource keys(160.0f);
    Engine::InputSystem input(loop, &keys);
    Engine::RenderPipeline pipeline(loop, &window->backend());
    Engine::SceneObject* pilotObject = harness->runtime->scenes().CreateObject("Autopilot");
    harness->runtime->scenes().DontDestroyOnLoad(pilotObject);
    auto* pilot = pilotObject->AddComponent<Vellgate::App::States::Autopilot>();
    pilot->steeringInput = &keys;
    pilot->runSeconds = 1e6;
    pilot->playSeconds = 1e6;

    // Each phase timed between a first and a last hook of its own.
    std::array<Clock::time_point, Engine::FramePhaseCount> started{};
    std::array<double, Engine::FramePhaseCount> spent{};
    for (int p = 0; p < Engine::FramePhaseCount; ++p) {
        const auto phase = static_cast<Engine::FramePhase>(p + 1);
        loop.AddPhaseHook(phase, INT_MIN, [&started, p] { started[static_cast<std::size_t>(p)] = Clock::now(); });
        loop.AddPhaseHook(phase, INT_MAX, [&started, &spent, p] {
            const auto i = static_cast<std::size_t>(p);
            spent[i] += std::chrono::duration<double, std::milli>(Clock::now() - started[i]).count();
        });
    }

    // Warm: to the menu, into a run, and a few seconds on the track.
    for (int i = 0; i < 1200 && !InNormalRun(*harness); ++i)
        harness->Step();
    if (!InNormalRun(*harness)) {
        state.SkipWithError("no run started");
        return;
    }
    harness->Step(180);
    spent.fill(0.0);
    long long frames = 0;
    const Clock::time_point began = Clock::now();
    for (auto _ : state) {
        harness->Step();
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    state.counters["frames_per_s"] = seconds > 0.0 ? static_cast<double>(frames) / seconds : 0.0;
    state.counters["drawn_w"] = window->backend().width();
    state.counters["drawn_h"] = window->backend().height();
    for (int p = 0; p < Engine::FramePhaseCount; ++p)
        state.counters[std::string(PhaseNames[p]) + "_ms"] =
            spent[static_cast<std::size_t>(p)] / static_cast<double>(frames);
    harness.reset();
    Engine::Screen::ResetForTests();
}
BENCHMARK(BM_LiveTrackFrameGl)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
