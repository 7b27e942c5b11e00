#pragma once
// The energy service. Least form: energy never runs out (the amount stays
// at its maximum, 5); the economy issue adds capacity, refill over time and
// the saved state.

#include "economy/IEnergyService.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {

class EnergyService final : public IEnergyService {
public:
    void Initialize() override { _initialized = true; }
    int energyAmount() const override { return MaxEnergy; }
    int maxEnergyAmount() const override { return MaxEnergy; }
    bool TryConsumeEnergy() override { return ++_spent, true; }

    bool initialized() const { return _initialized; }
    int spent() const { return _spent; }

    static void Reflect(Engine::TypeBuilder<EnergyService>& t);

private:
    static constexpr int MaxEnergy = 5;
    bool _initialized = false;
    int _spent = 0;
};

} // namespace Vellgate::Economy
