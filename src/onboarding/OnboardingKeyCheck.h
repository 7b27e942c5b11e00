#pragma once
// The content check of the onboarding keys: a key is named by its file
// stem when it sits directly in the "Onboarding" folder (the composition
// root names those before the save game is made); a key asset anywhere
// else would stay without a name and share one saved completion with every
// other unnamed key, so it is refused, naming the file.

#include "engine/assets/ContentCheck.h"

#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::Onboarding {

class OnboardingKeyCheck {
public:
    static constexpr const char* Folder = "Onboarding";
    static std::vector<Engine::ContentProblem> Run(const Engine::AssetDatabase& database);
};

} // namespace Vellgate::Onboarding
