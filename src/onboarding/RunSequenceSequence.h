#pragma once
// A step that plays a tween sequence, as RunTweenSequence plays a tween.

#include "onboarding/RunTweenSequence.h"

namespace Engine {
class Sequence;
}

namespace Vellgate::Onboarding {

class RunSequenceSequence final : public RunTweenSequence {
public:
    RunSequenceSequence(std::shared_ptr<Engine::Sequence> sequence, bool runInParallel = false, bool backwards = false);
};

} // namespace Vellgate::Onboarding
