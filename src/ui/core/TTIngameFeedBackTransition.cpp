/*
 * Plays the show and hide of the in-run feedback by setting scale, position and alpha on the
 * objects named by the element's transition references. Validate finds those references and has to
 * run first, since the three small setters do nothing without them. Animate replaces a running
 * routine with Run, which feeds the setters fractions from 0 to 1; the skip and go-to methods call
 * the same setters with fixed values.
 */
#include "ui/core/TTIngameFeedBackTransition.h"

#include "core/app/RoutineUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/InGameFeedbackBase.h"
#include "ui/core/SlideInDirection.h"
#include "ui/core/TTTransitionReferences.h"

namespace Vellgate::UI::Core {

bool TTIngameFeedBackTransition::Validate(Engine::RectTransform& rectTransform) {
    Engine::SceneObject* object = rectTransform.sceneObject();
    _references = object->GetComponentInChildren<TTTransitionReferences>(true);
    // The body rectangle is required; the canvas group and the flash background may be null, and
    // their steps are then skipped.
    return object->GetComponent<InGameFeedbackBase>() && _references.get() && _references->rectTransform;
}

void TTIngameFeedBackTransition::OutScaling(float p) {
    // The handle is read at each call, not once per routine: if it gives null midway, the
    // remaining steps do nothing and the routine still reaches its callbacks.
    TTTransitionReferences* refs = _references.get();
    if (!refs || !refs->rectTransform) return;
    Engine::Vector3 scale = refs->rectTransform->localScale();
    scale.y = _lerp(1.0f, 0.0f, p);
    refs->rectTransform->setLocalScale(scale);
}

void TTIngameFeedBackTransition::InPositionAndAlpha(float p) {
    TTTransitionReferences* refs = _references.get();
    if (!refs || !refs->rectTransform) return;
    Engine::RectTransform* body = refs->rectTransform;
    Engine::Transform* parent = body->parent();
    Engine::RectTransform* parentRect = parent ? Engine::RectTransform::Of(parent->sceneObject()) : nullptr;
    const float h = parentRect ? parentRect->rect().height : 0.0f;
    // The end height is half the parent's height times 0.6: a parent 1000 high gives 150 at p 0.5
    // and 300 at p 1. Without a parent rectangle y stays 0 and the fade still runs.
    body->setAnchoredPosition(Engine::Vector2(body->anchoredPosition().x, _lerp(0.0f, h * 0.5f * 0.6f, p)));
    if (refs->canvasGroup) refs->canvasGroup->setAlpha(_lerp(0.0f, 1.0f, p));
}

void TTIngameFeedBackTransition::BackgroundFlash(float p) {
    TTTransitionReferences* refs = _references.get();
    if (!refs || !refs->flashBackground) return;
    Engine::Vector3 scale = refs->flashBackground->localScale();
    scale.x = _lerp(0.0f, 1.0f, p);
    refs->flashBackground->setLocalScale(scale);
}

void TTIngameFeedBackTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                         std::function<void()> finished, bool forward) {
    Vellgate::Core::App::RoutineUtil::StopRoutine(_routine);
    Engine::SceneObject* object = rectTransform.sceneObject();
    // The active state changes when the routine ends, just before the caller's callback; a routine
    // stopped early leaves it as it was.
    auto wrapped = [object, forward, finished = std::move(finished)] {
        object->SetActive(forward);
        Call(finished);
    };
    _routine =
        Vellgate::Core::App::RoutineUtil::StartRoutine(Run(forward, std::move(readyForNext), std::move(wrapped)));
}

Engine::Routine TTIngameFeedBackTransition::Run(bool forward, std::function<void()> readyForNext,
                                                std::function<void()> finished) {
    // A hide stopped midway leaves the body squashed, so both directions first restore its full
    // height.
    OutScaling(0.0f);
    float t = 0.0f;
    if (forward) {
        InPositionAndAlpha(0.0f);
        // Otherwise the band would keep its width from an earlier show while the body moves in.
        BackgroundFlash(0.0f);
        // Frames of 0.15 s give the fractions 0, 0.375 and 0.75; at 0.45 the loop ends, and the
        // call after it sets exactly 1.
        while (t < InDuration) {
            InPositionAndAlpha(t / InDuration);
            co_yield nullptr;
            t += Engine::Time::deltaTime();
        }
        InPositionAndAlpha(1.0f);
        // The time past InDuration is dropped, so the band starts from zero width.
        t = 0.0f;
        while (t < WaitTime) {
            BackgroundFlash(t / WaitTime);
            co_yield nullptr;
            t += Engine::Time::deltaTime();
        }
        BackgroundFlash(1.0f);
        Call(finished);
        Call(readyForNext);
        co_return;
    }
    while (t < OutDuration) {
        OutScaling(t / OutDuration);
        co_yield nullptr;
        t += Engine::Time::deltaTime();
    }
    OutScaling(1.0f);
    Call(finished);
    Call(readyForNext);
    // The body is made whole after the callback has switched the element off; position, alpha and
    // band keep their values.
    OutScaling(0.0f);
}

void TTIngameFeedBackTransition::SkipTransition(Engine::RectTransform& rectTransform) {
    // Stopped first, or the routine's next step would overwrite the end look. Its callbacks are
    // not called, and skipping a hide leaves the active state unchanged.
    Vellgate::Core::App::RoutineUtil::StopRoutine(_routine);
    GoToEnd(rectTransform);
}

void TTIngameFeedBackTransition::GoToStart(Engine::RectTransform&) {
    OutScaling(0.0f);
    InPositionAndAlpha(0.0f);
    BackgroundFlash(0.0f);
}

void TTIngameFeedBackTransition::GoToEnd(Engine::RectTransform&) {
    OutScaling(0.0f);
    InPositionAndAlpha(1.0f);
    BackgroundFlash(1.0f);
}

void TTIngameFeedBackTransition::Reflect(Engine::TypeBuilder<TTIngameFeedBackTransition>& t) {
    // No fields of its own are registered: the durations are constants and the rest is runtime
    // state.
    t.Name("TTIngameFeedBackTransition").Base<BaseTransition>();
}

} // namespace Vellgate::UI::Core
