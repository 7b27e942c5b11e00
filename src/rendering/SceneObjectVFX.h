#pragma once
// An effect that is its own object showing: running while the object is
// active in the hierarchy. Play hides and shows the object again (so one
// already showing restarts), Stop hides it. It hides itself when it wakes
// without having been played, and stops when its object is disabled after
// a Play.

#include "rendering/VFX.h"

namespace Vellgate::Rendering {

class SceneObjectVFX : public VFX {
public:
    SceneObjectVFX() = default;
    SceneObjectVFX(const SceneObjectVFX& other) : VFX(other) {}

    bool isEffectActive() const override;

    static void Reflect(Engine::TypeBuilder<SceneObjectVFX>& t);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnPlay() override;
    void OnStop() override;

private:
    bool _started = false;
};

} // namespace Vellgate::Rendering
