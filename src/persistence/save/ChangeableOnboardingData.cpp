/*
 * Switches onboarding steps on and off in the record's set and lists the completed keys as text
 * for debugging.
 */
#include "persistence/save/ChangeableOnboardingData.h"

namespace Vellgate::Persistence::Save {

namespace {

// A space goes in only once there is text before it, so "a" and "b" give "a b" and an empty set
// gives an empty string.
std::string Join(const Engine::OrderedSet<std::string>& keys) {
    std::string text;
    for (const std::string& k : keys) {
        if (!text.empty()) text += ' ';
        text += k;
    }
    return text;
}

} // namespace

void ChangeableOnboardingData::SetOnboardingCompleted(std::string_view id, bool value) {
    if (value) _data->onboardingCompleted.insert(std::string(id));
    else _data->onboardingCompleted.erase(std::string(id));
}

std::string ChangeableOnboardingData::Debug_GetCompletedTutorialKeys() const { return Join(_data->tutorialsCompleted); }
std::string ChangeableOnboardingData::Debug_GetCompletedOnboardingKeys() const {
    return Join(_data->onboardingCompleted);
}

} // namespace Vellgate::Persistence::Save
