#pragma once
// One vault as its hacking is read: its kind, the time until hacking
// completes and the packets still to hack.

#include "engine/base/TimeSpan.h"
#include "hideout/upgrades/VaultType.h"

namespace Vellgate::Hideout::Upgrades {

class IVault {
public:
    virtual ~IVault() = default;
    virtual VaultType type() const = 0;
    virtual Engine::TimeSpan timeRemaining() const = 0;
    virtual double packetsLeftToOpen() const = 0;
};

} // namespace Vellgate::Hideout::Upgrades
