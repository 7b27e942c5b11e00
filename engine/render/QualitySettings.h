#pragma once
// Frame pacing the renderer follows: the vertical-sync count (0 = off, 1 =
// every refresh, 2 = every second refresh) and the target frame rate
// (-1 = the platform's default). Headless they are only recorded.
//
// Fails: setVSyncCount outside 0-4 throws ArgumentOutOfRangeError("value").

namespace Engine {

class QualitySettings {
public:
    static int vSyncCount();
    static void setVSyncCount(int value);
    static int targetFrameRate();
    static void setTargetFrameRate(int value);
    // Multisample count of the screen: 0 (off), 2, 4 or 8.
    static int antiAliasing();
    static void setAntiAliasing(int value);
    static void ResetForTests();
};

} // namespace Engine
