/*
 * Gathers the development tools' rewards in one object: pointers lead to three further resource
 * objects, two loot tables and one set of loot parameters, while the rewards themselves are held
 * by value. Reflect names the fields for the builder, and the const accessors return the stored
 * pointer or a reference, so reading makes no copy.
 */
#pragma once
// Development builds only.
#ifdef VG_DEVELOPMENT_BUILD
// The development tools' data asset of ready-made rewards and loot tables
// (content/Development/Debug/DebugResources), offered as a service by the
// debug binding step of a development build. Nothing in the game reads it.
#include "economy/Loot.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {
// Used here through pointers alone, so declarations suffice; code that follows such a pointer
// includes the matching header itself.
class BudgetedLootTable;
class FixedAmountLootTable;
class LootParameters;
} // namespace Vellgate::Economy
namespace Vellgate::Debug {
class CelebrationDebugResources;
class CardsDebugResources;
class UnlockLootDebugResources;
} // namespace Vellgate::Debug

namespace Vellgate::Debug {

class DebugResources {
public:
    // Relative to the content folder, which is not part of the string.
    static constexpr const char* AssetPath = "Development/Debug/DebugResources";

    // The pointers start out null, and the class has no destructor that frees them: it does not
    // own what they point to.
    CelebrationDebugResources* _celebrationResources = nullptr;
    CardsDebugResources* _cardsDebugResources = nullptr;
    UnlockLootDebugResources* _unlockLootDebugResources = nullptr;
    Economy::BudgetedLootTable* _debugBudgetedLootTable = nullptr;
    Economy::FixedAmountLootTable* _debugFixedLootTable = nullptr;
    Economy::Loot _randomRobotBlueprint;
    std::vector<Economy::Loot> _debugLootPacks;
    Economy::Loot _debugInfinitePowerup;
    Economy::Loot _seasonPassXpLoot;
    Economy::LootParameters* _seasonPassXpMultiplierLootParameters = nullptr;
    Economy::Loot _seasonPassEnergyCapacityLoot;
    Economy::Loot _energyCapacityLoot;
    Economy::Loot _eventHubUnlockLoot;

    // Even a const DebugResources hands out mutable objects through its pointer accessors, whereas
    // the loot accessors return const references, valid for as long as this object lives.
    CelebrationDebugResources* celebrationDebugResources() const { return _celebrationResources; }
    CardsDebugResources* cardsDebugResources() const { return _cardsDebugResources; }
    UnlockLootDebugResources* unlockLootDebugResources() const { return _unlockLootDebugResources; }
    Economy::BudgetedLootTable* debugBudgetedLootTable() const { return _debugBudgetedLootTable; }
    Economy::FixedAmountLootTable* debugFixedLootTable() const { return _debugFixedLootTable; }
    const Economy::Loot& randomRobotBlueprint() const { return _randomRobotBlueprint; }
    const std::vector<Economy::Loot>& debugLootPacks() const { return _debugLootPacks; }
    const Economy::Loot& debugInfinitePowerup() const { return _debugInfinitePowerup; }
    const Economy::Loot& seasonPassXpLoot() const { return _seasonPassXpLoot; }
    Economy::LootParameters* seasonPassXpMultiplierLootParameters() const {
        return _seasonPassXpMultiplierLootParameters;
    }
    const Economy::Loot& seasonPassEnergyCapacityLoot() const { return _seasonPassEnergyCapacityLoot; }
    const Economy::Loot& energyCapacityLoot() const { return _energyCapacityLoot; }
    const Economy::Loot& eventHubUnlockLoot() const { return _eventHubUnlockLoot; }

    static void Reflect(Engine::TypeBuilder<DebugResources>& t);
};

} // namespace Vellgate::Debug

#endif
