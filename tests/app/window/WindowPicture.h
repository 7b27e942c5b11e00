#pragma once
// The window's current frame against a committed reference picture in
// tests/app/window/reference/ (2 levels per channel on at most 0.5 % of
// the pixels); the frame is written to the test output folder as
// <picture>.actual.png either way.
#include "SourceTree.h"
#include "engine/window/GameWindow.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/ScreenshotComparison.h"

#include <gtest/gtest.h>

#include <string>

namespace Vellgate::Tests {

inline void ExpectWindowPicture(Engine::GameWindow& window, int width, int height, const std::string& picture) {
    const Engine::RgbaImage image{width, height, window.backend().ReadPixels()};
    const Engine::ScreenshotResult result =
        Engine::ScreenshotComparison::Compare(image, TestSupport::SourcePath("tests/app/window/reference/" + picture),
                                              TestSupport::TestOutputFolder(), 2, 0.005);
    EXPECT_TRUE(result.matches) << picture << ": " << result.message << " (" << window.renderer() << ")";
}

} // namespace Vellgate::Tests
