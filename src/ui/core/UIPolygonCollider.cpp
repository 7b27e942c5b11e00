/*
 * Decides whether a screen point falls inside a polygon, and can take that polygon from a sprite.
 * IsRaycastLocationValid turns the point into the rectangle's local space and hands it to
 * ContainsPoint. The SetToPhysicsShape overloads narrow down from the stored graphic to an image
 * and its rectangle, and the last one writes _points. With no points every touch is refused.
 */
#include "ui/core/UIPolygonCollider.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::UI::Core {

namespace {
const Vellgate::Core::Logging::Log& log() {
    static const std::shared_ptr<Vellgate::Core::Logging::Log> instance =
        Vellgate::Core::Logging::Log::Create("UIPolygonCollider");
    return *instance;
}
} // namespace

void UIPolygonCollider::Awake() { _rectTransform = Engine::RectTransform::Of(sceneObject()); }

bool UIPolygonCollider::IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) {
    // A copy whose rectangle OnCloned cleared, or a call before Awake, gets its rectangle here.
    if (!_rectTransform) _rectTransform = Engine::RectTransform::Of(sceneObject());
    if (!_rectTransform) return false;
    Engine::Vector3 world;
    if (!Engine::RectTransform::ScreenPointToWorldPointInRectangle(*_rectTransform, screenPoint, eventCamera, world))
        return false;
    const Engine::Vector3 local = _rectTransform->InverseTransformPoint(world);
    return ContainsPoint(_points, Engine::Vector2(local.x, local.y));
}

bool UIPolygonCollider::ContainsPoint(const std::vector<Engine::Vector2>& points, Engine::Vector2 p) {
    bool inside = false;
    if (points.empty()) return false;
    std::size_t j = points.size() - 1;
    for (std::size_t i = 0; i < points.size(); j = i++) {
        const Engine::Vector2 a = points[i];
        const Engine::Vector2 b = points[j];
        // An edge counts when p.y lies between its ends, the lower end included and the upper not,
        // so a corner passed on the way up or down counts once and a level edge never divides by
        // zero. Each counted edge to the right of p flips the result: in a square from (0,0) to
        // (10,10), the point (5,5) has one such edge, at x 10, and is inside.
        if (((p.y >= a.y && p.y < b.y) || (p.y < a.y && p.y >= b.y)) &&
            p.x < (p.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

void UIPolygonCollider::SetToPhysicsShape() { SetToPhysicsShape(_graphic); }

void UIPolygonCollider::SetToPhysicsShape(Engine::Graphic* graphic) {
    auto* image = dynamic_cast<Engine::Image*>(graphic);
    // Also catches a null graphic, for which dynamic_cast gives null.
    if (!image || image->sprite().empty()) return;
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(image->sceneObject())) SetToPhysicsShape(*rect, *image);
}

void UIPolygonCollider::SetToPhysicsShape(Engine::RectTransform& rectTransform, const Engine::Image& sprite) {
    if (sprite.sprite().empty()) return;
    const auto& shapes = sprite.spritePhysicsShapes();
    if (shapes.size() != 1) {
        log().Error("Unsupported Physics Shape on sprite '" + sprite.sprite() +
                        "'! Sprite must have exactly 1 physics shape!",
                    &rectTransform);
        return;
    }
    const Engine::Rect rect = rectTransform.rect();
    const Engine::Rect spriteRect = sprite.textureRect();
    // Shape units are 100 sprite pixels each; a sprite without a pixel
    // rectangle has no scale to convert them by.
    if (spriteRect.width <= 0.0f || spriteRect.height <= 0.0f) {
        log().Error("Sprite '" + sprite.sprite() + "' has no pixel rectangle for its physics shape", &rectTransform);
        return;
    }
    _points = shapes.front().points;
    for (Engine::Vector2& point : _points) {
        // For a sprite 200 pixels wide in a rectangle 300 wide, x 0.5 becomes 100 / 200 * 0.5 =
        // 0.25 of the width, so 75.
        point.x = rect.width * (100.0f / spriteRect.width * point.x);
        point.y = rect.height * (100.0f / spriteRect.height * point.y);
    }
}

std::unique_ptr<Engine::Component> UIPolygonCollider::Clone() const {
    return std::unique_ptr<Engine::Component>(new UIPolygonCollider(*this));
}

void UIPolygonCollider::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _graphic = map.Map(_graphic);
    // Cleared so that the copy looks up its own rectangle and not the original's.
    _rectTransform = nullptr;
}

void UIPolygonCollider::Reflect(Engine::TypeBuilder<UIPolygonCollider>& t) {
    t.Name("UIPolygonCollider")
        .Base<Engine::Behaviour>()
        .Field("_graphic", &UIPolygonCollider::_graphic)
        .Field("_points", &UIPolygonCollider::_points);
}

} // namespace Vellgate::UI::Core
