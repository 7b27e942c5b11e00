/*
 * Walks the paths of the OnboardingSaveKey assets and reports a problem for each one that is not a
 * direct child of the key folder.
 */
#include "onboarding/OnboardingKeyCheck.h"

#include "engine/assets/AssetDatabase.h"

#include <string>

namespace Vellgate::Onboarding {

std::vector<Engine::ContentProblem> OnboardingKeyCheck::Run(const Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    // The slash keeps a sibling folder such as "OnboardingOld" from matching.
    const std::string prefix = std::string(Folder) + "/";
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "OnboardingSaveKey")) {
        // "Onboarding/Intro" passes; "Onboarding/Sub/Intro" fails on its second slash and
        // "Other/Intro" on the prefix.
        const bool named = path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos;
        if (named) continue;
        // Asset paths carry no extension, so ".json" is added to point at the file on disk.
        problems.push_back({(database.root() / (path + ".json")).generic_string(),
                            path + ": an OnboardingSaveKey outside the \"" + Folder +
                                "\" folder gets no name, so its completion would be shared with every "
                                "other unnamed key; move it into \"" +
                                Folder + "\"."});
    }
    return problems;
}

} // namespace Vellgate::Onboarding
