#pragma once
// A trigger result that enrages a camera pole when fired and calms it on
// reset. Added at design time it finds the pole on its own object.

#include "interactables/AbstractTriggerResult.h"

namespace Vellgate::Interactables {

class CameraPoleObstacle;

class EnrageCameraTriggerResult : public AbstractTriggerResult {
public:
    EnrageCameraTriggerResult() = default;
    EnrageCameraTriggerResult(const EnrageCameraTriggerResult&) = default;

    void ResetState() override;
    void PerformAction() override;
    // The design-time reset: the pole on its own object.
    void Reset();

    CameraPoleObstacle* _cameraPoleObstacle = nullptr;

    static void Reflect(Engine::TypeBuilder<EnrageCameraTriggerResult>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::Interactables
