/*
 * Builds vault states whose opened count cannot leave the range from 0 to the total. Loading and
 * Update both pass through the one constructor, so the limits are applied in a single place.
 */
#include "hideout/upgrades/VaultState.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Vellgate::Hideout::Upgrades {

VaultState::VaultState(Hideout::Upgrades::VaultType type, double totalPackets, double packetsOpened,
                       std::optional<Engine::DateTime> updatedTime)
    : _type(type), _updatedTime(updatedTime) {
    // The total is settled first because it is the clamp's upper bound, and std::clamp requires
    // that bound not to be below the lower one.
    _totalPackets = std::max(0.0, totalPackets);
    _packetsOpened = std::clamp(packetsOpened, 0.0, _totalPackets);
}

VaultState VaultState::Update(double packetsOpenedSinceLast, Engine::DateTime time) const {
    // The sum may overshoot: 8 of 10 open plus 5 gives 13, which the constructor cuts to 10.
    return VaultState(_type, _totalPackets, _packetsOpened + packetsOpenedSinceLast, time);
}

void VaultState::Reflect(Engine::TypeBuilder<VaultState>& t) {
    t.Name("VaultState")
        .Constructor<Hideout::Upgrades::VaultType, double, double, std::optional<Engine::DateTime>>(
            {"type", "totalPackets", "packetsOpened", "updatedTime"})
        .Property("type", &VaultState::type)
        .Property("packetsOpened", &VaultState::packetsOpened)
        .Property("updatedTime", &VaultState::updatedTime)
        .Property("totalPackets", &VaultState::totalPackets);
}

} // namespace Vellgate::Hideout::Upgrades
