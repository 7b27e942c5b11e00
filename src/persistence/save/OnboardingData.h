#pragma once
// Completed tutorials and onboarding steps (user-data key "onboardingData").

#include "engine/base/OrderedSet.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct OnboardingData {
    std::string tutorialVariantId;
    Engine::OrderedSet<std::string> tutorialsCompleted;
    Engine::OrderedSet<std::string> onboardingCompleted;

    static void Reflect(Engine::TypeBuilder<OnboardingData>& t);
};

} // namespace Vellgate::Persistence::Save
