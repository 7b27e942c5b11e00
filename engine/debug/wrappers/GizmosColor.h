#pragma once
// A scope that sets the gizmo drawing colour and restores the colour seen at its start when
// it ends, so nested scopes unwind in reverse order.

#include "engine/debug/wrappers/InternalColor.h"

namespace Engine {
class Gizmos;
}

namespace Engine::ImmediateGuiWrappers {

class GizmosColor final : public InternalColor {
public:
    GizmosColor(Gizmos& gizmos, Color newColor);
    ~GizmosColor() override;

private:
    Gizmos& _gizmos;
};

} // namespace Engine::ImmediateGuiWrappers
