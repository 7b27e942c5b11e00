#pragma once
// The intro chunk's look in the menu and the cinematic: the curved world's
// bend of the menu scene and of the run, the cinematic's effects and the
// drone squadron's motion. It answers the level's IIntroPresentation; the
// composition root hands the one in the main scene to the intro chunks,
// and each chunk hands over its own props (Level::IntroProps), so the
// effects and drones that play are those of the chunk that asks.
//
// ApplyDefaultBend blends with the default bend's own gradual application
// (0 or less: at once). The drones hover through their transform
// animators until the breakout, then only the jitter animator moves them.
// Unset bends, null props and props that are no effect or transform
// animator are skipped.

#include "engine/scene/Behaviour.h"
#include "level/chunks/IIntroPresentation.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Rendering {

class BendEffect;

class IntroPresentation : public Engine::Behaviour, public Level::IIntroPresentation {
public:
    static void Reflect(Engine::TypeBuilder<IntroPresentation>& t);

    BendEffect* _introSequenceBendOverride = nullptr;
    BendEffect* _defaultBendEffect = nullptr;

    void ApplyIntroBend() override;
    void ApplyDefaultBend(float seconds) override;
    void ResetEffects(const Level::IntroProps* props) override;
    void PlayBreakoutEffects(const Level::IntroProps* props) override;
    void PlayTireSmoke(const Level::IntroProps* props) override;

private:
    static void SetDronesHovering(const Level::IntroProps& props, bool hovering);
};

} // namespace Vellgate::Rendering
