#pragma once
// Spins its element while enabled: every frame the local Euler angles grow
// by _axis × _speed degrees (a per-frame step, so the speed follows the
// frame rate). Disabling restores the rotation it had when created.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class UIRotateTween : public Engine::Behaviour {
public:
    float _speed = 0.0f;
    Engine::Vector3 _axis{0.0f};
    bool _randomStartDelay = false;
    float _randomMin = 0.0f;
    float _randomMax = 0.0f;

    // Starts the spin (enabling starts it by itself, after the optional
    // random delay); each call adds a spin of its own.
    void StartRotation();

    static void Reflect(Engine::TypeBuilder<UIRotateTween>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine RotateAroundPivot();
    Engine::Routine DelayedStart(float delay);

    Engine::Quaternion _startRotation = Engine::QuaternionIdentity;
};

} // namespace Vellgate::UI::Core
