#pragma once
// What a view shows when something is upgraded: DisplayUpgradeAnimation
// plays the particle system, fades the effect group in from 0 over
// _effectTime on _colorAnimationCurve and punches the group's element.
// Punch(t) puts t at scale 1 and punches it by 0.5 on every axis over
// _effectTime, one swing out and back (vibrato 1, elasticity 0). Either
// call again restarts: the running tweens of its target are killed where
// they are, without completing.

#include "engine/base/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CanvasGroup;
class CloneMap;
class ParticleSystem;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class UpgradeEffect : public Engine::Behaviour {
public:
    static constexpr float PunchSize = 0.5f;

    Engine::ParticleSystem* _particleSystem = nullptr;
    Engine::CanvasGroup* _upgradeEffectGroup = nullptr;
    float _effectTime = 0.65f;
    Engine::AnimationCurve _colorAnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void DisplayUpgradeAnimation();
    void Punch(Engine::Transform* transform);

    static void Reflect(Engine::TypeBuilder<UpgradeEffect>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::UI::Core
