#pragma once
// What an environment trigger does when it fires (PerformAction) and how
// it puts that back when its chunk goes (ResetState). Results are scene
// components placed in the chunk beside what they change.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Interactables {

class AbstractTriggerResult : public Engine::Behaviour {
public:
    AbstractTriggerResult() = default;
    AbstractTriggerResult(const AbstractTriggerResult&) = default;

    virtual void ResetState() = 0;
    virtual void PerformAction() = 0;

    static void Reflect(Engine::TypeBuilder<AbstractTriggerResult>& t);
};

} // namespace Vellgate::Interactables
