#pragma once
// Lays one UI element over a spot of a 3D model drawn into a UI 3D image:
// after each draw, the guide element inside the model (its world position
// and its size in world units) goes through the camera's viewport into the
// render element's rectangle, and the target takes the centre as its
// anchored position and the spread as its size.
//
// The UI position of a viewport point (vx, vy) is ((1 − viewport x) × vx ×
// render width, vy × render height). Adjust does nothing while the camera
// draws no usable part of the screen (viewport x ≤ 0 with a width below
// 0.998, x ≥ 0.998, or a width of 0.001 or less), without a guide, a
// camera or a target, or when the centre comes out not a number.

#include "engine/base/Math.h"

#include <functional>

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

namespace Vellgate::UI::Menu::HideoutMenu {

class WorldSpaceUIConversion {
public:
    WorldSpaceUIConversion(Engine::RectTransform* renderTransform, std::function<Engine::RectTransform*()> guide,
                           Engine::RectTransform* target, std::function<Engine::Camera*()> fromCamera);

    void Adjust() const;
    Engine::RectTransform* target() const { return _target; }

private:
    Engine::Vector2 ToUI(const Engine::Camera& camera, Engine::Vector3 world) const;

    Engine::RectTransform* _renderTransform;
    std::function<Engine::RectTransform*()> _guide;
    Engine::RectTransform* _target;
    std::function<Engine::Camera*()> _fromCamera;
};

} // namespace Vellgate::UI::Menu::HideoutMenu
