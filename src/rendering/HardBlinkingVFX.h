#pragma once
// An effect that blinks objects by switching their renderers: every half
// period (0.5 / _frequency seconds on the effect's clock) the renderers of
// the listed objects and their active descendants flip between hidden and
// shown, starting hidden (shown with _invert). Running while the blink
// routine runs; Stop, or the object's deactivation, ends it and puts every
// renderer back to the flag it had when the blink began. Play on an
// inactive object does nothing.

#include "rendering/VFX.h"

#include <vector>

namespace Engine {
class MeshRenderer;
class SceneObject;
} // namespace Engine

namespace Vellgate::Rendering {

class HardBlinkingVFX : public VFX {
public:
    HardBlinkingVFX() = default;
    HardBlinkingVFX(const HardBlinkingVFX& other)
        : VFX(other), _sceneObjects(other._sceneObjects), _frequency(other._frequency), _invert(other._invert) {}

    bool isEffectActive() const override { return _blinkRoutine.IsRunning(); }

    std::vector<Engine::SceneObject*> _sceneObjects;
    float _frequency = 1.0f;
    bool _invert = false;

    static void Reflect(Engine::TypeBuilder<HardBlinkingVFX>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
    void OnDisable() override;
    void OnPlay() override;
    void OnStop() override;

private:
    Engine::Routine Blink();
    void Restore();

    Engine::RoutineHandle _blinkRoutine;
    std::vector<Engine::MeshRenderer*> _renderers;
    std::vector<bool> _wasEnabled;
    std::vector<Engine::MeshRenderer*> _found;
};

} // namespace Vellgate::Rendering
