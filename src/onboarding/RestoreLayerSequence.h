#pragma once
// A single-frame step that puts a layer change's objects back on their
// recorded layers.

#include "onboarding/ChangeLayerSequence.h"

#include <memory>

namespace Vellgate::Onboarding {

class RestoreLayerSequence final : public SingleFrameSequence {
public:
    explicit RestoreLayerSequence(std::shared_ptr<ChangeLayerSequence> changeLayerSequence)
        : _changeLayerSequence(std::move(changeLayerSequence)) {}
    void RunAction() override {
        if (_changeLayerSequence) _changeLayerSequence->Restore();
    }

private:
    std::shared_ptr<ChangeLayerSequence> _changeLayerSequence;
};

} // namespace Vellgate::Onboarding
