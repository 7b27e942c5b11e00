#pragma once
// Waits until the watched value differs from its value at the start (read
// by the getter at every test). None at the start ends the wait at once;
// finished early, it forgets the start value and ends at its next test.

#include "onboarding/WaitSequence.h"

#include <functional>

namespace Vellgate::Onboarding {

class WaitForChangeSequence final : public WaitSequence {
public:
    WaitForChangeSequence(std::function<const void*()> getObject, float timeout = 0.0f)
        : WaitSequence(timeout, false), _getObject(std::move(getObject)) {}
    void OnStarted() override {
        _shouldWait = true;
        _startObject = _getObject ? _getObject() : nullptr;
    }
    bool ShouldWait() override { return _startObject && _getObject && _startObject == _getObject(); }
    void SetToEnd() override { _startObject = nullptr; }

private:
    std::function<const void*()> _getObject;
    const void* _startObject = nullptr;
};

} // namespace Vellgate::Onboarding
