#pragma once
// The throw trigger in front of a monitor: its first contact of a pass
// (TriggerAction) asks the hack-ball mode to start a throw at target with
// the trigger's timing game (data); the trigger's result is performed only
// when a throw starts. In any other mode, or without a target or data, it
// answers false. InitializeType hands the class the run context, asked on
// each attempt.

#include "interactables/TriggerAction.h"

#include <functional>

namespace Vellgate::Interactables {

class HackBallMonitorTarget;
class IPickupRunContext;
class ThrowHackBallData;

class HackBallThrowTrigger : public TriggerAction {
public:
    using RunContextProvider = std::function<IPickupRunContext*()>;

    HackBallThrowTrigger() = default;
    HackBallThrowTrigger(const HackBallThrowTrigger& other)
        : TriggerAction(other), target(other.target), data(other.data) {}

    static void InitializeType(RunContextProvider gameControllerResolver);
    static void ResetTypeForTests();

    bool AttemptTrigger() override;

    HackBallMonitorTarget* target = nullptr;
    ThrowHackBallData* data = nullptr;

    static void Reflect(Engine::TypeBuilder<HackBallThrowTrigger>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::Interactables
