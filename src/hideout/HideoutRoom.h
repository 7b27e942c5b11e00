#pragma once
// A hideout room as the rewards see it: something the unlock service
// unlocks under "HIDEOUT-" followed by the room's class name, and its
// levels as the upgrade-blueprint payout reads them: the current and the
// maximum level and the upgrade that leads to a level (none where the room
// has none). Least form: a room has no levels until they are set; the
// hideout issue adds their data, the save's current level and the room's
// own state.

#include "economy/records/IUnlock.h"
#include "hideout/IHideoutUpgrade.h"

#include <map>
#include <memory>
#include <string>

namespace Vellgate::Hideout {

class HideoutRoom : public Economy::IUnlock {
public:
    // The room's class name, which its unlock key is made of.
    virtual std::string className() const = 0;
    std::string unlockKey() const override { return "HIDEOUT-" + className(); }
    void OnUnlocked() override {}

    int currentLevel() const { return _currentLevel; }
    int maxLevel() const { return _maxLevel; }
    // The upgrade for that level, or null.
    const IHideoutUpgrade* GetUpgrade(int level) const {
        const auto found = _upgrades.find(level);
        return found == _upgrades.end() ? nullptr : found->second.get();
    }

    void SetLevels(int currentLevel, int maxLevel) {
        _currentLevel = currentLevel;
        _maxLevel = maxLevel;
    }
    void SetUpgrade(int level, std::shared_ptr<const IHideoutUpgrade> upgrade) { _upgrades[level] = std::move(upgrade); }

private:
    int _currentLevel = 0;
    int _maxLevel = 0;
    std::map<int, std::shared_ptr<const IHideoutUpgrade>> _upgrades;
};

} // namespace Vellgate::Hideout
