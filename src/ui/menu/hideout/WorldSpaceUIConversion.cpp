/*
 * Projects two opposite corners of the guide element through the camera and fits the target
 * between the results. Adjust fetches the camera and the guide afresh through their callbacks on
 * each call, checks that both can be used, and leaves the conversion of each corner to ToUI. No
 * result is kept between calls.
 */
#include "ui/menu/hideout/WorldSpaceUIConversion.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Vellgate::UI::Menu::HideoutMenu {

WorldSpaceUIConversion::WorldSpaceUIConversion(Engine::RectTransform* renderTransform,
                                               std::function<Engine::RectTransform*()> guide,
                                               Engine::RectTransform* target,
                                               std::function<Engine::Camera*()> fromCamera)
    : _renderTransform(renderTransform), _guide(std::move(guide)), _target(target), _fromCamera(std::move(fromCamera)) {
}

// For example, with camera rect x 0.25, a viewport point (0.5, 0.5) and a 400 by 200 render
// rectangle, the result is (0.75 × 0.5 × 400, 0.5 × 200) = (150, 100).
Engine::Vector2 WorldSpaceUIConversion::ToUI(const Engine::Camera& camera, Engine::Vector3 world) const {
    const Engine::Vector3 viewport = camera.WorldToViewportPoint(world);
    const Engine::Rect render = _renderTransform->rect();
    return {(1.0f - camera.rect().x) * viewport.x * render.width, viewport.y * render.height};
}

void WorldSpaceUIConversion::Adjust() const {
    Engine::Camera* camera = _fromCamera ? _fromCamera() : nullptr;
    Engine::RectTransform* guide = _guide ? _guide() : nullptr;
    if (!camera || !guide || !_target || !_renderTransform) return;
    const Engine::Rect viewport = camera->rect();
    if ((viewport.x <= 0.0f && viewport.width < 0.998f) || viewport.x >= 0.998f || viewport.width <= 0.001f) return;

    const Engine::Vector3 p = guide->position();
    const Engine::Vector2 sizeDelta = guide->sizeDelta();
    // TransformVector applies the guide's scale and rotation but not its position, which p
    // supplies below.
    const Engine::Vector3 size = guide->TransformVector({sizeDelta.x, sizeDelta.y, 0.0f});
    const Engine::Vector2 a = ToUI(*camera, {p.x + size.x / 2.0f, p.y - size.y / 2.0f, p.z});
    const Engine::Vector2 b = ToUI(*camera, {p.x - size.x / 2.0f, p.y + size.y / 2.0f, p.z});
    const Engine::Vector2 centre = (a + b) / 2.0f;
    // Returning before either setter keeps the target's previous position and size together.
    if (std::isnan(centre.x) || std::isnan(centre.y)) return;
    _target->setAnchoredPosition(centre);
    // A guide that faces the camera runs from A to B leftwards: the size
    // is the spread, whichever way it runs.
    _target->setSizeDelta({std::abs(b.x - a.x), std::abs(b.y - a.y)});
}

} // namespace Vellgate::UI::Menu::HideoutMenu
