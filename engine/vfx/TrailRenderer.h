#pragma once
// A ribbon left behind a moving object. While emitting, each frame that
// the object has moved at least minVertexDistance from the last point adds
// a point; points older than time seconds drop off the tail. The window
// draws the points as a ribbon narrowing from startWidth to endWidth; the
// headless build keeps the same points, so both agree.
//
// Turning emitting off keeps the ribbon, which then shrinks away; Clear
// drops it at once. At most maxPoints are kept (the oldest go first), so
// nothing allocates after the first frame. Time is the scaled frame time.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/EffectSourceLink.h"
#include "engine/render/IEffectSource.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {

class Material;
template <class T>
class TypeBuilder;

class TrailRenderer : public Behaviour, public IEffectSource {
public:
    TrailRenderer() = default;
    // Designer fields only: a copy starts without points.
    TrailRenderer(const TrailRenderer& other);
    ~TrailRenderer() override;

    float time = 1.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    int maxPoints = 64;
    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::shared_ptr<Material> material;

    bool emitting() const { return _emitting; }
    void setEmitting(bool value) { _emitting = value; }
    void Clear() { _points.clear(); }
    void Advance(float dt);

    int positionCount() const { return static_cast<int>(_points.size()); }
    // Oldest first.
    Vector3 GetPosition(int index) const { return _points[static_cast<std::size_t>(index)].position; }
    // 0 at the head, 1 where a point is about to drop off.
    float GetAgeFraction(int index) const;

    int effectId() const override { return instanceId(); }
    void AppendEffects(DrawList& list) const override;

    static void Reflect(TypeBuilder<TrailRenderer>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    EffectSourceLink _pipelineLink;
    struct Point {
        Vector3 position;
        float age;
    };

    bool _emitting = true;
    std::vector<Point> _points;
};

} // namespace Engine
