#pragma once
// One vault as its hacking is read: the time until hacking completes.

#include "engine/base/TimeSpan.h"

namespace Vellgate::Hideout::Upgrades {

class IVault {
public:
    virtual ~IVault() = default;
    virtual Engine::TimeSpan timeRemaining() const = 0;
};

} // namespace Vellgate::Hideout::Upgrades
