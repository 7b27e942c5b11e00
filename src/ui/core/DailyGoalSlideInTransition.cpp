/*
 * Slides an element vertically between two heights that Validate computes and stores, so Validate
 * has to come before the other calls; until then both heights are 0. Animate builds a sequence of
 * slide, pause and callback, and keeps it in _sequence as the one running animation. Drop ends
 * that sequence before a new animation or a direct jump, so two never move the element at once.
 */
#include "ui/core/DailyGoalSlideInTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/SafeAreaUtility.h"
#include "ui/core/SlideInBase.h"
#include "ui/core/SlideInDirection.h"

namespace Vellgate::UI::Core {

// The heights are stored even when the result is false, which means the element's object has no
// SlideInBase.
bool DailyGoalSlideInTransition::Validate(Engine::RectTransform& rectTransform) {
    _rectTransform = &rectTransform;
    const auto positions = SlideInPositions::Of(rectTransform, _direction, _extraInSpacing);
    _outYValue = positions.outY;
    _inYValue = positions.inY;
    return rectTransform.sceneObject()->GetComponent<SlideInBase>() != nullptr;
}

void DailyGoalSlideInTransition::Drop() {
    // Moving the pointer out first leaves the member empty, so code reached from Kill finds no
    // running sequence.
    if (auto running = std::move(_sequence)) running->Kill();
}

void DailyGoalSlideInTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                         std::function<void()> finished, bool forward) {
    Drop();
    if (forward) {
        SetAnchoredY(rectTransform, _outYValue);
    } else {
        Engine::Vector3 local = rectTransform.localPosition();
        local.y = _inYValue;
        rectTransform.setLocalPosition(local);
    }
    // The callbacks are moved into the lambda because the sequence runs it after Animate has
    // returned.
    auto report = [readyForNext = std::move(readyForNext), finished = std::move(finished)] {
        Call(finished);
        Call(readyForNext);
    };
    Engine::TweenManager* manager = tweens();
    const float target = forward ? _inYValue : _outYValue;
    // Without a tween manager the element jumps, and both callbacks run before Animate returns,
    // with no pause.
    if (!manager) {
        SetAnchoredY(rectTransform, target);
        report();
        return;
    }
    // The tween keeps this plain pointer, so the element must outlive the sequence.
    Engine::RectTransform* rect = &rectTransform;
    auto slide =
        manager->To<float>([rect] { return rect->anchoredPosition().y; }, [rect](float y) { SetAnchoredY(*rect, y); },
                           target, forward ? _durationIn : _durationOut);
    slide->SetEase(forward ? _easeIn : _easeOut);
    _sequence = manager->CreateSequence();
    // Showing with the default values reports after 0.5 + 2.0 = 2.5 seconds.
    _sequence->Append(slide).AppendInterval(forward ? _inTime : _endDelay).AppendCallback(report);
}

void DailyGoalSlideInTransition::SkipTransition(Engine::RectTransform&) {
    // The member is emptied before completing, so a sequence started from a callback is kept and
    // not completed too.
    if (auto running = std::move(_sequence)) running->Complete();
}

void DailyGoalSlideInTransition::GoToStart(Engine::RectTransform& rectTransform) {
    Drop();
    SetAnchoredY(rectTransform, _inYValue);
}

void DailyGoalSlideInTransition::GoToEnd(Engine::RectTransform& rectTransform) {
    Drop();
    SetAnchoredY(rectTransform, _outYValue);
}

void DailyGoalSlideInTransition::Reflect(Engine::TypeBuilder<DailyGoalSlideInTransition>& t) {
    t.Name("DailyGoalSlideInTransition")
        .Base<BaseTransition>()
        .Field("_durationIn", &DailyGoalSlideInTransition::_durationIn)
        .Field("_easeIn", &DailyGoalSlideInTransition::_easeIn)
        .Field("_durationOut", &DailyGoalSlideInTransition::_durationOut)
        .Field("_easeOut", &DailyGoalSlideInTransition::_easeOut)
        .Field("_inTime", &DailyGoalSlideInTransition::_inTime)
        .Field("_endDelay", &DailyGoalSlideInTransition::_endDelay)
        .Field("_direction", &DailyGoalSlideInTransition::_direction)
        .Field("_extraInSpacing", &DailyGoalSlideInTransition::_extraInSpacing);
}

} // namespace Vellgate::UI::Core
