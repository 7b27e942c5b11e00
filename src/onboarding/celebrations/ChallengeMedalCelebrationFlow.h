#pragma once
// The celebration flow of a better challenge medal. So far it shows the
// general flow's content for the medal; its entry must be a
// ChallengeMedalPresentationObject (anything else is an ArgumentError
// "Value must be a ChallengeMedalPresentationObject" from
// Init, which the popup logs and drops).

#include "onboarding/celebrations/GeneralCelebrationFlow.h"

namespace Vellgate::Onboarding {

class ChallengeMedalCelebrationFlow final : public GeneralCelebrationFlow {
public:
    void Init(std::shared_ptr<PresentationObject> payload) override;

    static void Reflect(Engine::TypeBuilder<ChallengeMedalCelebrationFlow>& t);
};

} // namespace Vellgate::Onboarding
