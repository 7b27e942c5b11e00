/*
 * Builds one report for each revive offer's outcome from the caller's arguments and the optional
 * sources. The only state kept between calls is the time of the last report, which gives the next
 * report its elapsed seconds and is cleared once a death has been sent.
 */
#include "analytics/RevivalAnalytics.h"

#include "engine/base/TextFormat.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/TypeBuilder.h"

#include <cctype>
#include <cmath>

namespace Vellgate::Analytics {

// The switch has no default, so a value outside the listed ones falls through to "Unknown". The
// results are string literals and stay valid for the whole run.
const char* RevivalAnalytics::RevivalTypeName(RevivalType type) {
    switch (type) {
    case RevivalType::AdRevive:
        return "AdRevive";
    case RevivalType::ChipRevive:
        return "ChipRevive";
    case RevivalType::FreeRevive:
        return "FreeRevive";
    case RevivalType::TimeoutDeath:
        return "TimeoutDeath";
    case RevivalType::FastDeath:
        return "FastDeath";
    }
    return "Unknown";
}

void RevivalAnalytics::Revived(bool adAvailable, int cost, RevivalType result, const std::string& rankGoalType,
                               int rankGoalScore) {
    std::string powerups;
    if (_sources.activePowerups)
        for (const std::string& name : _sources.activePowerups()) {
            if (!powerups.empty()) powerups += ';';
            // std::tolower is undefined for negative values other than EOF, and a plain char may
            // be negative, hence the cast to unsigned char. The names "Magnet" and "Shield" give
            // "magnet;shield".
            for (const char c : name)
                powerups += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    if (powerups.empty()) powerups = ValueLowerNone;

    const Engine::DateTime now = _sources.utcNow ? _sources.utcNow() : Engine::DateTime();
    // Must be worked out before _lastRevive is overwritten below, or the gap would always be zero.
    // The floor drops part seconds: 12.9 seconds are reported as "12".
    std::string sinceLast = ValueLowerNone;
    if (_lastRevive)
        sinceLast = std::to_string(static_cast<long long>(std::floor((now - *_lastRevive).totalSeconds())));
    _lastRevive = now;

    std::string mission = ValueLowerNone;
    std::string progress = ValueLowerNone;
    if (const std::optional<MicroMission> micro = _sources.microMission ? _sources.microMission() : std::nullopt) {
        mission = micro->analyticsId;
        // The progress is a fraction of the goal: 3 of 4 gives 0.75. A goal of zero is reported as
        // 0 instead of being divided by, and the fraction is not capped at 1.
        progress = Engine::Format("{0}", micro->goal != 0.0f ? micro->progress / micro->goal : 0.0f);
    }

    // A rank-goal score of 0 counts as a real score and is sent as "0". Its absent value is "None"
    // with a capital, unlike the "none" of the other parameters.
    const AnalyticsParameters parameters{
        {ParamIDActivePowerups, powerups},
        {ParamIDActiveAdAvailability, adAvailable ? "True" : "False"},
        {ParamIDActiveChipCost, std::to_string(cost)},
        {ParamIDActiveResult, RevivalTypeName(result)},
        {ParamIDActiveCurrentLevelChunk, _sources.currentLevelChunk ? _sources.currentLevelChunk() : std::string()},
        {ParamIDActiveTimeSinceLastRevive, sinceLast},
        {ParamIDActiveCurrentMicroMission, mission},
        {ParamIDActiveMissionProgress, progress},
        {ParamIDNewRankNotificationValue, rankGoalScore >= 0 ? std::to_string(rankGoalScore) : ParamValueNone},
        {ParamIDNewRankNotificationType, rankGoalType},
    };
    LogEvent(EventIDRevive + (_sources.runSuffix ? _sources.runSuffix() : std::string()), parameters);
    // Cleared only after the event is sent, so a death still reports the seconds since the revive
    // before it.
    if (result == RevivalType::TimeoutDeath || result == RevivalType::FastDeath) _lastRevive.reset();
}

void RevivalAnalytics::Reflect(Engine::TypeBuilder<RevivalAnalytics>& t) {
    t.Name("RevivalAnalytics").Implements<IRevivalAnalytics>();
}

} // namespace Vellgate::Analytics
