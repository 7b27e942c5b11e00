/*
 * Builds a challenge event's settings from plain numbers and describes their constructor and
 * properties to the reflection system. Construction from arguments and copying through With both
 * end in the same constructor, so each number passes AtLeastZero before it is stored.
 */
#include "liveops/events/ChallengeEventSettings.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Vellgate::LiveOps::Events {

namespace {

const Core::Logging::Log& SettingsLog() {
    static const auto log = Core::Logging::Log::Create("ChallengeEventSettings");
    return *log;
}

// The key only names the value in the log: -3 logs an error and gives 0, while 0 itself passes
// without a log.
int AtLeastZero(int value, const char* key) {
    if (value >= 0) return value;
    SettingsLog().Error(std::string(key) + " " + std::to_string(value) + " is below 0; 0 is used");
    return 0;
}

} // namespace

ChallengeEventSettings::ChallengeEventSettings(int freeAttemptsPerDay, int attemptBaseCost, int attemptCostIncrement,
                                               std::optional<std::vector<Schedule>> schedules)
    : EventSettings(std::move(schedules)), _freeAttemptsPerDay(AtLeastZero(freeAttemptsPerDay, "freeAttemptsPerDay")),
      _attemptBaseCost(AtLeastZero(attemptBaseCost, "attemptBaseCost")),
      _attemptCostIncrement(AtLeastZero(attemptCostIncrement, "attemptCostIncrement")) {}

ChallengeEventSettings ChallengeEventSettings::With(std::optional<int> freeAttemptsPerDay,
                                                    std::optional<int> attemptBaseCost,
                                                    std::optional<int> attemptCostIncrement,
                                                    std::optional<std::vector<Schedule>> schedules) const {
    // An empty optional keeps the current number, but a given 0 replaces it: With(3, nullopt,
    // nullopt) on the defaults gives 3, 5 and 2. Since nullopt keeps the list, only an empty
    // vector can clear the schedules.
    return ChallengeEventSettings(
        freeAttemptsPerDay.value_or(_freeAttemptsPerDay), attemptBaseCost.value_or(_attemptBaseCost),
        attemptCostIncrement.value_or(_attemptCostIncrement), schedules ? std::move(schedules) : this->schedules());
}

void ChallengeEventSettings::Reflect(Engine::TypeBuilder<ChallengeEventSettings>& t) {
    // The names must follow the constructor's parameter order; swapping two of the int names would
    // still compile but fill the wrong fields.
    t.Name("ChallengeEventSettings")
        .Base<EventSettings>()
        .Implements<IChallengeEventSettings>()
        .Constructor<int, int, int, Engine::Optional<std::optional<std::vector<Schedule>>>>(
            {"freeAttemptsPerDay", "attemptBaseCost", "attemptCostIncrement", "schedules"})
        .Property("freeAttemptsPerDay", &ChallengeEventSettings::freeAttemptsPerDay)
        .Property("attemptBaseCost", &ChallengeEventSettings::attemptBaseCost)
        .Property("attemptCostIncrement", &ChallengeEventSettings::attemptCostIncrement);
}

} // namespace Vellgate::LiveOps::Events
