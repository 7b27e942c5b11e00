#pragma once
// The vault being hacked open: its kind and how many of its packets are
// open. Immutable: built through its constructor (also when read from the
// save), which keeps the total at 0 or more and the opened count within
// 0 to the total; Update makes the next state.

#include "engine/base/DateTime.h"
#include "hideout/upgrades/VaultType.h"

#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout::Upgrades {

class VaultState {
public:
    VaultState() = default;
    VaultState(Hideout::Upgrades::VaultType type, double totalPackets, double packetsOpened,
               std::optional<Engine::DateTime> updatedTime);

    Hideout::Upgrades::VaultType type() const { return _type; }
    double packetsOpened() const { return _packetsOpened; }
    std::optional<Engine::DateTime> updatedTime() const { return _updatedTime; }
    double totalPackets() const { return _totalPackets; }

    // Same type and total; opened count increased (and clamped), time set.
    VaultState Update(double packetsOpenedSinceLast, Engine::DateTime time) const;

    friend bool operator==(const VaultState&, const VaultState&) = default;

    static void Reflect(Engine::TypeBuilder<VaultState>& t);

private:
    Hideout::Upgrades::VaultType _type = Hideout::Upgrades::VaultType::Tier1;
    double _packetsOpened = 0;
    std::optional<Engine::DateTime> _updatedTime;
    double _totalPackets = 0;
};

} // namespace Vellgate::Hideout::Upgrades
