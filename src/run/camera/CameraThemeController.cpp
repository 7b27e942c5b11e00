/*
 * Turns theme changes into blends and puts the result on screen. A change of provider or of its
 * theme ends in OnCurrentThemeChanged, which moves the old target to source and starts the one
 * blend routine. Each pass of it computes the current settings in BlendTo and hands them to the
 * three effects in ApplyCurrentSettings. ForceSetToTargetSettings takes the same two steps at
 * once, without a routine. Initialize has to come first, since it creates the effects that both
 * steps need.
 */
#include "run/camera/CameraThemeController.h"

#include "core/app/RoutineUtil.h"
#include "core/app/RoutineUtilComponent.h"
#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "rendering/ColorCorrectionComponent.h"
#include "rendering/SkylineSetup.h"
#include "run/camera/CameraThemeData.h"

#include <cmath>

namespace Vellgate::Run::Camera {

namespace {

// Frame times summed in floats land a hair short of 1 after a whole
// blend's worth of frames; that last hair is not worth a frame of its own.
constexpr float BlendEndTolerance = 1e-5f;

Engine::Camera* SkylineCamera(Rendering::SkylineSetup* setup) {
    if (!setup || !setup->parallaxCamera()) return nullptr;
    return setup->parallaxCamera()->GetComponent<Engine::Camera>();
}

} // namespace

// The routine lives on the global runner and uses this object, so it must not outlast it.
CameraThemeController::~CameraThemeController() { StopBlend(); }

void CameraThemeController::Initialize(Engine::Camera* mainCamera,
                                       Rendering::ColorCorrectionComponent* colorCorrectionComponent,
                                       Rendering::SkylineSetup* skylineSetup, ThemeSelector* cameraThemeDataSelector) {
    _mainCamera = mainCamera;
    _skylineSetup = skylineSetup;
    // Also serves as the sign that Initialize has run: the three effects are created together, and
    // the other methods check for them before use.
    _fogEffect = std::make_unique<Rendering::FogEffect>();
    _skylineEffect =
        std::make_unique<Rendering::SkylineEffect>(skylineSetup ? skylineSetup->backgroundRenderer() : nullptr);
    if (colorCorrectionComponent) colorCorrectionComponent->setEnabled(true);
    _colorCorrectionEffect = std::make_unique<Rendering::ColorCorrectionEffect>(colorCorrectionComponent);
    if (cameraThemeDataSelector) {
        _providerChanged = cameraThemeDataSelector->activeDataProviderChanged().Subscribe(
            [this](ThemeProvider* provider) { OnThemeProviderChanged(provider); });
        _currentThemeObjectProvider = cameraThemeDataSelector->activeDataProvider();
        if (_currentThemeObjectProvider) {
            _themeChanged = _currentThemeObjectProvider->dataObject().onChanged().Subscribe(
                [this](const CameraThemeData* const& theme) { OnCurrentThemeChanged(theme); });
            // Source and target start out equal, so the first theme is shown without a blend and
            // the next change blends from it.
            _sourceThemeData = _targetThemeData = _currentThemeObjectProvider->dataObject().value();
        }
    }
    if (_targetThemeData) {
        _currentFogSettings = _targetThemeData->fogSettings();
        _currentColorCorrectionSettings = _targetThemeData->colorCorrectionSettings();
    }
    ApplyCurrentSettings();
}

void CameraThemeController::OnThemeProviderChanged(ThemeProvider* provider) {
    // The old provider's changes must no longer reach this controller, even when there is no new
    // provider. The target theme stays as it was in that case.
    _themeChanged.Unsubscribe();
    _currentThemeObjectProvider = provider;
    if (!provider) return;
    _themeChanged = provider->dataObject().onChanged().Subscribe(
        [this](const CameraThemeData* const& theme) { OnCurrentThemeChanged(theme); });
    const CameraThemeData* theme = provider->dataObject().value();
    // A provider that brings the theme already targeted starts no new blend.
    if (theme && theme != _targetThemeData) OnCurrentThemeChanged(theme);
}

void CameraThemeController::OnCurrentThemeChanged(const CameraThemeData* theme) {
    if (!theme) return;
    // With no earlier target the theme is its own source, so the blend has valid settings at both
    // ends.
    _sourceThemeData = _targetThemeData ? _targetThemeData : theme;
    _targetThemeData = theme;
    StartBlend();
}

void CameraThemeController::StartBlend() {
    // Two routines would both write the current settings, so the old one goes first.
    StopBlend();
    // The global runner going away (the application quitting) runs no
    // routine: the theme lands at once instead.
    if (const Core::App::RoutineUtilComponent* runner = Core::App::RoutineUtil::runner();
        runner && !runner->isActiveAndEnabled()) {
        ForceSetToTargetSettings();
        return;
    }
    _blending = true;
    // BlendRoutine yields at least once, so it cannot finish and clear the handle before it is
    // stored here.
    _blendRoutine = Core::App::RoutineUtil::StartRoutine(BlendRoutine());
}

void CameraThemeController::StopBlend() {
    if (_blendRoutine) Core::App::RoutineUtil::StopRoutine(_blendRoutine);
    _blendRoutine = Engine::RoutineHandle();
    _blending = false;
}

Engine::Routine CameraThemeController::BlendRoutine() {
    // Not null here: StartBlend is called only from OnCurrentThemeChanged, after it has stored a
    // theme.
    const float blendTime = _targetThemeData->blendTime();
    float t = 0.0f;
    // The frame that reaches 1 still yields: the blend ends on the next one.
    while (t < 1.0f) {
        // A blend time of 0.5 at 0.1 s a frame moves t through 0.2, 0.4, 0.6 and 0.8 to 1 on the
        // fifth step. The test also keeps a blend time of 0 out of the division.
        t = blendTime > 0.0f ? Engine::Clamp01(t + Engine::Time::deltaTime() / blendTime) : 1.0f;
        if (t > 1.0f - BlendEndTolerance) t = 1.0f;
        BlendTo(t);
        ApplyCurrentSettings();
        co_yield nullptr;
    }
    _blending = false;
    // Cleared so that a later StopBlend does not try to stop a routine that has ended.
    _blendRoutine = Engine::RoutineHandle();
}

// Works from the two themes and t alone, not from the last result, so calling it again with the
// same t adds nothing up.
void CameraThemeController::BlendTo(float t) {
    if (!_targetThemeData) return;
    const CameraThemeData* source = _sourceThemeData ? _sourceThemeData : _targetThemeData;
    _currentFogSettings = _fogEffect->Blend(source->fogSettings(), _targetThemeData->fogSettings(), t);
    _currentSkylineSettings = _skylineEffect->Blend(source->skylineSettings(), _targetThemeData->skylineSettings(), t);
    _currentColorCorrectionSettings = _colorCorrectionEffect->Blend(source->colorCorrectionSettings(),
                                                                    _targetThemeData->colorCorrectionSettings(), t);
}

void CameraThemeController::ForceSetToTargetSettings() {
    // Otherwise a running blend would overwrite the target's look at its next step.
    StopBlend();
    if (!_fogEffect) return;
    // Does nothing without a target; the current settings are then simply applied again.
    BlendTo(1.0f);
    ApplyCurrentSettings();
}

void CameraThemeController::ApplyCurrentSettings() {
    if (!_fogEffect) return;
    ++_applyCount;
    _fogEffect->ApplyEffectSettings(_currentFogSettings);
    _skylineEffect->ApplyEffectSettings(_currentSkylineSettings);
    _colorCorrectionEffect->ApplyEffectSettings(_currentColorCorrectionSettings);
    // Uses the blended colour, so the backdrop follows the fog through the blend.
    if (Engine::Camera* skylineCamera = SkylineCamera(_skylineSetup))
        skylineCamera->setBackgroundColor(_currentFogSettings.fogColor);
    // Visibility, clear flags and the main camera's colour come straight from the target, so they
    // switch at the first step of a blend instead of fading.
    if (!_targetThemeData || !_targetThemeData->overrideBackgroundVisibility()) return;
    const bool visible = _targetThemeData->backgroundVisibility();
    if (_skylineSetup) _skylineSetup->sceneObject()->SetActive(visible);
    if (_mainCamera) {
        _mainCamera->setClearFlags(visible ? Engine::CameraClearFlags::Depth : Engine::CameraClearFlags::SolidColor);
        _mainCamera->setBackgroundColor(_targetThemeData->fogSettings().fogColor);
    }
}

void CameraThemeController::SetLimitedFog(bool limited, float farDistance) {
    // Before Initialize the request is dropped, not kept for later.
    if (_fogEffect) _fogEffect->LimitFogDistance(limited, farDistance);
}

void CameraThemeController::SetColorCorrectionActive(bool active) {
    if (_colorCorrectionEffect) _colorCorrectionEffect->SetEffectActive(active);
}

void CameraThemeController::ToggleParallaxCamera(bool enabled) {
    if (_skylineSetup && _skylineSetup->parallaxCamera()) _skylineSetup->parallaxCamera()->setEnabled(enabled);
}

} // namespace Vellgate::Run::Camera
