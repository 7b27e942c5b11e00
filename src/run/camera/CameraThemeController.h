#pragma once
// The camera's look: watches the theme-data selector and blends from the
// previous target theme to the new one over the new theme's blend time,
// once a frame on the global routine runner by the engine's frame time (not
// game time). A change in the middle of a blend starts again from the
// theme that was the target, not from the values on screen; a blend time of
// 0 reaches the target in its first step. The blend counts as running until
// the frame after the one that reached the target.
//
// Applying: the fog effect writes the fog globals, the skyline effect the
// backdrop gradient, the colour-correction effect the grading; the
// backdrop's camera clears to the fog colour. A target theme that overrides
// the backdrop visibility shows or hides the backdrop and makes the main
// camera clear depth only (shown) or to the target's fog colour (hidden);
// one that does not leaves backdrop and clearing alone.
//
// A blend asked for while the global routine runner is going away (the
// application quitting) lands on the target at once, without a routine.
//
// Fails: never; a provider without a theme keeps the current look. Main
// thread only; the camera, component, set-up and selector must outlive it.

#include "core/values/IDataObjectProvider.h"
#include "core/values/IDataObjectSelector.h"
#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "rendering/ColorCorrectionEffect.h"
#include "rendering/FogEffect.h"
#include "rendering/SkylineEffect.h"

#include <memory>

namespace Engine {
class Camera;
class Routine;
} // namespace Engine

namespace Vellgate::Rendering {
class ColorCorrectionComponent;
class SkylineSetup;
} // namespace Vellgate::Rendering

namespace Vellgate::Run::Camera {

struct CameraThemeData;

class CameraThemeController {
public:
    using ThemeSelector = Core::Values::IDataObjectSelector<const CameraThemeData*>;
    using ThemeProvider = Core::Values::IDataObjectProvider<const CameraThemeData*>;

    CameraThemeController() = default;
    ~CameraThemeController();
    CameraThemeController(const CameraThemeController&) = delete;
    CameraThemeController& operator=(const CameraThemeController&) = delete;

    // Every argument may be null.
    void Initialize(Engine::Camera* mainCamera, Rendering::ColorCorrectionComponent* colorCorrectionComponent,
                    Rendering::SkylineSetup* skylineSetup, ThemeSelector* cameraThemeDataSelector);
    void ForceSetToTargetSettings();
    void SetLimitedFog(bool limited, float farDistance);
    void SetColorCorrectionActive(bool active);
    // Enables the skyline's camera when there is one.
    void ToggleParallaxCamera(bool enabled);

    const CameraThemeData* sourceThemeData() const { return _sourceThemeData; }
    const CameraThemeData* targetThemeData() const { return _targetThemeData; }
    const Rendering::FogSettings& currentFogSettings() const { return _currentFogSettings; }
    const Rendering::SkylineSettings& currentSkylineSettings() const { return _currentSkylineSettings; }
    const Rendering::ColorCorrectionSettings& currentColorCorrectionSettings() const {
        return _currentColorCorrectionSettings;
    }
    bool isBlending() const { return _blending; }
    // Times the current settings were put on screen (what a frame costs).
    int applyCount() const { return _applyCount; }

private:
    void OnThemeProviderChanged(ThemeProvider* provider);
    void OnCurrentThemeChanged(const CameraThemeData* theme);
    void StartBlend();
    void StopBlend();
    Engine::Routine BlendRoutine();
    void BlendTo(float t);
    void ApplyCurrentSettings();

    Rendering::SkylineSetup* _skylineSetup = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    const CameraThemeData* _sourceThemeData = nullptr;
    const CameraThemeData* _targetThemeData = nullptr;
    std::unique_ptr<Rendering::FogEffect> _fogEffect;
    std::unique_ptr<Rendering::ColorCorrectionEffect> _colorCorrectionEffect;
    std::unique_ptr<Rendering::SkylineEffect> _skylineEffect;
    Rendering::FogSettings _currentFogSettings;
    Rendering::ColorCorrectionSettings _currentColorCorrectionSettings;
    Rendering::SkylineSettings _currentSkylineSettings;
    ThemeProvider* _currentThemeObjectProvider = nullptr;
    Engine::RoutineHandle _blendRoutine;
    bool _blending = false;
    int _applyCount = 0;
    Engine::Subscription _providerChanged;
    Engine::Subscription _themeChanged;
};

} // namespace Vellgate::Run::Camera
