/*
 * Undoes mirroring by flipping the local sign of each affected axis.
 */
#include "core/util/PositiveScaleConstraint.h"

#include "engine/scene/Transform.h"

namespace Vellgate::Core::Util {

void PositiveScaleConstraint::FixScale() {
    Engine::Transform* t = transform();
    const Engine::Vector3 world = t->lossyScale();
    Engine::Vector3 local = t->localScale();
    bool changed = false;
    for (int axis = 0; axis < 3; ++axis) {
        // Under a parent scaled -1, local 2 gives world -2; local becomes -2 and world 2.
        if (world[axis] < 0.0f) {
            local[axis] = -local[axis];
            changed = true;
        }
    }
    if (changed) {
        t->setLocalScale(local);
    }
}

} // namespace Vellgate::Core::Util
