#pragma once
// A single-frame step that invokes an action (also when the sequence is
// finished early).

#include "onboarding/SingleFrameSequence.h"

#include <functional>

namespace Vellgate::Onboarding {

class RunActionSequence final : public SingleFrameSequence {
public:
    explicit RunActionSequence(std::function<void()> action) : _action(std::move(action)) {}
    void RunAction() override {
        if (_action) _action();
    }

private:
    std::function<void()> _action;
};

} // namespace Vellgate::Onboarding
