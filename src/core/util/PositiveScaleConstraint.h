#pragma once
// Keeps its object from being mirrored: every frame (and on FixScale) each
// axis whose world scale is negative has its local scale negated. An object
// that is not mirrored is left untouched.

#include "engine/scene/Behaviour.h"

namespace Vellgate::Core::Util {

class PositiveScaleConstraint : public Engine::Behaviour {
public:
    void FixScale();

protected:
    void Update() override { FixScale(); }
};

} // namespace Vellgate::Core::Util
