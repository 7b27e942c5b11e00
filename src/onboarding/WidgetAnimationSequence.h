#pragma once
// What the dialog and headline steps share: the onboarding view's widget W
// taken in Setup, its animation started in Run and waited for (a dialog
// step waits one frame when the widget starts none), and the same call at
// once in SetToEnd, each time after stopping the animation the step itself
// started before.

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "onboarding/AbstractSequence.h"

namespace Vellgate::Onboarding {

template <class W>
class WidgetAnimationSequence : public AbstractSequence {
public:
    void Setup(UI::Core::OnboardingReferences* references) override {
        _widget = references ? Resolve(*references) : nullptr;
    }
    Engine::Routine Run() override { return RunAnimation(); }
    void SetToEnd() override {
        W* widget = _widget.get();
        if (!widget) return;
        widget->StopRoutine(_animationRoutine);
        _animationRoutine = Animate(*widget, true);
    }

protected:
    WidgetAnimationSequence(bool runInParallel, bool frameWhenNone)
        : AbstractSequence(runInParallel), _frameWhenNone(frameWhenNone) {}
    virtual W* Resolve(UI::Core::OnboardingReferences& references) const = 0;
    virtual Engine::RoutineHandle Animate(W& widget, bool instant) = 0;

private:
    Engine::Routine RunAnimation() {
        if (W* widget = _widget.get()) {
            widget->StopRoutine(_animationRoutine);
            _animationRoutine = Animate(*widget, false);
        }
        if (_animationRoutine) co_yield _animationRoutine;
        else if (_frameWhenNone) co_yield nullptr;
    }

    bool _frameWhenNone;
    Engine::Handle<W> _widget;
    Engine::RoutineHandle _animationRoutine;
};

} // namespace Vellgate::Onboarding
