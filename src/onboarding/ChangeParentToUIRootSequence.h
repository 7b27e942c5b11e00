#pragma once
// A parent change under the UI system's onboarding highlight container
// (read when the step is made).

#include "onboarding/ChangeParentSequence.h"

namespace Vellgate::Onboarding {

class ChangeParentToUIRootSequence final : public ChangeParentSequence {
public:
    explicit ChangeParentToUIRootSequence(const std::vector<Engine::RectTransform*>& transforms);
    // The container the steps move highlighted objects into (null without
    // a UI system).
    static Engine::RectTransform* HighlightContainer();
};

} // namespace Vellgate::Onboarding
