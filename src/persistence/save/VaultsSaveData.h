/*
 * Holds plain vault state with no logic of its own; Reflect exposes the members by name. Optional
 * members keep "no value" apart from an empty collection or a default value.
 */
#pragma once
// Vaults owned and being hacked (user-data key "vaults"). The collections stay null
// until the vault service creates them.

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/TimeSpan.h"
#include "hideout/upgrades/VaultState.h"
#include "hideout/upgrades/VaultType.h"

#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

using Hideout::Upgrades::VaultState;

struct VaultsSaveData {
    bool additionalSlotPurchased = false;
    bool firstRobotUnlockUnseen = false;
    // Each boost is a start time and a duration held apart; the start can be unset, while the
    // duration always has a value.
    std::optional<Engine::DateTime> roomHackingBoostStartTime;
    Engine::TimeSpan roomHackingBoostDuration;
    std::optional<Engine::DateTime> clickHackingBoostStartTime;
    Engine::TimeSpan clickHackingBoostDuration;
    // Test for a value before use: a null map differs from a map with no vaults.
    std::optional<Engine::OrderedMap<Hideout::Upgrades::VaultType, int>> ownedVaults;
    std::optional<Engine::OrderedSet<Hideout::Upgrades::VaultType>> previouslyOwnedVaults;
    bool hasBoughtAdditionalSlot = false;
    std::optional<Engine::OrderedMap<std::string, int>> assigneeSlotIndeces;
    std::optional<VaultState> activeVault;
    // Starts at the lowest DateTime rather than unset, so it can be compared without a null test.
    Engine::DateTime activeVaultStateLastChanged = Engine::DateTime::MinValue;
    bool hasPickedUpFirstVault = false;

    static void Reflect(Engine::TypeBuilder<VaultsSaveData>& t);
};

} // namespace Vellgate::Persistence::Save
