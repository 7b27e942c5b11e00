#pragma once
// The runner's interactable detection: each collider its trigger enters
// that carries an interactable object gets that object's contact, with
// this detection's transform as the player. A collider without one is
// ignored when tagged "CharacterIgnore" and logged otherwise ("Encountered
// collider <name> that didn't have an InteractableObject script on it!",
// with the collider's object as context).

#include "engine/physics/ITriggerReceiver.h"
#include "engine/scene/Behaviour.h"

namespace Vellgate::Run::Character {

class InteractableObjectDetection : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    InteractableObjectDetection() = default;
    InteractableObjectDetection(const InteractableObjectDetection& other) = default;

    void OnTriggerEnter(Engine::Collider& other) override;
};

} // namespace Vellgate::Run::Character
