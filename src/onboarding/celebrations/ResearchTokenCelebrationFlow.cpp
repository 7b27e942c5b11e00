/*
 * Adds a bobbing and a spinning tween on the shown model to the general flow, started in Init and
 * killed in DoEnd.
 */
#include "onboarding/celebrations/ResearchTokenCelebrationFlow.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Onboarding {

ResearchTokenCelebrationFlow::ResearchTokenCelebrationFlow() = default;

// Copies the tween settings but not the running tweens, so a copy starts its own in Init.
ResearchTokenCelebrationFlow::ResearchTokenCelebrationFlow(const ResearchTokenCelebrationFlow& other)
    : GeneralCelebrationFlow(other), _smallPositionTween(other._smallPositionTween),
      _rotationTween(other._rotationTween) {}

ResearchTokenCelebrationFlow::~ResearchTokenCelebrationFlow() = default;

void ResearchTokenCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    GeneralCelebrationFlow::Init(std::move(payload));
    // Follows the base Init, so that the model is looked up after the base has handled the
    // payload. The settings are passed by address and are members, so they live as long as this
    // flow.
    _modelTweens.Start(RewardModelTweens::ShownModel(_celebrationContentModule), &_smallPositionTween, &_rotationTween);
}

void ResearchTokenCelebrationFlow::DoEnd() {
    GeneralCelebrationFlow::DoEnd();
    _modelTweens.Kill();
}

void ResearchTokenCelebrationFlow::Reflect(Engine::TypeBuilder<ResearchTokenCelebrationFlow>& t) {
    t.Name("ResearchTokenCelebrationFlow")
        .Base<GeneralCelebrationFlow>()
        .Field("_smallPositionTween", &ResearchTokenCelebrationFlow::_smallPositionTween)
        .Field("_rotationTween", &ResearchTokenCelebrationFlow::_rotationTween);
}

} // namespace Vellgate::Onboarding
