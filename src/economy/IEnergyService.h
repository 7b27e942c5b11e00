#pragma once
// The energy a run costs. TrySpendEnergy takes one unit, or nothing and
// answers false when none is left.

namespace Vellgate::Economy {

class IEnergyService {
public:
    virtual ~IEnergyService() = default;
    virtual void Initialize() = 0;
    virtual bool TrySpendEnergy() = 0;
};

} // namespace Vellgate::Economy
