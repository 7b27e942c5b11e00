#pragma once
// A step that waits while its predicate holds, tested once a frame; a
// forced finish does not cut it short.

#include "onboarding/AbstractSequence.h"

#include <functional>

namespace Vellgate::Onboarding {

class WaitWhileSequence final : public AbstractSequence {
public:
    explicit WaitWhileSequence(std::function<bool()> waitWhile, bool runInParallel = false)
        : AbstractSequence(runInParallel), _waitWhile(std::move(waitWhile)) {}
    Engine::Routine Run() override;
    void SetToEnd() override {}

private:
    std::function<bool()> _waitWhile;
};

} // namespace Vellgate::Onboarding
