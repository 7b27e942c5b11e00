#pragma once
// A single-frame step that undoes a highlight: parents first, then layers.

#include "onboarding/HighlightObjectSequence.h"

#include <memory>

namespace Vellgate::Onboarding {

class RevertHighlightSequence final : public SingleFrameSequence {
public:
    explicit RevertHighlightSequence(std::shared_ptr<HighlightObjectSequence> highlight)
        : _highlight(std::move(highlight)) {}
    void RunAction() override {
        if (_highlight) _highlight->Revert();
    }

private:
    std::shared_ptr<HighlightObjectSequence> _highlight;
};

} // namespace Vellgate::Onboarding
