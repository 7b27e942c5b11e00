#pragma once
// A temporary boost of the energy capacity. Immutable: built through its
// constructor (also when read from the save) and replaced, never changed.

#include "engine/base/DateTime.h"

#include <optional>

namespace Vellgate::Economy {

class EnergyCapacityInfo {
public:
    EnergyCapacityInfo() = default;
    EnergyCapacityInfo(std::optional<Engine::DateTime> endTime, int extraCapacityAmount)
        : _endTime(endTime), _extraCapacityAmount(extraCapacityAmount) {}

    std::optional<Engine::DateTime> endTime() const { return _endTime; }
    int extraCapacityAmount() const { return _extraCapacityAmount; }

    friend bool operator==(const EnergyCapacityInfo&, const EnergyCapacityInfo&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("EnergyCapacityInfo")
            .template Constructor<std::optional<Engine::DateTime>, int>({"endTime", "extraCapacityAmount"})
            .Property("endTime", &EnergyCapacityInfo::endTime)
            .Property("extraCapacityAmount", &EnergyCapacityInfo::extraCapacityAmount);
    }

private:
    std::optional<Engine::DateTime> _endTime;
    int _extraCapacityAmount = 0;
};

} // namespace Vellgate::Economy
