#pragma once
// The effects side of moving obstacles (Interactables::
// IMovingObstacleEffects): their headlight warnings are FlashWarnings and
// their effects VFX; a behaviour of any other kind, or one being
// destroyed, is left alone. Holds nothing, so one instance serves every
// obstacle.

#include "interactables/IMovingObstacleEffects.h"

namespace Vellgate::Rendering {

class MovingObstacleEffects : public Interactables::IMovingObstacleEffects {
public:
    Engine::Behaviour* FindWarningLight(Engine::Transform& root) override;
    void InitWarningLight(Engine::Behaviour& light, const Engine::Transform* runner) override;
    void CleanupWarningLight(Engine::Behaviour& light) override;
    void PlayEffect(Engine::Behaviour& effect) override;
    void StopEffect(Engine::Behaviour& effect) override;
    bool IsEffectPlaying(const Engine::Behaviour& effect) const override;
};

} // namespace Vellgate::Rendering
