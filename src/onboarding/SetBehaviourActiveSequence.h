#pragma once
// A single-frame step that enables or disables a component (one destroyed
// meanwhile is skipped).

#include "engine/scene/Handle.h"
#include "onboarding/SingleFrameSequence.h"

namespace Engine {
class Behaviour;
}

namespace Vellgate::Onboarding {

class SetBehaviourActiveSequence final : public SingleFrameSequence {
public:
    SetBehaviourActiveSequence(Engine::Behaviour* behaviour, bool targetState);
    void RunAction() override;
    void SetToEnd() override {}

private:
    Engine::Handle<Engine::Behaviour> _behaviour;
    bool _targetState;
};

} // namespace Vellgate::Onboarding
