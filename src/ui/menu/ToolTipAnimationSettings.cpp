/*
 * Builds the four tooltip tweens from the timings held in the asset. The public operations only
 * choose end value, duration and ease or delay; the file-local Scale and Fade do the work. Each
 * tween is registered under the object it changes, the root's transform or the canvas group, and a
 * caller stops it by killing that key. ToolTipSpeechBubbleAnimator relies on this.
 */
#include "ui/menu/ToolTipAnimationSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace Vellgate::UI::Menu {

namespace {
// Drives the scale from the x axis alone, so the root is expected to be scaled uniformly.
std::shared_ptr<Engine::Tween> Scale(Engine::SceneObject& root, float end, float duration, Engine::Ease ease,
                                     float overshoot) {
    Engine::Transform* transform = root.transform();
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        transform->setLocalScale(Engine::Vector3(end));
        return nullptr;
    }
    // The lambdas test the handle on each call and do nothing when it is empty; a raw pointer
    // could not be tested that way.
    Engine::Handle<Engine::Transform> handle(transform);
    auto tween = tweens->To<float>([handle] { return handle ? handle->localScale().x : 0.0f; },
                                   [handle](float s) {
                                       if (handle) handle->setLocalScale(Engine::Vector3(s));
                                   },
                                   end, duration);
    tween->SetEase(ease, overshoot).SetTarget(transform).SetLink(&root);
    return tween;
}

// Without a tween manager the delay is dropped too: the end alpha applies at once.
std::shared_ptr<Engine::Tween> Fade(Engine::CanvasGroup& group, float end, float duration, float delay) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        group.setAlpha(end);
        return nullptr;
    }
    Engine::Handle<Engine::CanvasGroup> handle(&group);
    auto tween = tweens->To<float>([handle] { return handle ? handle->alpha() : 0.0f; },
                                   [handle](float a) {
                                       if (handle) handle->setAlpha(a);
                                   },
                                   end, duration);
    tween->SetDelay(delay).SetTarget(&group).SetLink(&group);
    return tween;
}
} // namespace

// The back-out ease carries the scale past 1 before it settles there; the overshoot sets how far.
std::shared_ptr<Engine::Tween> ToolTipAnimationSettings::ScaleIn(Engine::SceneObject& root) const {
    return Scale(root, 1.0f, _tooltipScaleInDuration, Engine::Ease::OutBack, _tooltipScaleInOvershoot);
}

std::shared_ptr<Engine::Tween> ToolTipAnimationSettings::FadeIn(Engine::CanvasGroup& group) const {
    return Fade(group, 1.0f, _tooltipFadeInDuration, 0.0f);
}

// The back-in ease first swells the root slightly, then shrinks it to 0.
std::shared_ptr<Engine::Tween> ToolTipAnimationSettings::ScaleOut(Engine::SceneObject& root) const {
    return Scale(root, 0.0f, _tooltipScaleOutDuration, Engine::Ease::InBack, _tooltipScaleOutOvershoot);
}

// With the defaults the fade waits 0.1 s and lasts 0.1 s, so it ends together with the 0.2 s
// scale-out.
std::shared_ptr<Engine::Tween> ToolTipAnimationSettings::FadeOut(Engine::CanvasGroup& group) const {
    return Fade(group, 0.0f, _tooltipFadeOutDuration, _tooltipFadeOutDelay);
}

void ToolTipAnimationSettings::Reflect(Engine::TypeBuilder<ToolTipAnimationSettings>& t) {
    using S = ToolTipAnimationSettings;
    t.Name("ToolTipAnimationSettings")
        .Field("_tooltipScaleInDuration", &S::_tooltipScaleInDuration)
        .Field("_tooltipScaleInOvershoot", &S::_tooltipScaleInOvershoot)
        .Field("_tooltipFadeInDuration", &S::_tooltipFadeInDuration)
        .Field("_tooltipScaleOutDuration", &S::_tooltipScaleOutDuration)
        .Field("_tooltipScaleOutOvershoot", &S::_tooltipScaleOutOvershoot)
        .Field("_tooltipFadeOutDuration", &S::_tooltipFadeOutDuration)
        .Field("_tooltipFadeOutDelay", &S::_tooltipFadeOutDelay);
}

} // namespace Vellgate::UI::Menu
