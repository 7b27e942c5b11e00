#pragma once
// The intro chunk's look in the menu and the cinematic: the curved world's
// bend of the menu scene and of the run, the cinematic's effects and the
// drone squadron's motion. It answers the level's IIntroPresentation; the
// composition root hands the one in the main scene to the intro chunks.
//
// ApplyDefaultBend blends with the default bend's own gradual application
// (0 or less: at once). The drones hover through their transform
// animators until the breakout, then only the jitter animator moves them.
// Unset fields are skipped.

#include "engine/scene/Behaviour.h"
#include "level/chunks/IIntroPresentation.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class BendEffect;
class TransformAnimator;
class VFX;

class IntroPresentation : public Engine::Behaviour, public Level::IIntroPresentation {
public:
    static void Reflect(Engine::TypeBuilder<IntroPresentation>& t);

    BendEffect* _introSequenceBendOverride = nullptr;
    BendEffect* _defaultBendEffect = nullptr;
    VFX* _hackBombExplosionVFX = nullptr;
    VFX* _securityCameraSmokeAndSparks = nullptr;
    VFX* _truckTireSmoke = nullptr;
    std::vector<VFX*> _droneEffects;
    std::vector<TransformAnimator*> _droneTransformAnimators;
    TransformAnimator* _droneJitterTransformAnimator = nullptr;

    void ApplyIntroBend() override;
    void ApplyDefaultBend(float seconds) override;
    void ResetEffects() override;
    void PlayBreakoutEffects() override;
    void PlayTireSmoke() override;

protected:
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void SetDronesHovering(bool hovering);
};

} // namespace Vellgate::Rendering
