#pragma once
// Waits for a tap on the background (the tap label shown) or for the
// watched value to differ from its value at the start. A getter that gives
// none at the start ends the wait at its first test, like the plain change
// wait.

#include "onboarding/WaitForBackgroundClickedSequence.h"

#include <functional>

namespace Vellgate::Onboarding {

class WaitForBackgroundOrChangeSequence final : public WaitForBackgroundClickedSequence {
public:
    WaitForBackgroundOrChangeSequence(std::function<const void*()> getObject, float timeout = 0.0f)
        : WaitForBackgroundClickedSequence(timeout, true), _getObject(std::move(getObject)) {}
    void OnStarted() override {
        WaitForBackgroundClickedSequence::OnStarted();
        _startObject = _getObject ? _getObject() : nullptr;
    }
    bool ShouldWait() override {
        return _shouldWait && !_backgroundClicked && _startObject && _getObject && _startObject == _getObject();
    }

private:
    std::function<const void*()> _getObject;
    const void* _startObject = nullptr;
};

} // namespace Vellgate::Onboarding
