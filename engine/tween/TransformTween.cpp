/*
 * Moves or turns a transform from a start read in Begin to an end fixed in the constructor.
 */
#include "engine/tween/TransformTween.h"

#include "engine/base/VectorUtil.h"

namespace Engine {

TransformTween::TransformTween(Transform& transform, Kind kind, Vector3 end, float duration)
    : Tween(duration), _transform(&transform), _kind(kind) {
    if (kind == Kind::LocalMove) _endPosition = end;
    else _endRotation = Euler(end);
    SetTarget(&transform);
}

void TransformTween::Begin() {
    Transform* transform = _transform.get();
    // The Apply that follows finds the same empty handle and kills the tween.
    if (!transform) return;
    _startPosition = transform->localPosition();
    _startRotation = transform->localRotation();
}

void TransformTween::Apply(float t) {
    Transform* transform = _transform.get();
    if (!transform) {
        Kill();
        return;
    }
    // t is not clamped, so overshooting eases pass the end: from 0 to 10, t = 1.1 gives 11.
    if (_kind == Kind::LocalMove) transform->setLocalPosition(_startPosition + (_endPosition - _startPosition) * t);
    else transform->setLocalRotation(SlerpUnclamped(_startRotation, _endRotation, t));
}

} // namespace Engine
