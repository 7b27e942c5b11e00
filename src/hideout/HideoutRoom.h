#pragma once
// A hideout room as the rewards see it: something the unlock service
// unlocks under "HIDEOUT-" followed by the room's class name. Least form:
// the hideout issue adds levels, upgrades and the room's own state.

#include "economy/records/IUnlock.h"

#include <string>

namespace Vellgate::Hideout {

class HideoutRoom : public Economy::IUnlock {
public:
    // The room's class name, which its unlock key is made of.
    virtual std::string className() const = 0;
    std::string unlockKey() const override { return "HIDEOUT-" + className(); }
    void OnUnlocked() override {}
};

} // namespace Vellgate::Hideout
