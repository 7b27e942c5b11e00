#pragma once
// The runner's interactable detection: each collider its trigger enters
// that carries an interactable object gets that object's contact, with
// this detection's transform as the player. A collider without one is
// ignored when tagged "CharacterIgnore" and logged otherwise ("Encountered
// collider <name> that didn't have an InteractableObject script on it!",
// with the collider's object as context). Its double-jump collider hears
// every powerup of the handler.

#include "run/character/PickupDetectionBase.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Character {

class InteractableObjectDetection : public PickupDetectionBase {
public:
    InteractableObjectDetection() = default;
    InteractableObjectDetection(const InteractableObjectDetection& other) = default;

    void OnTriggerEnter(Engine::Collider& other) override;

    static void Reflect(Engine::TypeBuilder<InteractableObjectDetection>& t);

protected:
    void WatchedPowerups(std::vector<Interactables::Powerup*>& out) const override;
};

} // namespace Vellgate::Run::Character
