/*
 * Plain value record with public members and one static hook that registers them for reflection; a
 * default-constructed one holds zeros, false flags and empty containers.
 */
#pragma once
// Counters of an interrupted run, kept in the resume save.

#include "engine/base/OrderedMap.h"
#include "hideout/upgrades/VaultType.h"
#include "persistence/save/CurrencyPickup.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct RunDataCollection {
    float duration = 0;
    bool vaultPickedUp = false;
    // Tier1 is also the default, so this value alone cannot tell an untouched record from a
    // collected Tier1 vault; vaultPickedUp makes the difference.
    Hideout::Upgrades::VaultType vaultTypePickedUp = Hideout::Upgrades::VaultType::Tier1;
    bool hasKeycard = false;
    float xpMultiplier = 0;
    std::vector<CurrencyPickup> currencyPickedUp;
    int coinBagsPickedUp = 0;
    int totalDistance = 0;
    int score = 0;
    Engine::OrderedMap<std::string, int> microMissionRewards;
    int availableShieldCharges = 0;
    int shieldsUsed = 0;
    int freeRevivesUsed = 0;
    int adRevivesUsed = 0;
    int keyRevivesUsed = 0;
    int reviveKeyCost = 0;
    Engine::OrderedMap<std::string, float> infinitePowerupDuration;

    static void Reflect(Engine::TypeBuilder<RunDataCollection>& t);
};

} // namespace Vellgate::Persistence::Save
