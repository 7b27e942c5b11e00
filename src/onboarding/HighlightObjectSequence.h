#pragma once
// A single-frame step that lifts UI transforms out of their screen into
// the onboarding highlight container and onto the container's layer (the
// layer it has when the step is made), so they draw above the dark
// overlay. Revert puts back parents first, then layers.

#include "onboarding/ChangeLayerSequence.h"
#include "onboarding/ChangeParentToUIRootSequence.h"

#include <memory>

namespace Vellgate::Onboarding {

class HighlightObjectSequence final : public SingleFrameSequence {
public:
    explicit HighlightObjectSequence(const std::vector<Engine::RectTransform*>& transforms);
    void RunAction() override;
    void Revert();

private:
    std::unique_ptr<ChangeParentToUIRootSequence> _changeParent;
    std::unique_ptr<ChangeLayerSequence> _changeLayer;
};

} // namespace Vellgate::Onboarding
