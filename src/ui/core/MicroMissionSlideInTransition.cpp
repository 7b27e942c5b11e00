/*
 * Slides a rectangle vertically between an out and an in position. Validate computes both values,
 * so it has to run before Animate, GoToStart or GoToEnd use them. Animate places the rectangle at
 * its start, tweens the anchored y to the other end and then reports through the two callbacks.
 */
#include "ui/core/MicroMissionSlideInTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/SafeAreaUtility.h"
#include "ui/core/SlideInDirection.h"

namespace Vellgate::UI::Core {

namespace {
void SetLocalY(Engine::RectTransform& rect, float y) {
    Engine::Vector3 local = rect.localPosition();
    local.y = y;
    rect.setLocalPosition(local);
}
} // namespace

bool MicroMissionSlideInTransition::Validate(Engine::RectTransform&) {
    _inYValue = _inYPosition;
    // The bottom inset lowers the out position further: -200 with an inset of 34 gives -234.
    _outYValue = _outYPosition - static_cast<float>(SafeAreaUtility::CurrentInsets().bottom);
    return true;
}

void MicroMissionSlideInTransition::Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                                            std::function<void()> finished, bool forward) {
    // A slide still held is killed before the start position is set, so the old tween does not go
    // on writing to the rectangle.
    if (auto running = std::move(_sequence)) running->Kill();
    // The forward start is an anchored y and the backward start a local y; the tween reads and
    // writes anchored y in both directions.
    if (forward) SetAnchoredY(rectTransform, _outYValue);
    else SetLocalY(rectTransform, _inYValue);
    // Both callbacks run at the end of the slide, readyForNext first.
    auto report = [readyForNext = std::move(readyForNext), finished = std::move(finished)] {
        Call(readyForNext);
        Call(finished);
    };
    const float target = forward ? _inYValue : _outYValue;
    Engine::TweenManager* manager = tweens();
    // Without a tween manager the rectangle jumps to the target, and the callbacks run before
    // Animate returns.
    if (!manager) {
        SetAnchoredY(rectTransform, target);
        report();
        return;
    }
    Engine::RectTransform* rect = &rectTransform;
    // The tween keeps a bare pointer to the rectangle, which must therefore outlive the slide.
    auto slide = manager->To<float>([rect] { return rect->anchoredPosition().y; },
                                    [rect](float y) { SetAnchoredY(*rect, y); }, target, _duration);
    slide->SetEase(Engine::Ease::InOutSine);
    _sequence = manager->CreateSequence();
    _sequence->Append(slide).AppendCallback(report);
}

void MicroMissionSlideInTransition::SkipTransition(Engine::RectTransform&) {
    // With no sequence held, this does nothing and leaves the rectangle where it is.
    if (auto running = std::move(_sequence)) running->Complete();
}

void MicroMissionSlideInTransition::GoToStart(Engine::RectTransform& rectTransform) {
    SetAnchoredY(rectTransform, _outYValue);
}

void MicroMissionSlideInTransition::GoToEnd(Engine::RectTransform& rectTransform) {
    SetLocalY(rectTransform, _inYValue);
}

void MicroMissionSlideInTransition::Reflect(Engine::TypeBuilder<MicroMissionSlideInTransition>& t) {
    t.Name("MicroMissionSlideInTransition")
        .Base<BaseTransition>()
        .Field("_duration", &MicroMissionSlideInTransition::_duration)
        .Field("_outYPosition", &MicroMissionSlideInTransition::_outYPosition)
        .Field("_inYPosition", &MicroMissionSlideInTransition::_inYPosition);
}

} // namespace Vellgate::UI::Core
