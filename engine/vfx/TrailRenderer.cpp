/*
 * Records where the object has been as a list of ageing points and hands them to the draw list as
 * one ribbon. Advance ages and drops points before it considers a new one, and the list stays
 * ordered from oldest to newest, which the expiry and the drawing both rely on.
 */
#include "engine/vfx/TrailRenderer.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/render/EffectSourceLink.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Behaviour(other), time(other.time), minVertexDistance(other.minVertexDistance), startWidth(other.startWidth),
      endWidth(other.endWidth), maxPoints(other.maxPoints), color(other.color), material(other.material),
      _emitting(other._emitting) {}

void TrailRenderer::Update() { Advance(Time::deltaTime()); }

void TrailRenderer::Advance(float dt) {
    // A negative maxPoints is raised to 0 first, since cast to an unsigned size it would become
    // huge.
    if (_points.capacity() < static_cast<std::size_t>(std::max(maxPoints, 0)))
        _points.reserve(static_cast<std::size_t>(std::max(maxPoints, 0)));
    for (Point& point : _points)
        point.age += dt;
    // Ages fall from front to back, so the first point still young enough marks where the kept
    // part begins.
    const auto expired = std::find_if(_points.begin(), _points.end(), [this](const Point& p) { return p.age < time; });
    _points.erase(_points.begin(), expired);
    if (!_emitting || maxPoints <= 0) return;
    const Vector3 head = transform()->position();
    // Distance is measured from the last stored point, not the last frame, so slow movement adds
    // up: at 0.1, straight steps of 0.04 add a point on the third.
    if (!_points.empty() && glm::distance(_points.back().position, head) < minVertexDistance) return;
    if (static_cast<int>(_points.size()) >= maxPoints) _points.erase(_points.begin());
    _points.push_back(Point{head, 0.0f});
}

// The index must be within 0..positionCount() - 1. With a time of 2, an age of 0.5 gives 0.25; a
// time of zero or less gives 1 without dividing.
float TrailRenderer::GetAgeFraction(int index) const {
    return time > 0.0f ? std::clamp(_points[static_cast<std::size_t>(index)].age / time, 0.0f, 1.0f) : 1.0f;
}

TrailRenderer::~TrailRenderer() { _pipelineLink.Leave(*this); }

void TrailRenderer::OnEnable() { _pipelineLink.Join(*this); }

void TrailRenderer::OnDisable() { _pipelineLink.Leave(*this); }

void TrailRenderer::AppendEffects(DrawList& list) const {
    // A single point has no length to draw.
    if (_points.size() < 2) return;
    // Ribbons share one point list, so the start is taken before appending: with 10 points already
    // there and 3 here, the ribbon is first 10, count 3.
    const auto first = static_cast<int>(list.ribbonPoints.size());
    for (const Point& point : _points)
        list.ribbonPoints.push_back(point.position);
    list.ribbons.push_back(
        RibbonDraw{first, static_cast<int>(_points.size()), startWidth, endWidth, color, sceneObject()->layer()});
}

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
    t.Name("TrailRenderer")
        .Base<Behaviour>()
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("maxPoints", &TrailRenderer::maxPoints)
        .Field("color", &TrailRenderer::color)
        .Field("_emitting", &TrailRenderer::_emitting);
}

} // namespace Engine
