#include "onboarding/celebrations/ChallengeMedalCelebrationFlow.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Onboarding {

void ChallengeMedalCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    if (!dynamic_cast<const ChallengeMedalPresentationObject*>(payload.get()))
        throw Engine::ArgumentError("Value must be a ChallengeMedalPresentationObject", "payload");
    GeneralCelebrationFlow::Init(std::move(payload));
}

void ChallengeMedalCelebrationFlow::Reflect(Engine::TypeBuilder<ChallengeMedalCelebrationFlow>& t) {
    t.Name("ChallengeMedalCelebrationFlow").Base<GeneralCelebrationFlow>();
}

} // namespace Vellgate::Onboarding
