/*
 * Slides an element between two heights worked out in advance. Validate has to come first, since
 * it stores the out and in positions that Animate and Slide read; until then both are 0. Animate
 * stops a running slide, sets the start position and starts Slide, which moves the element frame
 * by frame.
 */
#include "ui/core/SlideInTransition.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/Errors.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/SafeAreaUtility.h"
#include "ui/core/SlideInBase.h"

namespace Vellgate::UI::Core {

bool SlideInTransition::Validate(Engine::RectTransform& rectTransform) {
    _rectTransform = &rectTransform;
    // A later change of direction, size or insets takes effect at the next Validate, not at the
    // next Animate.
    const auto positions = SlideInPositions::Of(rectTransform, _direction, _extraInSpacing);
    _outYValue = positions.outY;
    _inYValue = positions.inY;
    return rectTransform.sceneObject()->GetComponent<SlideInBase>() != nullptr;
}

void SlideInTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                std::function<void()> finished, bool forward) {
    // Two slides running at once would both write the element's position.
    Vellgate::Core::App::RoutineUtil::StopRoutine(_routine);
    if (forward) {
        const Engine::Vector2 position = rectTransform.anchoredPosition();
        rectTransform.setAnchoredPosition(Engine::Vector2(position.x, _outYValue));
    } else {
        Engine::Vector3 local = rectTransform.localPosition();
        local.y = _inYValue;
        rectTransform.setLocalPosition(local);
    }
    auto wrapped = [finished = std::move(finished)] { Call(finished); };
    _routine = Vellgate::Core::App::RoutineUtil::StartRoutine(
        Slide(&rectTransform, !forward, std::move(readyForNext), std::move(wrapped)));
}

// The callbacks are taken by value so that the routine owns them while it is suspended; rect is a
// plain pointer and must stay valid until the routine ends or is stopped.
Engine::Routine SlideInTransition::Slide(Engine::RectTransform* rect, bool reverse, std::function<void()> readyForNext,
                                         std::function<void()> finished) {
    const float x = rect->anchoredPosition().x;
    const float from = reverse ? _inYValue : _outYValue;
    const float to = reverse ? _outYValue : _inYValue;
    float t = 0.0f;
    // With a duration of 0.5 and frames of 0.2 s the fractions are 0, 0.4 and 0.8, and the step
    // after the loop sets the exact target. A duration of 0 skips the loop and so the division.
    while (t < _duration) {
        rect->setAnchoredPosition(Engine::Vector2(x, _lerp(from, to, t / _duration)));
        co_yield nullptr;
        t += Engine::Time::deltaTime();
    }
    rect->setAnchoredPosition(Engine::Vector2(x, _lerp(from, to, 1.0f)));
    // The wait follows a hide as well, so its callbacks also come _waitTime after the motion ends.
    co_yield Engine::WaitForSeconds(_waitTime);
    Call(finished);
    Call(readyForNext);
}

void SlideInTransition::SkipTransition(Engine::RectTransform&) { throw Engine::NotSupportedError(); }
void SlideInTransition::GoToStart(Engine::RectTransform&) { throw Engine::NotSupportedError(); }
void SlideInTransition::GoToEnd(Engine::RectTransform&) { throw Engine::NotSupportedError(); }

void SlideInTransition::Reflect(Engine::TypeBuilder<SlideInTransition>& t) {
    t.Name("SlideInTransition")
        .Base<BaseTransition>()
        .Field("_direction", &SlideInTransition::_direction)
        .Field("_duration", &SlideInTransition::_duration)
        .Field("_waitTime", &SlideInTransition::_waitTime)
        .Field("_extraInSpacing", &SlideInTransition::_extraInSpacing);
}

} // namespace Vellgate::UI::Core
