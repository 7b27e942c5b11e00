#pragma once
// Lets touches hit a UI element only inside an outline (a badge, an
// irregular button) instead of its whole rectangle: as a raycast filter it
// maps the screen point onto the element's plane and tests it against
// _points (the outline in the rectangle's local units, even-odd rule).
// SetToPhysicsShape fills _points from the single physics shape of the
// graphic's sprite; a sprite with any other number of shapes logs
// "Unsupported Physics Shape on sprite '<name>'! Sprite must have exactly
// 1 physics shape!" and leaves the outline as it was.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Graphic;
class Image;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class UIPolygonCollider : public Engine::Behaviour, public Engine::ICanvasRaycastFilter {
public:
    Engine::Graphic* _graphic = nullptr;
    std::vector<Engine::Vector2> _points;

    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) override;
    static bool ContainsPoint(const std::vector<Engine::Vector2>& points, Engine::Vector2 p);

    void SetToPhysicsShape();
    void SetToPhysicsShape(Engine::Graphic* graphic);
    void SetToPhysicsShape(Engine::RectTransform& rectTransform, const Engine::Image& sprite);

    static void Reflect(Engine::TypeBuilder<UIPolygonCollider>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    Engine::RectTransform* _rectTransform = nullptr;
};

} // namespace Vellgate::UI::Core
