/*
 * Runs two tweens of equal length: a fade on the effect group's alpha and a scale punch on the
 * group's transform. Each tween is registered under its own target, so a restart kills just the
 * tweens of that target. Without an active tween manager the group goes straight to alpha 1 and
 * scale 1.
 */
#include "ui/core/UpgradeEffect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/core/tweens/UIPunchScaleTween.h"

namespace Vellgate::UI::Core {

void UpgradeEffect::DisplayUpgradeAnimation() {
    if (_particleSystem) _particleSystem->Play();
    Engine::CanvasGroup* group = _upgradeEffectGroup;
    if (!group) return;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Killed before the alpha is reset, or a fade still running would go on writing its own values
    // over the new one.
    if (tweens) tweens->Kill(group, false);
    group->setAlpha(0.0f);
    if (tweens) {
        // The tween outlives this call, so its lambdas hold a handle and test it at each use.
        Engine::Handle<Engine::CanvasGroup> held = group;
        auto fade = tweens->To<float>([held] { return held ? held->alpha() : 0.0f; },
                                      [held](float v) {
                                          if (held) held->setAlpha(v);
                                      },
                                      1.0f, _effectTime);
        fade->SetEase(_colorAnimationCurve).SetTarget(group);
    } else {
        group->setAlpha(1.0f);
    }
    Punch(group->transform());
}

void UpgradeEffect::Punch(Engine::Transform* transform) {
    if (!transform) return;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (tweens) tweens->Kill(transform, false);
    // A killed punch may have stopped mid-swing, so the scale is put back to 1 even when no new
    // tween can follow.
    transform->setLocalScale(Engine::Vector3(1.0f));
    if (!tweens) return;
    Engine::Handle<Engine::Transform> held = transform;
    // The tween drives progress from 0 to 1, not the scale itself: a punch offset of 0.4 gives 1 +
    // 0.5 * 0.4 = 1.2.
    auto punch = tweens->To<float>([] { return 0.0f; },
                                   [held](float t) {
                                       if (held)
                                           held->setLocalScale(Engine::Vector3(
                                               1.0f + PunchSize * Tweens::UIPunchScaleTween::PunchOffset(t, 1, 0.0f)));
                                   },
                                   1.0f, _effectTime);
    // Linear easing keeps the progress proportional to time, leaving the swing's shape to
    // PunchOffset alone.
    punch->SetEase(Engine::Ease::Linear).SetTarget(transform);
}

std::unique_ptr<Engine::Component> UpgradeEffect::Clone() const {
    return std::unique_ptr<Engine::Component>(new UpgradeEffect(*this));
}

// Clone copies the pointers as they are, so until this runs the copy still refers to the source's
// objects.
void UpgradeEffect::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _particleSystem = map.Map(_particleSystem);
    _upgradeEffectGroup = map.Map(_upgradeEffectGroup);
}

void UpgradeEffect::Reflect(Engine::TypeBuilder<UpgradeEffect>& t) {
    t.Name("UpgradeEffect")
        .Base<Engine::Behaviour>()
        .Field("_particleSystem", &UpgradeEffect::_particleSystem)
        .Field("_upgradeEffectGroup", &UpgradeEffect::_upgradeEffectGroup)
        .Field("_effectTime", &UpgradeEffect::_effectTime)
        .Field("_colorAnimationCurve", &UpgradeEffect::_colorAnimationCurve);
}

} // namespace Vellgate::UI::Core
