#pragma once
// A step that plays a tween (or a tween sequence): the tween is paused when
// the step is made, rewound with its start delay in Setup, played forwards
// (or backwards) in Run and waited for to its end. SetToEnd completes it at
// once, callbacks included, whichever way it was to play.

#include "onboarding/AbstractSequence.h"

#include <memory>

namespace Engine {
class Tween;
}

namespace Vellgate::Onboarding {

class RunTweenSequence : public AbstractSequence {
public:
    RunTweenSequence(std::shared_ptr<Engine::Tween> tween, bool runInParallel = false, bool backwards = false);
    void Setup(UI::Core::OnboardingReferences* references) override;
    Engine::Routine Run() override;
    void SetToEnd() override;
    const std::shared_ptr<Engine::Tween>& tween() const { return _tween; }

private:
    std::shared_ptr<Engine::Tween> _tween;
    bool _backwards;
};

} // namespace Vellgate::Onboarding
