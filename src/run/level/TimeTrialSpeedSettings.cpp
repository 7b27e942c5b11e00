/*
 * Validates the time trial's speed data. Problems gathers the broken rules without throwing;
 * CheckLoaded, registered in Reflect as the load check, turns them into a single error, so a
 * designer sees all of them at once.
 */
#include "run/level/TimeTrialSpeedSettings.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Run::Level {

std::vector<std::string> TimeTrialSpeedSettings::Problems() const {
    std::vector<std::string> problems;
    // Written as negations, so a NaN breaks the rule too.
    if (!(_minSpeed > 0.0f)) problems.push_back("_minSpeed: the minimum speed must be above 0");
    // Equal speeds pass, which leaves a boost no room. A NaN minimum breaks this rule as well as
    // the one above, so it is reported twice.
    if (!(_maxSpeed >= _minSpeed)) problems.push_back("_maxSpeed: the maximum speed must not be below the minimum");
    // With a decay of 0 a boosted speed holds until a stumble.
    if (!(_decay >= 0.0f)) problems.push_back("_decay: the decay must be at least 0");
    if (!(_boost >= 0.0f)) problems.push_back("_boost: the boost must be at least 0");
    // At 0 a stumble drops straight to the minimum; at 1 it changes nothing.
    if (!(_stumbleSpeedDecreaseMultiplier >= 0.0f && _stumbleSpeedDecreaseMultiplier <= 1.0f))
        problems.push_back("_stumbleSpeedDecreaseMultiplier: the stumble factor must lie between 0 and 1");
    return problems;
}

void TimeTrialSpeedSettings::CheckLoaded(const TimeTrialSpeedSettings& settings) {
    std::string text;
    for (const std::string& problem : settings.Problems())
        text += (text.empty() ? "" : "; ") + problem;
    if (!text.empty()) throw Engine::InvalidDataError(text);
}

// The problem texts begin with these same field names, so a rename has to be made in both places.
void TimeTrialSpeedSettings::Reflect(Engine::TypeBuilder<TimeTrialSpeedSettings>& t) {
    t.Name("TimeTrialSpeedSettings")
        .Field("_minSpeed", &TimeTrialSpeedSettings::_minSpeed)
        .Field("_maxSpeed", &TimeTrialSpeedSettings::_maxSpeed)
        .Field("_decay", &TimeTrialSpeedSettings::_decay)
        .Field("_boost", &TimeTrialSpeedSettings::_boost)
        .Field("_stumbleSpeedDecreaseMultiplier", &TimeTrialSpeedSettings::_stumbleSpeedDecreaseMultiplier)
        .LoadCheck(&TimeTrialSpeedSettings::CheckLoaded);
}

} // namespace Vellgate::Run::Level
