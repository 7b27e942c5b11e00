#pragma once
// A step that waits delay seconds of scaled game time; a forced finish does
// not cut it short.

#include "onboarding/AbstractSequence.h"

namespace Vellgate::Onboarding {

class DelaySequence final : public AbstractSequence {
public:
    explicit DelaySequence(float delay, bool runInParallel = false) : AbstractSequence(runInParallel), _delay(delay) {}
    Engine::Routine Run() override;
    void SetToEnd() override {}

private:
    float _delay;
};

} // namespace Vellgate::Onboarding
