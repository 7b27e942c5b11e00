/*
 * Resolves the object's handle at the moment the step acts, so the step neither owns the object
 * nor has to be told when it goes away.
 */
#include "onboarding/SetObjectActiveSequence.h"

#include "engine/scene/SceneObject.h"

namespace Vellgate::Onboarding {

SetObjectActiveSequence::SetObjectActiveSequence(Engine::SceneObject* sceneObject, bool targetState)
    : _sceneObject(sceneObject), _targetState(targetState) {}

void SetObjectActiveSequence::RunAction() {
    if (Engine::SceneObject* object = _sceneObject.get()) object->SetActive(_targetState);
}

} // namespace Vellgate::Onboarding
