/*
 * Restarts a particle burst and fades its group in on Play, and tints both glow and particles on
 * SetColors. Every designer reference may be null, in which case that part of the effect is
 * skipped.
 */
#include "onboarding/celebrations/CelebrationShowEffect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

#include <vector>

namespace Vellgate::Onboarding {

void CelebrationShowEffect::Play() {
    if (_effectParticles) {
        std::vector<Engine::ParticleSystem*> systems;
        _effectParticles->sceneObject()->GetComponentsInChildren(systems, true);
        // All systems are stopped before the first is started: Stop(true) also reaches child
        // systems, so in one mixed loop a stop could follow a start.
        for (Engine::ParticleSystem* system : systems)
            system->Stop(true);
        for (Engine::ParticleSystem* system : systems)
            system->Play();
    }
    // Play sets no starting alpha; the fade runs from whatever the group has.
    if (_effectGroup)
        if (auto tween = UI::Presentation::CelebrationTweens::Fade(*_effectGroup, 1.0f, FadeDuration))
            tween->SetEase(_effectCurve);
}

void CelebrationShowEffect::SetColors(Engine::Color glowColor, Engine::Color particleColor) {
    if (_glow) _glow->setColor(glowColor);
    // Only the referenced system is tinted; its children keep their own colours.
    if (_effectParticles) _effectParticles->startColor = particleColor;
}

void CelebrationShowEffect::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // _effectCurve is held by value and needs no mapping.
    _effectGroup = map.Map(_effectGroup);
    _glow = map.Map(_glow);
    _effectParticles = map.Map(_effectParticles);
}

void CelebrationShowEffect::Reflect(Engine::TypeBuilder<CelebrationShowEffect>& t) {
    t.Name("CelebrationShowEffect")
        .Base<Engine::Behaviour>()
        .Field("_effectGroup", &CelebrationShowEffect::_effectGroup)
        .Field("_glow", &CelebrationShowEffect::_glow)
        .Field("_effectParticles", &CelebrationShowEffect::_effectParticles)
        .Field("_effectCurve", &CelebrationShowEffect::_effectCurve);
}

} // namespace Vellgate::Onboarding
