#pragma once
// The camera's look by area (fog, skyline, colour grading). Least form: it
// switches the skyline's parallax camera; the rendering issue adds the
// themes.

namespace Engine {
class Behaviour;
}

namespace Vellgate::Rendering {
class SkylineSetup;
}

namespace Vellgate::Run::Camera {

class CameraThemeController {
public:
    void Initialize(Rendering::SkylineSetup* skylineSetup) { _skylineSetup = skylineSetup; }
    // Enables the skyline's camera when there is one.
    void ToggleParallaxCamera(bool enabled);
    void ForceSetToTargetSettings() {}

private:
    Rendering::SkylineSetup* _skylineSetup = nullptr;
};

} // namespace Vellgate::Run::Camera
