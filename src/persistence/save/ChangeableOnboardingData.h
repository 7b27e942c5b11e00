/*
 * Treats presence in a set as completion, with one set for tutorials and another for onboarding
 * steps. The same key in both counts separately, and a key never stored reads as not completed.
 */
#pragma once
// Completed in-run tutorials and onboarding steps.

#include "persistence/ChangeableData.h"
#include "persistence/save/OnboardingData.h"

#include <string>
#include <string_view>

namespace Vellgate::Persistence::Save {

class ChangeableOnboardingData final : public ChangeableData<OnboardingData> {
public:
    bool HasCompletedTutorial(std::string_view key) const {
        return _data->tutorialsCompleted.contains(std::string(key));
    }
    // One-way: a single tutorial cannot be unmarked here, only all of them by
    // Debug_ResetTutorials. Marking it twice has no further effect.
    void MarkTutorialCompleted(std::string_view key) { _data->tutorialsCompleted.insert(std::string(key)); }
    bool GetOnboardingCompleted(std::string_view id) const {
        return _data->onboardingCompleted.contains(std::string(id));
    }
    // False removes the id, so a step can be opened again on its own.
    void SetOnboardingCompleted(std::string_view id, bool value);
    void Debug_ResetTutorials() { _data->tutorialsCompleted.clear(); }
    void Debug_ResetOnboarding() { _data->onboardingCompleted.clear(); }
    // The keys joined with one space.
    std::string Debug_GetCompletedTutorialKeys() const;
    std::string Debug_GetCompletedOnboardingKeys() const;
};

} // namespace Vellgate::Persistence::Save
