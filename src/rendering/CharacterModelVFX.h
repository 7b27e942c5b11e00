#pragma once
// Effects on the runner's model. Recording form: the states it was set to,
// for the rendering issue to play effects from.

#include "engine/scene/Behaviour.h"

namespace Engine {
class Transform;
}

namespace Vellgate::Rendering {

class CharacterModelVFX : public Engine::Behaviour {
public:
    // Where magnet-attracted coins fly to; the model's own transform when unset.
    Engine::Transform* magnetTransform() const;
    Engine::Transform* _magnetTransform = nullptr;

    void ToggleHackBombsActive(int numberOfBallsActive) { _hackBombsActive = numberOfBallsActive; }
    void ToggleDangerEffectActive(bool active) { _dangerEffectActive = active; }
    void ToggleCocoonModelActive(bool active) { _cocoonModelActive = active; }

    int hackBombsActive() const { return _hackBombsActive; }
    bool dangerEffectActive() const { return _dangerEffectActive; }
    bool cocoonModelActive() const { return _cocoonModelActive; }

private:
    int _hackBombsActive = 0;
    bool _dangerEffectActive = false;
    bool _cocoonModelActive = false;
};

} // namespace Vellgate::Rendering
