#pragma once
// A step that lasts duration seconds of scaled game time.

#include "onboarding/AbstractSequence.h"

namespace Vellgate::Onboarding {

class TimedSequence : public AbstractSequence {
public:
    TimedSequence(float duration, bool runInParallel) : AbstractSequence(runInParallel), _duration(duration) {}
    float duration() const { return _duration; }
    Engine::Routine Run() override;

private:
    float _duration;
};

} // namespace Vellgate::Onboarding
