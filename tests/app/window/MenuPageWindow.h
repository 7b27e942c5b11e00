#pragma once
// A menu page drawn on the offscreen window: the window opened at the
// test's size, the game started into it and stepped until the main screen
// is in front; then the test's body runs with the flow and the window, and
// the pipeline, the input and the game go before the screen is reset. A
// prepare step (optional) sets the game up before it starts (its network,
// its save, its bindings) and may refuse.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/ViewsFlow.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/window/SdlInputSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace Vellgate::Tests {

inline void WithMenuInWindow(const char* name, int width, int height,
                             const std::function<void(ViewsFlow&, Engine::GameWindow&)>& body,
                             const std::function<bool(ViewsFlow&)>& prepare = {}) {
    std::string whyNot;
    auto window = OpenOffscreenWindow(width, height, whyNot);
    ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
    ConfigureScreen(width, height);
    {
        std::unique_ptr<Engine::InputSystem> input;
        std::unique_ptr<Engine::RenderPipeline> pipeline;
        ViewsFlow flow(name);
        flow.scripted = false;
        if (prepare && !prepare(flow)) ADD_FAILURE() << "the game could not be prepared";
        flow.afterStart = [&] {
            window->Attach(flow.harness.runtime->loop());
            input = std::make_unique<Engine::InputSystem>(flow.harness.runtime->loop(), &window->input());
            pipeline = std::make_unique<Engine::RenderPipeline>(flow.harness.runtime->loop(), &window->backend());
        };
        flow.Start();
        if (flow.harness.StepUntilMenu(600) > 0 && flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300)) {
            flow.Step(5);
            body(flow, *window);
        } else {
            ADD_FAILURE() << "the menu is not in front";
        }
        pipeline.reset();
        input.reset();
    }
    Engine::Screen::ResetForTests();
}

} // namespace Vellgate::Tests
