#pragma once
// An environment trigger in a chunk: the first contact of a pass asks
// AttemptTrigger and, when it answers true, fires its result; the answer
// is kept, so later contacts of the pass do nothing (a refused trigger
// stays closed for the pass). Enabling the object (its chunk reused)
// forgets the answer; disabling it (its chunk gone) resets the result. The
// contact raises no playerCollision and runs no reaction.

#include "interactables/InteractableObject.h"

#include <optional>

namespace Engine {
class MeshRenderer;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {

class AbstractTriggerResult;

class TriggerAction : public InteractableObject<TriggerAction> {
public:
    TriggerAction() = default;
    TriggerAction(const TriggerAction& other)
        : InteractableObject<TriggerAction>(other), result(other.result), _model(other._model) {}

    void OnPlayerCollision(Engine::Transform* player) override;
    virtual bool AttemptTrigger() { return true; }
    const std::optional<bool>& triggerResult() const { return _triggerResult; }

    AbstractTriggerResult* result = nullptr;
    Engine::MeshRenderer* _model = nullptr;

    static void Reflect(Engine::TypeBuilder<TriggerAction>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    std::optional<bool> _triggerResult;
};

} // namespace Vellgate::Interactables
