#pragma once
// Waits for a tap on the background (the tap label shown) or until the
// condition no longer holds; no time limit.

#include "onboarding/WaitForBackgroundClickedSequence.h"

#include <functional>

namespace Vellgate::Onboarding {

class WaitForBackgroundOrConditionSequence final : public WaitForBackgroundClickedSequence {
public:
    explicit WaitForBackgroundOrConditionSequence(std::function<bool()> waitWhileCondition)
        : WaitForBackgroundClickedSequence(-1.0f, true), _waitWhileCondition(std::move(waitWhileCondition)) {}
    bool ShouldWait() override {
        if (!_shouldWait || _backgroundClicked) return false;
        return _waitWhileCondition && _waitWhileCondition();
    }

private:
    std::function<bool()> _waitWhileCondition;
};

} // namespace Vellgate::Onboarding
