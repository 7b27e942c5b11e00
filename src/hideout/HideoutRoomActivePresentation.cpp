/*
 * Turns entering and leaving a room state into motion of the landmark, driving either a rotation
 * controller or an animator, both optional.
 */
#include "hideout/HideoutRoomActivePresentation.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "hideout/RandomRotationController.h"
#include "hideout/RoomEffectsStateKey.h"

namespace Vellgate::Hideout {

void HideoutRoomActivePresentation::OnEnteredState() {
    // The controller takes precedence: with both set, the animator is not started.
    if (_rotationController) _rotationController->setRotationLoop(true);
    else if (_landmarkAnimator) _landmarkAnimator->SetBool(ActiveParameter, true);
}

void HideoutRoomActivePresentation::OnLeftState() {
    // Two separate checks, unlike on entering, so the animator's bool is cleared even when the
    // controller did the moving.
    if (_rotationController) _rotationController->setRotationLoop(false);
    if (_landmarkAnimator) _landmarkAnimator->SetBool(ActiveParameter, false);
}

// Redirects both scene references through the clone map, so that a clone does not drive the
// original's landmark; _stateKey stays, so both answer to the same key.
void HideoutRoomActivePresentation::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _rotationController = map.Map(_rotationController);
    _landmarkAnimator = map.Map(_landmarkAnimator);
}

void HideoutRoomActivePresentation::Reflect(Engine::TypeBuilder<HideoutRoomActivePresentation>& t) {
    t.Name("HideoutRoomActivePresentation")
        .Base<Engine::Behaviour>()
        .Field("_stateKey", &HideoutRoomActivePresentation::_stateKey)
        .Field("_rotationController", &HideoutRoomActivePresentation::_rotationController)
        .Field("_landmarkAnimator", &HideoutRoomActivePresentation::_landmarkAnimator);
}

} // namespace Vellgate::Hideout
