/*
 * Records a target's local positions as ageing points and hands them to a line renderer. Update
 * works in a fixed order: age the points, drop the dead ones, record a new one if the target has
 * moved far enough, then copy what is left into the line's buffer. _lastPosition outlives the
 * points, so a resting target whose trail has gone does not record again.
 */
#include "ui/core/LocalTrailRenderer.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Vellgate::UI::Core {

void LocalTrailRenderer::Awake() {
    // The recorded points are local positions, so the line must not read them as world
    // coordinates.
    if (_lineRenderer) _lineRenderer->useWorldSpace = false;
    ResetTrail();
}

void LocalTrailRenderer::ResetTrail() {
    if (_lineRenderer) _lineRenderer->SetPositions(nullptr, 0);
    _positions.clear();
    if (_targetRectTransform) Record(_targetRectTransform->localPosition());
}

void LocalTrailRenderer::Record(Engine::Vector3 position) {
    _positions.push_back(TrailPoint{_lifetime, position});
    _lastPosition = position;
}

void LocalTrailRenderer::Update() {
    const float dt = Engine::Time::deltaTime();
    for (TrailPoint& p : _positions)
        p.lifeTime -= dt;
    // Points are added at the back with a full _lifetime, so the oldest expire first and the
    // search can stop at the first living one. This order holds as long as _lifetime is not
    // shortened while points exist. A point at exactly 0 is dropped.
    auto firstAlive =
        std::find_if(_positions.begin(), _positions.end(), [](const TrailPoint& p) { return p.lifeTime > 0.0f; });
    _positions.erase(_positions.begin(), firstAlive);
    if (_targetRectTransform) {
        const Engine::Vector3 now = _targetRectTransform->localPosition();
        if (glm::distance(now, _lastPosition) > _minimumDistance) Record(now);
    }
    const std::size_t count = _positions.size();
    // Grows to twice the need, so 65 points give 130 slots. The buffer is often longer than the
    // trail, which is why count is passed along with it.
    if (_positionBuffer.size() < count) _positionBuffer.resize(count * 2);
    for (std::size_t i = 0; i < count; ++i)
        _positionBuffer[i] = _positions[count - 1 - i].position;
    if (_lineRenderer) _lineRenderer->SetPositions(_positionBuffer.data(), static_cast<int>(count));
}

// The copy also takes the recorded points and the buffer; ResetTrail clears the points.
std::unique_ptr<Engine::Component> LocalTrailRenderer::Clone() const {
    return std::unique_ptr<Engine::Component>(new LocalTrailRenderer(*this));
}

void LocalTrailRenderer::TrailPoint::Reflect(Engine::TypeBuilder<TrailPoint>& t) {
    t.Name("LocalTrailRenderer::TrailPoint")
        .Field("lifeTime", &TrailPoint::lifeTime)
        .Field("position", &TrailPoint::position);
}

void LocalTrailRenderer::Reflect(Engine::TypeBuilder<LocalTrailRenderer>& t) {
    t.Name("LocalTrailRenderer")
        .Base<Engine::Behaviour>()
        .Field("_lineRenderer", &LocalTrailRenderer::_lineRenderer)
        .Field("_targetRectTransform", &LocalTrailRenderer::_targetRectTransform)
        .Field("_lifetime", &LocalTrailRenderer::_lifetime)
        .Field("_minimumDistance", &LocalTrailRenderer::_minimumDistance);
}

} // namespace Vellgate::UI::Core
