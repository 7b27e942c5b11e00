#pragma once
// A slide-in's transition: it slides from the out position to the in
// position (showing) or back (hiding) over _duration in a routine on the
// global runner, keeping the anchored x it read at the start, then stays
// _waitTime and reports F, then R. A new Animate stops the running slide
// (which then never reports). Valid only on an element carrying a
// slide-in view.
//
// Fails: SkipTransition, GoToStart and GoToEnd throw NotSupportedError;
// Validate with a direction other than Down or Up throws
// ArgumentOutOfRangeError("direction").

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/core/BaseTransition.h"
#include "ui/core/SlideInDirection.h"

namespace Vellgate::UI::Core {

class SlideInTransition : public BaseTransition {
public:
    SlideInDirection _direction = SlideInDirection::Down;
    float _duration = 0.5f;
    float _waitTime = 2.0f;
    float _extraInSpacing = 0.0f;

    float outYValue() const { return _outYValue; }
    float inYValue() const { return _inYValue; }

    bool Validate(Engine::RectTransform& rectTransform) override;
    void Animate(Engine::RectTransform& rectTransform, std::function<void()> readyForNext,
                 std::function<void()> finished, bool forward) override;
    void SkipTransition(Engine::RectTransform& rectTransform) override;
    void GoToStart(Engine::RectTransform& rectTransform) override;
    void GoToEnd(Engine::RectTransform& rectTransform) override;

    static void Reflect(Engine::TypeBuilder<SlideInTransition>& t);

private:
    Engine::Routine Slide(Engine::RectTransform* rect, bool reverse, std::function<void()> readyForNext,
                          std::function<void()> finished);

    float _outYValue = 0.0f;
    float _inYValue = 0.0f;
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::RoutineHandle _routine;
    LerpMethod _lerp = SineEaseInOut;
};

} // namespace Vellgate::UI::Core
