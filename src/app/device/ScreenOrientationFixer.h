#pragma once
// Corrects the screen orientation once at start: a screen wider than high
// is turned to portrait. The application start calls Init once.

namespace Vellgate::App::Device {

class ScreenOrientationFixer {
public:
    static void Init();
};

} // namespace Vellgate::App::Device
