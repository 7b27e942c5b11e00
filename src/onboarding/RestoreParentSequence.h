#pragma once
// A single-frame step that puts a parent change's transforms back.

#include "onboarding/ChangeParentSequence.h"

#include <memory>

namespace Vellgate::Onboarding {

class RestoreParentSequence final : public SingleFrameSequence {
public:
    explicit RestoreParentSequence(std::shared_ptr<ChangeParentSequence> changeParentSequence)
        : _changeParentSequence(std::move(changeParentSequence)) {}
    void RunAction() override {
        if (_changeParentSequence) _changeParentSequence->Restore();
    }

private:
    std::shared_ptr<ChangeParentSequence> _changeParentSequence;
};

} // namespace Vellgate::Onboarding
