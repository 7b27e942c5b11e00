/*
 * Applies stored camera values to a camera and widens the vertical field of view for narrow
 * targets. The adjusted angle is cached in the record, so applying the settings can change it.
 */
#include "ui/presentation/CameraSettings.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace Vellgate::UI::Presentation {

void CameraSettings::ApplySettingsToCamera(Engine::Camera& camera, const Engine::RectTransform* renderTarget) {
    camera.setClearFlags(clearFlags);
    camera.setFarClipPlane(farClipPlane);
    camera.setNearClipPlane(nearClipPlane);
    // The angle is adjusted only when the flag is set and a target is given.
    camera.setFieldOfView(adjustFieldOfViewFromScreenAspect && renderTarget ? GetAdjustedFieldOfView(*renderTarget)
                                                                            : fieldOfView);
    camera.setBackgroundColor(backgroundColor);
    _cameraTransformSetup.ApplyTo(*camera.transform());
}

float CameraSettings::GetAdjustedFieldOfView(const Engine::RectTransform& renderRect) {
    const Engine::Rect rect = renderRect.rect();
    return GetAdjustedFieldOfView(rect.width, rect.height);
}

float CameraSettings::GetAdjustedFieldOfView(float width, float height) {
    // A target without height has no aspect to adjust to.
    if (!(height > 0.0f)) return fieldOfView;
    const float aspect = width / height;
    constexpr float tiny = std::numeric_limits<float>::denorm_min();
    // The tolerance is the smallest positive float, so this is in effect an equality test. The
    // fields start at -1 and match no ordinary target.
    if (std::abs(_cachedFieldOfView - fieldOfView) <= tiny && std::abs(_cachedAspect - aspect) <= tiny)
        return _cachedAdjustedFieldOfViewValue;
    _cachedAspect = aspect;
    _cachedFieldOfView = fieldOfView;
    float result = fieldOfView;
    if (aspect < ReferenceAspect) {
        constexpr float toRadians = std::numbers::pi_v<float> / 180.0f;
        // Scales the half-angle's tangent, not the angle. For 35 degrees at aspect 0.46,
        // tan(17.5°) = 0.3153 grows to 0.3855, giving about 42.2 degrees.
        result = 2.0f * std::atan(std::tan(fieldOfView * 0.5f * toRadians) * ReferenceAspect / aspect) / toRadians;
    }
    _cachedAdjustedFieldOfViewValue = result;
    return result;
}

// Leaves the adjust flag and the cache alone; the cache is keyed by field of view, so it stays
// valid.
void CameraSettings::ResetToDefault() {
    clearFlags = Engine::CameraClearFlags::SolidColor;
    nearClipPlane = 0.1f;
    farClipPlane = 15.0f;
    fieldOfView = 35.0f;
    backgroundColor = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    _cameraTransformSetup = TransformSetup();
}

CameraSettings CameraSettings::GetDefault() {
    CameraSettings settings;
    settings.ResetToDefault();
    return settings;
}

void CameraSettings::ApplyFromOther(const CameraSettings& settings) {
    _cameraTransformSetup = settings._cameraTransformSetup;
    fieldOfView = settings.fieldOfView;
    nearClipPlane = settings.nearClipPlane;
    farClipPlane = settings.farClipPlane;
    clearFlags = settings.clearFlags;
    backgroundColor = settings.backgroundColor;
}

// The copy starts as a new record, so its adjust flag is false whatever the source has.
CameraSettings CameraSettings::CopyOf(const CameraSettings& settings) {
    CameraSettings copy;
    copy.ApplyFromOther(settings);
    return copy;
}

} // namespace Vellgate::UI::Presentation
