/*
 * Fades a group's alpha with a single tween and reports through callbacks held in members.
 * Validate finds the group, and Animate replaces the running tween and callbacks, jumps to the
 * opposite alpha and starts the new fade. Both reports come together when that fade ends, or
 * within the call when there is no fade to run.
 */
#include "ui/core/FadeTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace Vellgate::UI::Core {

bool FadeTransition::Validate(Engine::RectTransform& rectTransform) {
    _canvasGroup = FindGroup(rectTransform);
    return static_cast<bool>(_canvasGroup);
}

void FadeTransition::SetAlpha(float alpha) {
    if (auto* group = _canvasGroup.get()) group->setAlpha(alpha);
}

void FadeTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                             std::function<void()> finished, bool forward) {
    _readyForNext = std::move(readyForNext);
    _finished = std::move(finished);
    _forward = forward;
    // The callbacks above already belong to the new run, so the old tween must be dropped without
    // completing, or it would report to them.
    if (_runningTween) {
        _runningTween->Kill();
        _runningTween.reset();
    }
    // An instant hide leaves alpha untouched and relies on deactivation alone.
    if (!forward && !_animateBackward) {
        Call(_readyForNext);
        Call(_finished);
        SetActive(rectTransform, false);
        return;
    }
    // Each run starts from the far end, whatever alpha an interrupted fade had reached: with the
    // defaults a show always begins at 0 and a hide at 1.
    if (forward) GoToStart(rectTransform);
    else GoToEnd(rectTransform);
    const float target = forward ? _endAlpha : _startAlpha;
    Engine::TweenManager* manager = tweens();
    if (!manager || !_canvasGroup) {
        // Nothing runs fades here: end where the fade would and report.
        SetAlpha(target);
        Call(_readyForNext);
        Call(_finished);
        return;
    }
    Engine::Handle<Engine::CanvasGroup> group = _canvasGroup;
    auto tween = manager->To<float>([group] { return group ? group->alpha() : 0.0f; },
                                    [group](float v) {
                                        if (group) group->setAlpha(v);
                                    },
                                    target, _animateTime);
    tween->SetEase(_easing).SetTarget(group.get());
    // Identifies this fade inside its own callback without a shared_ptr, which would make the
    // tween own itself.
    Engine::Tween* raw = tween.get();
    tween->OnComplete([this, raw] {
        // A fade this transition has since replaced reports nothing.
        if (_runningTween.get() != raw) return;
        // Cleared before the reports, since a callback may call Animate again; clearing it
        // afterwards would lose the new tween. The local copies keep both callables alive while
        // such a call overwrites the members.
        _runningTween.reset();
        auto ready = _readyForNext;
        auto done = _finished;
        Call(ready);
        Call(done);
    });
    _runningTween = std::move(tween);
}

void FadeTransition::SkipTransition(Engine::RectTransform& rectTransform) {
    // Completing first lets the reports run; the alpha is set afterwards, so it holds even when no
    // fade was running.
    if (_runningTween) _runningTween->Complete();
    GoToEnd(rectTransform);
}

void FadeTransition::GoToStart(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    SetAlpha(_startAlpha);
}

void FadeTransition::GoToEnd(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    SetAlpha(_endAlpha);
}

void FadeTransition::Reflect(Engine::TypeBuilder<FadeTransition>& t) {
    t.Name("FadeTransition")
        .Base<BaseTransition>()
        .Field("_animateTime", &FadeTransition::_animateTime)
        .Field("_animateBackward", &FadeTransition::_animateBackward)
        .Field("_easing", &FadeTransition::_easing)
        .Field("_startAlpha", &FadeTransition::_startAlpha)
        .Field("_endAlpha", &FadeTransition::_endAlpha);
}

} // namespace Vellgate::UI::Core
