#pragma once
// The drone on the runner's model rig that carries the runner during a
// drone ride and at the getaway ending. The runner picks the first of its
// drones whose droneType matches the ride it prepares, shows it when the
// ride starts and hides it when the ride ends: while the runner is in the
// scene, with its damaged effect and after ResetDroneAfterSeconds of game
// time, during which the drone keeps its sideways place and height while
// its z follows the rig (a paused game holds it); otherwise at once.
//
// Activate hides it first (cancelling a pending delayed hide), then shows
// the model. Deactivate stops a pending delayed hide and the damaged
// effect and puts the model back at the rig's origin, hidden. A drone
// without a model or effect ignores what would use them. Its animator is
// driven by the runner's animation while the runner shows it.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "run/character/CollisionType.h"

#include <functional>

namespace Engine {
class Animator;
class CloneMap;
class ParticleSystem;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run::Level {
class IGameTime;
}

namespace Vellgate::Run::Guard {

class InGameDrone : public Engine::Behaviour {
public:
    // The game time the delayed hide counts in.
    static void InitializeType(std::function<Level::IGameTime*()> gameTime);

    InGameDrone() = default;
    InGameDrone(const InGameDrone& other)
        : Engine::Behaviour(other), _droneType(other._droneType), _dronePickupTarget(other._dronePickupTarget),
          _droneAnimator(other._droneAnimator), _droneModel(other._droneModel),
          _droneDamagedEffect(other._droneDamagedEffect) {}

    Character::DroneType droneType() const { return _droneType; }
    Engine::Transform* dronePickupTarget() const { return _dronePickupTarget; }
    Engine::Animator* droneAnimator() const { return _droneAnimator; }
    Engine::SceneObject* droneModel() const { return _droneModel; }
    bool hidePending() const { return static_cast<bool>(_resetDroneRoutine); }

    void Activate();
    void Deactivate();
    void Deactivate(float afterSeconds);
    void PlayDamagedEffect();
    void StopDamagedEffect();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<InGameDrone>& t);

    Character::DroneType _droneType = Character::DroneType::Standard;
    Engine::Transform* _dronePickupTarget = nullptr;
    Engine::Animator* _droneAnimator = nullptr;
    Engine::SceneObject* _droneModel = nullptr;
    Engine::ParticleSystem* _droneDamagedEffect = nullptr;

private:
    Engine::Routine DelayedHide(float afterSeconds);
    float GameTimeNow();

    Engine::RoutineHandle _resetDroneRoutine;
    Level::IGameTime* _gameTime = nullptr;
};

} // namespace Vellgate::Run::Guard
