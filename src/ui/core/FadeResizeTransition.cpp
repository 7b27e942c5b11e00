/*
 * Animates group alpha and uniform scale together in one sequence, in either direction. Validate
 * caches the group and must come first. Animate then drops the previous sequence, jumps to the
 * opposite values, builds the new sequence and keeps it so that SkipTransition can complete it.
 * Without a tween manager the element is placed at its target and both reports run within the
 * call.
 */
#include "ui/core/FadeResizeTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Vellgate::UI::Core {

bool FadeResizeTransition::Validate(Engine::RectTransform& rectTransform) {
    _canvasGroup = FindGroup(rectTransform);
    return static_cast<bool>(_canvasGroup);
}

void FadeResizeTransition::Place(Engine::RectTransform& rectTransform, float alpha, float scale) {
    if (auto* group = _canvasGroup.get()) group->setAlpha(alpha);
    rectTransform.setLocalScale(Engine::Vector3(scale));
}

void FadeResizeTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                   std::function<void()> finished, bool forward) {
    // A hide needs this too: the element has to be active to be seen fading, and is deactivated
    // only at the end.
    SetActive(rectTransform, true);
    if (_sequence) {
        // The old sequence must stop before Place below, or its next step would overwrite the new
        // starting values.
        _sequence->Kill();
        _sequence.reset();
    }
    // With the default values a hide starts at alpha 1 and scale 1.0 and runs to alpha 0 and scale
    // 0.9; a show runs the other way.
    const float alphaTo = forward ? _endAlpha : _startAlpha;
    const float scaleTo = forward ? _endScale : _startScale;
    Place(rectTransform, forward ? _startAlpha : _endAlpha, forward ? _startScale : _endScale);
    Engine::TweenManager* manager = tweens();
    if (!manager) {
        Place(rectTransform, alphaTo, scaleTo);
        Call(readyForNext);
        Call(finished);
        SetActive(rectTransform, forward);
        return;
    }
    // Handles rather than plain pointers, so steps that come after the group or element is
    // destroyed are skipped.
    Engine::Handle<Engine::CanvasGroup> group = _canvasGroup;
    Engine::Handle<Engine::RectTransform> element = &rectTransform;
    auto fade = manager->To<float>([group] { return group ? group->alpha() : 0.0f; },
                                   [group](float v) {
                                       if (group) group->setAlpha(v);
                                   },
                                   alphaTo, _animTime);
    auto scale = manager->To<float>([element] { return element ? element->localScale().x : 0.0f; },
                                    [element](float v) {
                                        if (element) element->setLocalScale(Engine::Vector3(v));
                                    },
                                    scaleTo, _animTime);
    auto sequence = manager->CreateSequence();
    // Join runs the scale alongside the fade, and the callback is appended after both. It reports
    // finished before setting the active state, so a hidden element is still active while finished
    // runs, and the handle is tested afterwards in case finished destroyed it.
    sequence->Append(fade).Join(scale).AppendCallback([finished, element, forward] {
        Call(finished);
        if (element) element->sceneObject()->SetActive(forward);
    });
    // Captured raw because the sequence owns this callback; a shared_ptr here would form a cycle
    // and never be freed.
    Engine::Sequence* raw = sequence.get();
    const float block = _transitionBlockDuration;
    // The callback is moved out and cleared before it is called, so later updates past the
    // threshold do not report again. With _animTime 0.4 and a block of 0.5 it fires about 0.2 s
    // in.
    sequence->OnUpdate([raw, block, ready = std::move(readyForNext)]() mutable {
        if (!ready || raw->elapsedPercentage() < block) return;
        auto call = std::move(ready);
        ready = nullptr;
        call();
    });
    _sequence = std::move(sequence);
}

void FadeResizeTransition::SkipTransition(Engine::RectTransform& rectTransform) {
    (void)rectTransform;
    // Completing, unlike the Kill in Animate, carries the sequence to its end and its closing
    // callback.
    if (_sequence) _sequence->Complete();
}

void FadeResizeTransition::GoToStart(Engine::RectTransform& rectTransform) {
    Place(rectTransform, _startAlpha, _startScale);
}

void FadeResizeTransition::GoToEnd(Engine::RectTransform& rectTransform) { Place(rectTransform, _endAlpha, _endScale); }

void FadeResizeTransition::Reflect(Engine::TypeBuilder<FadeResizeTransition>& t) {
    t.Name("FadeResizeTransition")
        .Base<BaseTransition>()
        .Field("_animTime", &FadeResizeTransition::_animTime)
        .Field("_transitionBlockDuration", &FadeResizeTransition::_transitionBlockDuration)
        .Field("_startAlpha", &FadeResizeTransition::_startAlpha)
        .Field("_endAlpha", &FadeResizeTransition::_endAlpha)
        .Field("_startScale", &FadeResizeTransition::_startScale)
        .Field("_endScale", &FadeResizeTransition::_endScale);
}

} // namespace Vellgate::UI::Core
