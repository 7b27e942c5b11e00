/*
 * Keeps no countdown: time left is worked out on demand by subtracting the clock's present time
 * from the stored end. Activation and listing both build on GetTimeLeft, so they agree on when a
 * period has run out. The save's map is fetched through the callback in each operation and not
 * held between calls.
 */
#include "interactables/InfinitePowerupService.h"

#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "interactables/PowerupReferences.h"

namespace Vellgate::Interactables {

namespace {
const std::shared_ptr<Core::Logging::Log>& Log() {
    static const auto instance = Core::Logging::Log::Create("InfinitePowerupService");
    return instance;
}
} // namespace

InfinitePowerupService::InfinitePowerupService(Clock utcNow, SavedPeriods savedPeriods)
    : _utcNow(std::move(utcNow)), _savedPeriods(std::move(savedPeriods)) {
    if (!_utcNow) throw Engine::ArgumentNullError("utcNow");
    if (!_savedPeriods) throw Engine::ArgumentNullError("savedPeriods");
}

bool InfinitePowerupService::IsPowerupName(const std::string& name) {
    for (const PowerupReferenceCollection& row : PowerupReferences::data())
        if (row.powerupName == name) return true;
    // insert reports true just the first time a name is added, which limits the warning to one per
    // name for this instance.
    if (_reportedUnknown.insert(name).second)
        Log()->Warning("The save holds an infinite period of '" + name + "', which is no powerup; it is ignored");
    return false;
}

std::vector<std::string> InfinitePowerupService::activeInfinitePowerups() {
    auto& saved = _savedPeriods();
    _active.clear();
    // The name check runs first, so an unknown name is never collected for erasing, even when its
    // end has passed.
    for (const auto& [name, end] : saved)
        if (IsPowerupName(name) && GetTimeLeft(name) <= Engine::TimeSpan::Zero) _active.push_back(name);
    // Erasing waits for a second pass so that the map does not change while it is being walked.
    for (const std::string& name : _active)
        saved.erase(name);
    _active.clear();
    for (const auto& [name, end] : saved)
        if (IsPowerupName(name)) _active.push_back(name);
    // The list is reused for the next call; callers get their own copy.
    return _active;
}

void InfinitePowerupService::ActivateInfiniteDuration(const std::string& powerupName, Engine::TimeSpan duration) {
    if (duration < Engine::TimeSpan::Zero) throw Engine::ArgumentError("Value must be positive", "duration");
    // With 10 minutes left, a duration of 30 ends 40 minutes from now; an expired entry counts as
    // zero, so its old end does not shorten the new period.
    const Engine::DateTime end = _utcNow() + GetTimeLeft(powerupName) + duration;
    _savedPeriods()[powerupName] = end;
    // Published after the store, so a handler that asks for the time left sees the extended
    // period.
    _onActivateInfiniteDuration.Publish(powerupName);
}

void InfinitePowerupService::DeactivateInfiniteDuration(const std::string& powerupName) {
    _savedPeriods().erase(powerupName);
}

Engine::TimeSpan InfinitePowerupService::GetTimeLeft(const std::string& powerupName) const {
    const auto& saved = _savedPeriods();
    auto it = saved.find(powerupName);
    if (it == saved.end()) return Engine::TimeSpan::Zero;
    const Engine::TimeSpan left = it->second - _utcNow();
    return left > Engine::TimeSpan::Zero ? left : Engine::TimeSpan::Zero;
}

} // namespace Vellgate::Interactables
