/*
 * Averages the world positions of the weighted sources in each late update and moves the object
 * there.
 */
#include "engine/animation/PositionConstraint.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"

namespace Engine {

std::size_t PositionConstraint::AddSource(Source source) {
    _sources.push_back(source);
    return _sources.size() - 1;
}

// Dividing by the summed weights means they need not add up to 1: x = 0 at weight 1 and x = 10 at
// weight 3 give 30 / 4 = 7.5. On false, target is left as it was.
bool PositionConstraint::TryGetTarget(Vector3& target) const {
    Vector3 sum{0.0f};
    float weights = 0.0f;
    for (const Source& source : _sources) {
        if (!source.sourceTransform || source.weight <= 0.0f) continue;
        sum += source.sourceTransform->position() * source.weight;
        weights += source.weight;
    }
    if (weights <= 0.0f) return false;
    target = sum / weights;
    return true;
}

void PositionConstraint::LateUpdate() {
    Vector3 target{0.0f};
    if (constraintActive && TryGetTarget(target)) transform()->setPosition(target);
}

void PositionConstraint::OnCloned(const CloneMap& map) {
    Behaviour::OnCloned(map);
    // A copied pointer would go on naming the original's source.
    for (Source& source : _sources)
        source.sourceTransform = map.Map(source.sourceTransform);
}

void PositionConstraint::Reflect(TypeBuilder<PositionConstraint>& t) {
    t.Name("PositionConstraint").Base<Behaviour>().Field("constraintActive", &PositionConstraint::constraintActive);
}

} // namespace Engine
