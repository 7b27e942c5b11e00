#pragma once
// The energy a run costs. TryConsumeEnergy spends the price of one run, or
// nothing and answers false when there is not enough.

namespace Vellgate::Economy {

class IEnergyService {
public:
    virtual ~IEnergyService() = default;
    virtual void Initialize() = 0;
    virtual int energyAmount() const = 0;
    virtual int maxEnergyAmount() const = 0;
    virtual bool TryConsumeEnergy() = 0;
};

} // namespace Vellgate::Economy
