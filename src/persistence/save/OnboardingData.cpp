/*
 * Describes the tutorial variant id and the two sets of completed ids to the type builder, keeping
 * tutorials and onboarding steps under separate names.
 */
#include "persistence/save/OnboardingData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Persistence::Save {

void OnboardingData::Reflect(Engine::TypeBuilder<OnboardingData>& t) {
    t.Name("OnboardingData")
        .Field("tutorialVariantId", &OnboardingData::tutorialVariantId)
        .Field("tutorialsCompleted", &OnboardingData::tutorialsCompleted)
        .Field("onboardingCompleted", &OnboardingData::onboardingCompleted);
}

} // namespace Vellgate::Persistence::Save
