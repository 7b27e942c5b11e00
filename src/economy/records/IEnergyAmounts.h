#pragma once
// The energy balance as the views below the economy show it: the amount,
// the maximum, whether energy is on at all, and the event raised when the
// maximum changes. Economy::IEnergyService extends it; its header tells the
// rules (reading maxEnergyAmount may drop expired capacity boosts).

#include "engine/base/Event.h"

namespace Vellgate::Economy {

class IEnergyAmounts {
public:
    virtual ~IEnergyAmounts() = default;
    virtual int energyAmount() const = 0;
    virtual int maxEnergyAmount() = 0;
    virtual bool enabled() const { return true; }
    virtual Engine::EventView<> capacityChanged() = 0;
};

} // namespace Vellgate::Economy
