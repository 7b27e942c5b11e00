#pragma once
// While a vault is being hacked: I gain round((the tier table's value for
// the active vault's kind + efficiency) × my strength); with no active
// vault, nothing. The vault service comes through InitializeType and is
// resolved on first use.
//
// Fails: refused at load without a tier table (InvalidDataError); a kind
// the table lacks raises its UnassignedReferenceError; used before
// InitializeType, InvalidOperationError.

#include "crew/abilities/Ability.h"
#include "crew/abilities/BuffHackingFromVaultQualityTierEfficiencyProvider.h"
#include "engine/reflect/Provider.h"
#include "hideout/upgrades/IVaultService.h"

namespace Vellgate::Crew::Abilities {

class BuffHackingFromVaultQualityAbility final : public Ability {
public:
    BuffHackingFromVaultQualityTierEfficiencyProvider* _tierEfficiencies = nullptr;

    void ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex, float efficiency) const override;

    static void CheckLoaded(const BuffHackingFromVaultQualityAbility& ability);
    static void InitializeType(Engine::Provider<Hideout::Upgrades::IVaultService> vaultService);
    static void ResetTypeForTests();

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("BuffHackingFromVaultQualityAbility")
            .template Base<Ability>()
            .Field("_tierEfficiencies", &BuffHackingFromVaultQualityAbility::_tierEfficiencies)
            .LoadCheck(&BuffHackingFromVaultQualityAbility::CheckLoaded)
            .Method("InitializeType", &BuffHackingFromVaultQualityAbility::InitializeType);
    }
};

} // namespace Vellgate::Crew::Abilities
