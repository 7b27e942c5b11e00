#pragma once
// The infinite periods of the powerups, kept in the save as UTC end times
// under the lowercased powerup names and measured against the trusted
// (network-anchored) clock, so changing the device clock changes nothing.
//
// Expired entries stay in the save until activeInfinitePowerups is next
// read. Saved names that are not powerup names (a newer or damaged save)
// are left in the file untouched and ignored; each is logged once.
//
// Fails: ActivateInfiniteDuration with a negative duration throws
// ArgumentError("Value must be positive", "duration"); nothing changes.

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "interactables/IInfinitePowerupService.h"

#include <functional>
#include <set>
#include <string>

namespace Vellgate::Interactables {

class InfinitePowerupService final : public IInfinitePowerupService {
public:
    using Clock = std::function<Engine::DateTime()>;
    using SavedPeriods = std::function<Engine::OrderedMap<std::string, Engine::DateTime>&()>;

    // utcNow: the trusted clock; savedPeriods: the save's map of end times.
    InfinitePowerupService(Clock utcNow, SavedPeriods savedPeriods);

    std::vector<std::string> activeInfinitePowerups() override;
    Engine::EventView<const std::string&> onActivateInfiniteDuration() override {
        return _onActivateInfiniteDuration.view();
    }
    void ActivateInfiniteDuration(const std::string& powerupName, Engine::TimeSpan duration) override;
    void DeactivateInfiniteDuration(const std::string& powerupName) override;
    Engine::TimeSpan GetTimeLeft(const std::string& powerupName) const override;

private:
    bool IsPowerupName(const std::string& name);

    Clock _utcNow;
    SavedPeriods _savedPeriods;
    std::vector<std::string> _active;
    std::set<std::string> _reportedUnknown;
    Engine::Event<const std::string&> _onActivateInfiniteDuration;
};

} // namespace Vellgate::Interactables
