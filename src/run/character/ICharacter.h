#pragma once
// The runner as the run, the run state and the camera see it.
//
// Events: onDeath(collision) on a fatal hit; onRevive() each time the
// runner is revived.

#include "engine/base/Event.h"
#include "run/character/CollisionType.h"

namespace Engine {
class Transform;
}

namespace Vellgate::Run::Character {

class ICharacter {
public:
    virtual ~ICharacter() = default;
    virtual Engine::Transform* transform() const = 0;
    virtual Engine::EventView<CollisionType> onDeath() = 0;
    virtual Engine::EventView<> onRevive() = 0;
    virtual void SkipIntroSequence() = 0;
    virtual void ChangeGameSpeed(float newGameSpeed) = 0;
    virtual void ToggleCharacterController(bool enabled) = 0;
    virtual void SetAnimationSpeed(float speed) = 0;
    // True while the runner recovers from a stumble (it runs slower then).
    virtual bool isCharacterDangerState() const = 0;
};

} // namespace Vellgate::Run::Character
