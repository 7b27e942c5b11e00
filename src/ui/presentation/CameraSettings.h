#pragma once
// How a rendered image's camera draws it, put on the shared camera just
// before the image renders: clear mode, clipping planes, background,
// vertical field of view and the camera's placement under its holder.
// A new record clears depth only (the UI drawn so far stays behind the
// model); GetDefault and ResetToDefault clear solid transparent black.
//
// With adjustFieldOfViewFromScreenAspect, a target narrower than the
// reference aspect (width / height 0.56239015) keeps the reference's
// horizontal extent and shows more above and below; wider ones keep the
// field of view. The last answer is cached by field of view and aspect.
//
// Copies: the record copies whole (a cloned image keeps its flag and
// cache); CopyOf makes the record the animation starts from, with the
// other's placement, field of view, planes, clear mode and background only.

#include "engine/base/Color.h"
#include "engine/render/CameraClearFlags.h"
#include "ui/presentation/TransformSetup.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class CameraSettings {
public:
    static constexpr float ReferenceAspect = 0.56239015f;

    Engine::CameraClearFlags clearFlags = Engine::CameraClearFlags::Depth;
    float nearClipPlane = 0.1f;
    float farClipPlane = 15.0f;
    Engine::Color backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 35.0f;
    bool adjustFieldOfViewFromScreenAspect = false;
    TransformSetup _cameraTransformSetup;

    TransformSetup& cameraTransformSetup() { return _cameraTransformSetup; }
    const TransformSetup& cameraTransformSetup() const { return _cameraTransformSetup; }

    void ApplySettingsToCamera(Engine::Camera& camera, const Engine::RectTransform* renderTarget);
    // The vertical field of view for a target of width and height.
    float GetAdjustedFieldOfView(float width, float height);
    float GetAdjustedFieldOfView(const Engine::RectTransform& renderRect);
    void ResetToDefault();
    static CameraSettings GetDefault();
    void ApplyFromOther(const CameraSettings& settings);
    static CameraSettings CopyOf(const CameraSettings& settings);

private:
    float _cachedFieldOfView = -1.0f;
    float _cachedAdjustedFieldOfViewValue = -1.0f;
    float _cachedAspect = -1.0f;
};

} // namespace Vellgate::UI::Presentation
