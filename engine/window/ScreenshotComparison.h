#pragma once
// Compares a rendered picture with a committed reference PNG: a pixel
// differs when any channel is off by more than channelTolerance (0..255);
// the pictures match when at most maxDifferentFraction of the pixels
// differ. On a mismatch (or a missing reference, or a size change) it
// writes "<name>.actual.png" and "<name>.diff.png" (differing pixels red
// over a dimmed reference) into outputFolder and says what it found.

#include "engine/window/PngFile.h"

#include <filesystem>
#include <string>

namespace Engine {

struct ScreenshotResult {
    bool matches = false;
    long long differentPixels = 0;
    long long totalPixels = 0;
    std::string message;
};

class ScreenshotComparison {
public:
    static ScreenshotResult Compare(const RgbaImage& actual, const std::filesystem::path& reference,
                                    const std::filesystem::path& outputFolder, int channelTolerance = 2,
                                    double maxDifferentFraction = 0.005);
    // Pixels of a and b (same size) with a channel off by more than
    // tolerance; -1 when the sizes differ.
    static long long CountDifferent(const RgbaImage& a, const RgbaImage& b, int tolerance);
};

} // namespace Engine
