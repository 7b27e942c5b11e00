#pragma once
// A room screen of the running game drawn on the offscreen window, 270 by
// 480: the window opened before each test and the pipeline and the screen
// reset after it; StartToTheMenu starts a returning player's game (the
// shared random stream seeded 7) into the window, with a render pipeline,
// until the main screen is in front; Matches compares the drawn picture
// with a reference picture.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/ViewsFlow.h"
#include "SourceTree.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {

class RoomScreenWindowTest : public ::testing::Test {
protected:
    static constexpr int Width = 270;
    static constexpr int Height = 480;

    void SetUp() override {
        window = OpenOffscreenWindow(Width, Height, whyNot);
        ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
        ConfigureScreen(Width, Height);
    }
    void TearDown() override {
        pipeline.reset();
        Engine::Screen::ResetForTests();
    }
    ::testing::AssertionResult StartToTheMenu(ViewsFlow& flow) {
        if (!flow.harness.PrepareReturningPlayer()) return ::testing::AssertionFailure() << "no returning player";
        Engine::Random::ResetShared(7);
        flow.scripted = false;
        flow.afterStart = [this, &flow] {
            window->Attach(flow.harness.runtime->loop());
            pipeline = std::make_unique<Engine::RenderPipeline>(flow.harness.runtime->loop(), &window->backend());
        };
        flow.Start();
        if (flow.harness.StepUntilMenu(600) <= 0) return ::testing::AssertionFailure() << "the menu was not reached";
        if (!flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300))
            return ::testing::AssertionFailure() << "the main screen is not in front";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Matches(const char* reference) {
        const Engine::RgbaImage image{Width, Height, window->backend().ReadPixels()};
        const auto result = Engine::ScreenshotComparison::Compare(
            image, TestSupport::SourcePath("tests/app/window/reference") / reference, TestSupport::TestOutputFolder(),
            2, 0.005);
        if (result.matches) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << result.message << " (" << window->renderer() << ")";
    }
    static bool Drawn(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::string whyNot;
    std::unique_ptr<Engine::GameWindow> window;
    std::unique_ptr<Engine::RenderPipeline> pipeline;
};

} // namespace Vellgate::Tests
