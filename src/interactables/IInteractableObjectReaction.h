#pragma once
// The reaction bound to one pickup class T: what a contact with an
// instance does (as a rule: hide it and hand its effect to the run; never
// despawn it, its spawner does that), and a per-frame step for reactions
// that animate after the contact. The run calls Update of the coin and the
// five-coin reactions only.

namespace Engine {
class Transform;
}

namespace Vellgate::Interactables {

template <class T>
class IInteractableObjectReaction {
public:
    virtual ~IInteractableObjectReaction() = default;
    // player: the transform of the runner's detection that saw the contact.
    virtual void OnPlayerCollisionEnter(T& obj, Engine::Transform* player) = 0;
    virtual void Update(float deltaTime) = 0;
};

} // namespace Vellgate::Interactables
