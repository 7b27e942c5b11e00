#pragma once
// The runner of one run. Least form: it keeps the controller, speed and
// animation settings it is given and dies when told (Kill; the autopilot
// and tests do); the character issue adds movement and collisions.
//
// Events: onDeath(collision) on Kill while alive; onRevive() on Revive
// after a death.

#include "run/character/ICharacter.h"

namespace Vellgate::Run::Character {

class Runner final : public ICharacter {
public:
    Engine::Transform* transform() const override { return nullptr; }
    Engine::EventView<CollisionType> onDeath() override { return _onDeath.view(); }
    Engine::EventView<> onRevive() override { return _onRevive.view(); }
    void SkipIntroSequence() override { _introSkipped = true; }
    void ChangeGameSpeed(float newGameSpeed) override { _gameSpeed = newGameSpeed; }
    void ToggleCharacterController(bool enabled) override { _controllerEnabled = enabled; }
    void SetAnimationSpeed(float speed) override { _animationSpeed = speed; }
    bool isCharacterDangerState() const override { return _dangerRecoverTime > 0.0f; }

    void Kill(CollisionType collision);
    void Revive();
    // The time left to recover from a stumble; above 0 the runner is in danger.
    void setDangerRecoverTime(float seconds) { _dangerRecoverTime = seconds; }

    bool alive() const { return _alive; }
    bool controllerEnabled() const { return _controllerEnabled; }
    bool introSkipped() const { return _introSkipped; }
    float gameSpeed() const { return _gameSpeed; }
    float animationSpeed() const { return _animationSpeed; }

private:
    Engine::Event<CollisionType> _onDeath;
    Engine::Event<> _onRevive;
    bool _alive = true;
    bool _controllerEnabled = false;
    bool _introSkipped = false;
    float _gameSpeed = 0.0f;
    float _animationSpeed = 1.0f;
    float _dangerRecoverTime = 0.0f;
};

} // namespace Vellgate::Run::Character
