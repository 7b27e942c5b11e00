#pragma once
// A research token, bobbing and spinning: the general flow with the
// bobbing and rotation tweens on the content module's model (none when the
// reward shows only its icon).

#include "onboarding/celebrations/GeneralCelebrationFlow.h"
#include "onboarding/celebrations/RewardModelTweens.h"

namespace Vellgate::Onboarding {

class ResearchTokenCelebrationFlow final : public GeneralCelebrationFlow {
public:
    ResearchTokenCelebrationFlow();
    ResearchTokenCelebrationFlow(const ResearchTokenCelebrationFlow& other);
    ~ResearchTokenCelebrationFlow() override;

    // Designer data.
    UI::Core::Tweens::UIPositionYTween _smallPositionTween;
    UI::Core::Tweens::UIRotationTween _rotationTween;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    void DoEnd() override;
    bool animating() const { return _modelTweens.running(); }

    static void Reflect(Engine::TypeBuilder<ResearchTokenCelebrationFlow>& t);

private:
    RewardModelTweens _modelTweens;
};

} // namespace Vellgate::Onboarding
