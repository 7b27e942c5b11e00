/*
 * Asks for portrait when the screen is wider than high; a square or taller screen keeps its
 * orientation.
 */
#include "app/device/ScreenOrientationFixer.h"

#include "engine/render/Screen.h"

namespace Vellgate::App::Device {

void ScreenOrientationFixer::Init() {
    if (Engine::Screen::height() < Engine::Screen::width())
        Engine::Screen::setOrientation(Engine::ScreenOrientation::Portrait);
}

} // namespace Vellgate::App::Device
