/*
 * Compares a drawn picture with a reference PNG and leaves files to look at when they disagree.
 * Compare loads the reference, lets CountDifferent judge the pixels and returns early for an
 * unreadable reference, a different size or a match. Only a real mismatch gets a diff picture as
 * well.
 */
#include "engine/window/ScreenshotComparison.h"

#include <cstdlib>
#include <exception>
#include <system_error>

namespace Engine {

long long ScreenshotComparison::CountDifferent(const RgbaImage& a, const RgbaImage& b, int tolerance) {
    // Returns -1 for pictures that cannot be compared, which no real count can be.
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return -1;
    long long count = 0;
    for (std::size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
        bool differs = false;
        // A pixel counts once however many channels are off, alpha included. The tolerance itself
        // still passes: with 2, 10 against 12 is equal and 10 against 13 differs.
        for (std::size_t c = 0; c < 4; ++c)
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > tolerance) differs = true;
        count += differs;
    }
    return count;
}

ScreenshotResult ScreenshotComparison::Compare(const RgbaImage& actual, const std::filesystem::path& reference,
                                               const std::filesystem::path& outputFolder, int channelTolerance,
                                               double maxDifferentFraction) {
    ScreenshotResult r;
    r.totalPixels = static_cast<long long>(actual.width) * actual.height;
    const std::string name = reference.stem().string();
    std::error_code ignored;
    // A failure here is not reported at once. If the folder is really unusable, PngFile::Write
    // throws when a picture has to be saved, and a match needs no file.
    std::filesystem::create_directories(outputFolder, ignored);
    const auto actualPath = outputFolder / (name + ".actual.png");

    RgbaImage expected;
    try {
        expected = PngFile::Read(reference);
    } catch (const std::exception& e) {
        PngFile::Write(actualPath, actual);
        r.message = std::string(e.what()) + " The picture drawn is at " + actualPath.string() +
                    "; check it and commit it as the reference.";
        return r;
    }
    r.differentPixels = CountDifferent(actual, expected, channelTolerance);
    // Must be checked before the loop below, which indexes both pictures with the same offsets.
    if (r.differentPixels < 0) {
        PngFile::Write(actualPath, actual);
        r.message = "The picture is " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
                    ", the reference " + std::to_string(expected.width) + "x" + std::to_string(expected.height) +
                    ". The picture drawn is at " + actualPath.string() + ".";
        return r;
    }
    // The limit is inclusive. At 1280x720 a fraction of 0.001 allows 921.6 pixels, so 921 pass and
    // 922 fail.
    r.matches = static_cast<double>(r.differentPixels) <= maxDifferentFraction * static_cast<double>(r.totalPixels);
    if (r.matches) return r;

    // Differing pixels turn pure red and the others drop to a third of the reference's brightness,
    // 240 to 80, so the red stands out while the scene stays recognisable.
    RgbaImage diff = expected;
    for (std::size_t i = 0; i + 3 < diff.pixels.size(); i += 4) {
        bool differs = false;
        for (std::size_t c = 0; c < 4; ++c)
            if (std::abs(int(actual.pixels[i + c]) - int(expected.pixels[i + c])) > channelTolerance) differs = true;
        if (differs) {
            diff.pixels[i] = 255;
            diff.pixels[i + 1] = diff.pixels[i + 2] = 0;
        } else {
            for (std::size_t c = 0; c < 3; ++c)
                diff.pixels[i + c] = static_cast<std::uint8_t>(diff.pixels[i + c] / 3);
        }
        // Opaque throughout, so that a transparent pixel in the reference cannot hide a mark.
        diff.pixels[i + 3] = 255;
    }
    PngFile::Write(actualPath, actual);
    PngFile::Write(outputFolder / (name + ".diff.png"), diff);
    r.message = std::to_string(r.differentPixels) + " of " + std::to_string(r.totalPixels) + " pixels differ from " +
                reference.string() + "; see " + actualPath.string() + " and the diff beside it.";
    return r;
}

} // namespace Engine
