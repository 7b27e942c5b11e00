#pragma once
// An effect that fires a trigger on an animator. It is never running, so
// Stop never raises stopped and a duration changes nothing. Without an
// animator it does nothing.

#include "rendering/VFX.h"

#include <string>

namespace Engine {
class Animator;
}

namespace Vellgate::Rendering {

class AnimationTriggerVFX : public VFX {
public:
    AnimationTriggerVFX() = default;
    AnimationTriggerVFX(const AnimationTriggerVFX& other)
        : VFX(other), _animator(other._animator), _triggerName(other._triggerName) {}

    bool isEffectActive() const override { return false; }

    Engine::Animator* _animator = nullptr;
    std::string _triggerName;

    static void Reflect(Engine::TypeBuilder<AnimationTriggerVFX>& t);

protected:
    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;
    void OnPlay() override;
    void OnStop() override {}

private:
    int _triggerHash = 0;
};

} // namespace Vellgate::Rendering
