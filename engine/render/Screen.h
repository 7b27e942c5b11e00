#pragma once
// The screen the game draws to, as code on the main thread reads it. The
// back end sets what the device reports (Configure: size, density, refresh
// rate, safe area); the game asks for a render resolution (SetResolution)
// and an orientation. Headless, nothing is drawn: the values are what the
// headless device reports (1080 x 1920 at 60 Hz, 0 dpi, the whole screen
// safe) or what a test configured.
//
// SetResolution changes width, height and currentResolution's size; the
// refresh rate stays the device's. Sizes below 1 are clamped to 1, so a
// zero render scale cannot make an empty screen.

#include "engine/base/Rect.h"
#include "engine/render/Resolution.h"
#include "engine/render/ScreenOrientation.h"

namespace Engine {

class Screen {
public:
    struct Device {
        int width = 1080;
        int height = 1920;
        float dpi = 0.0f;
        int refreshRate = 60;
        // Null: the whole screen.
        const Rect* safeArea = nullptr;
        ScreenOrientation orientation = ScreenOrientation::Portrait;
    };

    static int width();
    static int height();
    static float dpi();
    static Resolution currentResolution();
    static bool fullScreen();
    static Rect safeArea();
    static ScreenOrientation orientation();

    static void SetResolution(int width, int height, bool fullScreen);
    static void setOrientation(ScreenOrientation value);
    static void setSafeArea(Rect value);

    // Back ends and tests: what the device reports.
    static void Configure(const Device& device);
    // Tests only: the headless device again.
    static void ResetForTests() { Configure(Device{}); }
};

} // namespace Engine
