#pragma once
// A fading trail behind a moving UI element, drawn by a line in local
// space: a point is recorded whenever the element has moved farther than
// _minimumDistance from the last one, each point lives _lifetime seconds of
// game time, and the line runs from the newest point to the oldest. A
// target that stops leaves a trail that shortens from its old end until it
// is gone; the next move farther than _minimumDistance starts a new one.
// The points and the line's buffer grow only when the trail gets longer
// than it has been.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <cstddef>
#include <vector>

namespace Engine {
class LineRenderer;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class LocalTrailRenderer : public Engine::Behaviour {
public:
    class TrailPoint {
    public:
        float lifeTime = 0.0f;
        Engine::Vector3 position{0.0f};

        static void Reflect(Engine::TypeBuilder<TrailPoint>& t);
    };

    Engine::LineRenderer* _lineRenderer = nullptr;
    Engine::RectTransform* _targetRectTransform = nullptr;
    float _lifetime = 1.0f;
    float _minimumDistance = 0.1f;

    void ResetTrail();

    std::size_t pointCount() const { return _positions.size(); }
    // Newest first, as the line draws them.
    const TrailPoint& point(std::size_t index) const { return _positions[_positions.size() - 1 - index]; }

    static void Reflect(Engine::TypeBuilder<LocalTrailRenderer>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Record(Engine::Vector3 position);

    Engine::Vector3 _lastPosition{0.0f};
    // Oldest first, so the old end is dropped and the new one added without
    // moving the rest.
    std::vector<TrailPoint> _positions;
    std::vector<Engine::Vector3> _positionBuffer = std::vector<Engine::Vector3>(64);
};

} // namespace Vellgate::UI::Core
