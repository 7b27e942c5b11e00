/*
 * Holds the screen's values in one static state that the getters read; Configure replaces all of
 * it, while the setters change single parts.
 */
#include "engine/render/Screen.h"

namespace Engine {

namespace {
// These defaults match those of Screen::Device, so ResetForTests returns to the starting state.
struct ScreenState {
    Resolution resolution{1080, 1920, 60};
    float dpi = 0.0f;
    bool fullScreen = true;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
} // namespace

int Screen::width() { return State().resolution.width; }
int Screen::height() { return State().resolution.height; }
float Screen::dpi() { return State().dpi; }
Resolution Screen::currentResolution() { return State().resolution; }
bool Screen::fullScreen() { return State().fullScreen; }
Rect Screen::safeArea() { return State().safeArea; }
ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetResolution(int w, int h, bool full) {
    // Asking for 0 x 960 gives 1 x 960; the refresh rate is not written.
    State().resolution.width = w < 1 ? 1 : w;
    State().resolution.height = h < 1 ? 1 : h;
    State().fullScreen = full;
}

void Screen::setOrientation(ScreenOrientation value) { State().orientation = value; }
void Screen::setSafeArea(Rect value) { State().safeArea = value; }

void Screen::Configure(const Device& device) {
    ScreenState& s = State();
    s.resolution = {device.width, device.height, device.refreshRate};
    s.dpi = device.dpi;
    s.fullScreen = true;
    // The rectangle is copied, so the device's pointer need only be valid during this call.
    // Without one, the area spans the device's full size from 0, 0.
    s.safeArea = device.safeArea
                     ? *device.safeArea
                     : Rect(0.0f, 0.0f, static_cast<float>(device.width), static_cast<float>(device.height));
    s.orientation = device.orientation;
}

} // namespace Engine
