#pragma once
// One vault as its hacking is read: its kind and the time until hacking
// completes.

#include "engine/base/TimeSpan.h"
#include "hideout/upgrades/VaultType.h"

namespace Vellgate::Hideout::Upgrades {

class IVault {
public:
    virtual ~IVault() = default;
    virtual VaultType type() const = 0;
    virtual Engine::TimeSpan timeRemaining() const = 0;
};

} // namespace Vellgate::Hideout::Upgrades
