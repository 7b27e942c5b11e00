#pragma once
// A glow-and-particles burst placed in flow templates: Play restarts the
// particles (with their children's) and fades the effect group in over
// 0.8 s along _effectCurve; SetColors tints the glow and the particles.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CanvasGroup;
class CloneMap;
class Image;
class ParticleSystem;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Onboarding {

class CelebrationShowEffect : public Engine::Behaviour {
public:
    static constexpr float FadeDuration = 0.8f;

    // Designer data.
    Engine::CanvasGroup* _effectGroup = nullptr;
    Engine::Image* _glow = nullptr;
    Engine::ParticleSystem* _effectParticles = nullptr;
    Engine::AnimationCurve _effectCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void Play();
    void SetColors(Engine::Color glowColor, Engine::Color particleColor);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CelebrationShowEffect>& t);
};

} // namespace Vellgate::Onboarding
