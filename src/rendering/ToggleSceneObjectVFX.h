#pragma once
// An effect that flips its own object away from _startState: running while
// the object's active flag differs from it. Play sets the object to the
// opposite of _startState, Stop back to it; when it wakes before any Play
// or Stop it applies the start state.

#include "rendering/VFX.h"

namespace Vellgate::Rendering {

class ToggleSceneObjectVFX : public VFX {
public:
    ToggleSceneObjectVFX() = default;
    ToggleSceneObjectVFX(const ToggleSceneObjectVFX& other) : VFX(other), _startState(other._startState) {}

    bool isEffectActive() const override;

    bool _startState = false;

    static void Reflect(Engine::TypeBuilder<ToggleSceneObjectVFX>& t);

protected:
    void Awake() override;
    void OnPlay() override;
    void OnStop() override;

private:
    bool _firstRun = true;
};

} // namespace Vellgate::Rendering
