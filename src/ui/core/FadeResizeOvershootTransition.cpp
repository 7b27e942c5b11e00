/*
 * Shows an element with two parallel tweens, one for its scale and one for its group alpha, and
 * hides it without any animation. Validate caches the group that the other methods fade, so it has
 * to run first; without a group only the scale moves. The scale tween carries both reports and is
 * kept for SkipTransition, while the fade is found again through its target. Without a tween
 * manager, Animate jumps to the end values and reports within the call.
 */
#include "ui/core/FadeResizeOvershootTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::UI::Core {

bool FadeResizeOvershootTransition::Validate(Engine::RectTransform& rectTransform) {
    _canvasGroup = FindGroup(rectTransform);
    return static_cast<bool>(_canvasGroup);
}

void FadeResizeOvershootTransition::Place(Engine::RectTransform& rectTransform, float alpha, float scale) {
    if (auto* group = _canvasGroup.get()) group->setAlpha(alpha);
    rectTransform.setLocalScale(Engine::Vector3(scale));
}

void FadeResizeOvershootTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                            std::function<void()> finished, bool forward) {
    Engine::TweenManager* manager = tweens();
    if (manager) {
        // Completing the old tweens writes their end values and runs their reports, so it has to
        // happen before GoToStart, or the new show would begin from the end state. The lookup
        // works because both tweens below name their target.
        manager->Kill(&rectTransform, true);
        if (auto* group = _canvasGroup.get()) manager->Kill(group, true);
    }
    SetActive(rectTransform, true);
    // A hide leaves alpha and scale as they are; only the active state changes, after both
    // reports.
    if (!forward) {
        Call(readyForNext);
        Call(finished);
        SetActive(rectTransform, false);
        return;
    }
    GoToStart(rectTransform);
    if (!manager) {
        GoToEnd(rectTransform);
        Call(readyForNext);
        Call(finished);
        return;
    }
    // The tween lambdas hold handles and test them at each step, so a tween that outlives the
    // element or its group does nothing.
    Engine::Handle<Engine::RectTransform> element = &rectTransform;
    auto scale = manager->To<float>([element] { return element ? element->localScale().x : 0.0f; },
                                    [element](float v) {
                                        if (element) element->setLocalScale(Engine::Vector3(v));
                                    },
                                    _endScale, _animTime);
    // The scale swings past _endScale before settling on it. The fade further down is linear, so
    // alpha never leaves the range between its two ends.
    scale->SetEase(Engine::Ease::OutBack, Overshoot).SetTarget(&rectTransform);
    // A raw pointer, because a shared_ptr captured in the tween's own callback would keep the
    // tween alive through itself.
    Engine::Tween* raw = scale.get();
    const float block = _transitionBlockDuration;
    // Runs on each tween update but calls ready at most once: the callback is moved out and
    // cleared before the call. With _animTime 2.0 and a block of 0.5 it fires about 1 s in.
    scale->OnUpdate([raw, block, ready = std::move(readyForNext)]() mutable {
        if (!ready || raw->elapsedPercentage() < block) return;
        auto call = std::move(ready);
        ready = nullptr;
        call();
    });
    scale->OnComplete([finished = std::move(finished), element] {
        Call(finished);
        // The handle is tested again here because finished runs first and may have destroyed the
        // element.
        if (element) element->sceneObject()->SetActive(true);
    });
    _rectTween = std::move(scale);
    if (Engine::Handle<Engine::CanvasGroup> group = _canvasGroup) {
        auto fade = manager->To<float>([group] { return group ? group->alpha() : 0.0f; },
                                       [group](float v) {
                                           if (group) group->setAlpha(v);
                                       },
                                       _endAlpha, _animTime);
        fade->SetEase(Engine::Ease::Linear).SetTarget(group.get());
    }
}

void FadeResizeOvershootTransition::SkipTransition(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    // Completing the scale tween, rather than just setting the end values, lets its reports run.
    // The fade has none and is simply brought to its end.
    if (_rectTween) _rectTween->Complete();
    if (Engine::TweenManager* manager = tweens())
        if (auto* group = _canvasGroup.get()) manager->Kill(group, true);
}

void FadeResizeOvershootTransition::GoToStart(Engine::RectTransform& rectTransform) {
    Place(rectTransform, _startAlpha, _startScale);
}

void FadeResizeOvershootTransition::GoToEnd(Engine::RectTransform& rectTransform) {
    Place(rectTransform, _endAlpha, _endScale);
}

void FadeResizeOvershootTransition::Reflect(Engine::TypeBuilder<FadeResizeOvershootTransition>& t) {
    t.Name("FadeResizeOvershootTransition")
        .Base<BaseTransition>()
        .Field("_animTime", &FadeResizeOvershootTransition::_animTime)
        .Field("_transitionBlockDuration", &FadeResizeOvershootTransition::_transitionBlockDuration)
        .Field("_startAlpha", &FadeResizeOvershootTransition::_startAlpha)
        .Field("_endAlpha", &FadeResizeOvershootTransition::_endAlpha)
        .Field("_startScale", &FadeResizeOvershootTransition::_startScale)
        .Field("_endScale", &FadeResizeOvershootTransition::_endScale);
}

} // namespace Vellgate::UI::Core
