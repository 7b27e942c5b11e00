/*
 * Supplies the safe area in screen pixels, either straight from the platform or from a table entry
 * scaled once to the given screen size and then picked by orientation.
 */
#include "app/device/CustomSafeAreaProvider.h"
#include "app/device/PlatformSafeAreaProvider.h"
#include "engine/render/Screen.h"

namespace Vellgate::App::Device {

Engine::Rect PlatformSafeAreaProvider::safeArea() const { return Engine::Screen::safeArea(); }

CustomSafeAreaProvider::CustomSafeAreaProvider(const DeviceSafeArea& entry, Engine::Vector2 screenSize) {
    // A broken entry measured at 0 pixels must not give infinities.
    const float sx = entry._referenceResolution.x > 0.0f ? screenSize.x / entry._referenceResolution.x : 1.0f;
    const float sy = entry._referenceResolution.y > 0.0f ? screenSize.y / entry._referenceResolution.y : 1.0f;
    const Engine::Rect& r = entry._safeArea;
    _portrait = Engine::Rect(sx * r.x, sy * r.y, sx * r.width, sy * r.height);
    // Mirrors the area vertically: on a screen 2000 high, y 0 with height 1900 becomes y 100.
    _upsideDown =
        Engine::Rect(_portrait.x, screenSize.y - (_portrait.height + _portrait.y), _portrait.width, _portrait.height);
}

Engine::Rect CustomSafeAreaProvider::safeArea() const {
    // Each orientation other than Portrait gets the mirrored rectangle.
    return Engine::Screen::orientation() == Engine::ScreenOrientation::Portrait ? _portrait : _upsideDown;
}

} // namespace Vellgate::App::Device
