#pragma once
// A tween of a transform's local position or local rotation, made by
// TweenManager::LocalMove / LocalRotate. Its target is the transform, so
// TweenManager::Kill(&transform) stops it where it is (without completing
// it unless asked). The rotation goes the shortest way from the rotation
// at the start to the end Euler angles (degrees). The transform is held by
// handle: once it is destroyed the tween kills itself at its next advance
// without touching it.

#include "engine/base/Math.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Engine {

class TransformTween final : public Tween {
public:
    enum class Kind { LocalMove, LocalRotate };

    TransformTween(Transform& transform, Kind kind, Vector3 end, float duration);

    Kind kind() const { return _kind; }

protected:
    void Begin() override;
    void Apply(float t) override;

private:
    Handle<Transform> _transform;
    Kind _kind;
    Vector3 _endPosition{0.0f};
    Quaternion _endRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _startPosition{0.0f};
    Quaternion _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Engine
