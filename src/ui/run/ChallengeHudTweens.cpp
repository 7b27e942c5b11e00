/*
 * Builds the challenge HUD's tweens on the active TweenManager. Each helper reads and writes its
 * object through a handle, so a step that comes after the object is gone touches nothing, and it
 * names that object as the tween's target so that Kill can find it. A null object gives a null
 * tween, and a negative duration is raised to 0.
 */
#include "ui/run/ChallengeHudTweens.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "ui/core/tweens/UIPunchScaleTween.h"

#include <algorithm>

namespace Vellgate::UI::Run {

void ChallengeHudTweens::SetScale(Engine::Transform* target, float scale) {
    if (target) target->setLocalScale(Engine::Vector3(scale));
}

// Reads only x as the starting scale but writes all three axes, so an object at (1, 2, 1) turns
// uniform at the first step.
std::shared_ptr<Engine::Tween> ChallengeHudTweens::ScaleTo(Engine::Transform* target, float to, float duration,
                                                           Engine::Ease ease) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!target) return nullptr;
    if (!tweens) {
        SetScale(target, to);
        return nullptr;
    }
    Engine::Handle<Engine::Transform> held(target);
    auto tween = tweens->To<float>([held] { return held.get() ? held->localScale().x : 0.0f; },
                                   [held](float s) { SetScale(held.get(), s); }, to, std::max(duration, 0.0f));
    tween->SetEase(ease).SetTarget(target);
    return tween;
}

std::shared_ptr<Engine::Tween> ChallengeHudTweens::FadeTo(Engine::CanvasGroup* group, float to, float duration) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!group) return nullptr;
    if (!tweens) {
        group->setAlpha(to);
        return nullptr;
    }
    Engine::Handle<Engine::CanvasGroup> held(group);
    auto tween = tweens->To<float>([held] { return held.get() ? held->alpha() : 0.0f; },
                                   [held](float a) {
                                       if (Engine::CanvasGroup* g = held.get()) g->setAlpha(a);
                                   },
                                   to, std::max(duration, 0.0f));
    tween->SetEase(Engine::Ease::OutQuad).SetTarget(group);
    return tween;
}

std::shared_ptr<Engine::Tween> ChallengeHudTweens::FadeTo(Engine::Graphic* graphic, float to, float duration) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!graphic) return nullptr;
    // The colour is read afresh at each write, so a tint changed during the fade is kept.
    const auto put = [](Engine::Graphic* g, float a) {
        Engine::Color c = g->color();
        c.a = a;
        g->setColor(c);
    };
    if (!tweens) {
        put(graphic, to);
        return nullptr;
    }
    Engine::Handle<Engine::Graphic> held(graphic);
    auto tween = tweens->To<float>([held] { return held.get() ? held->color().a : 0.0f; },
                                   [held, put](float a) {
                                       if (Engine::Graphic* g = held.get()) put(g, a);
                                   },
                                   to, std::max(duration, 0.0f));
    tween->SetEase(Engine::Ease::OutQuad).SetTarget(graphic);
    return tween;
}

std::shared_ptr<Engine::Tween> ChallengeHudTweens::PunchScale(Engine::Transform* target, Engine::Vector3 punch,
                                                              float duration, int vibrato, float elasticity) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // A punch ends where it began, so without a manager there is no end value to put and the scale
    // stays as it is.
    if (!target || !tweens) return nullptr;
    Engine::Handle<Engine::Transform> held(target);
    auto start = std::make_shared<Engine::Vector3>(target->localScale());
    // The tween runs a share of time from 0 to 1, not a scale. Reading its start value also
    // records the object's scale in a vector both callbacks share. Each step adds the offset to
    // that recorded scale, so steps do not pile up: a start of 1, a punch of 0.5 and an offset of
    // 0.4 give 1.2.
    auto tween = tweens->To<float>(
        [held, start] {
            if (Engine::Transform* t = held.get()) *start = t->localScale();
            return 0.0f;
        },
        [held, start, punch, vibrato, elasticity](float time) {
            if (Engine::Transform* t = held.get())
                t->setLocalScale(*start +
                                 punch * Core::Tweens::UIPunchScaleTween::PunchOffset(time, vibrato, elasticity));
        },
        1.0f, std::max(duration, 0.0f));
    // Linear, because PunchOffset shapes the swing from the time itself.
    tween->SetEase(Engine::Ease::Linear).SetTarget(target);
    return tween;
}

// Takes the very object handed to the helper: a canvas group's fade is not found through its
// transform.
void ChallengeHudTweens::Kill(const void* target) {
    if (Engine::TweenManager* tweens = Engine::TweenManager::active()) tweens->Kill(target);
}

} // namespace Vellgate::UI::Run
