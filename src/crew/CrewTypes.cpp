#include "crew/CrewTypes.h"

#include "crew/BonusEffectService.h"
#include "crew/CharacterDataService.h"
#include "crew/CharacterEvolutions.h"
#include "crew/CharacterParameterStore.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/CharacterSkinUnlockType.h"
#include "crew/CharacterUnlockOrigin.h"
#include "crew/ICrewAnalytics.h"
#include "crew/RobotEvolutions.h"
#include "crew/RobotParameters.h"
#include "crew/RobotService.h"
#include "crew/TalentService.h"
#include "crew/CharacterAssignmentReselection.h"
#include "crew/abilities/Ability.h"
#include "crew/abilities/AbilityAssigneeFilterGroup.h"
#include "crew/abilities/BuffFromOthersStrengthAbility.h"
#include "crew/abilities/BuffHackingFromVaultQualityAbility.h"
#include "crew/abilities/BuffHackingFromVaultQualityTierEfficiencyProvider.h"
#include "crew/abilities/BuffOtherColorsAbility.h"
#include "crew/abilities/BuffOthersStrengthAbility.h"
#include "crew/abilities/BuffOthersWithOwnStrengthAbility.h"
#include "crew/abilities/BuffOthersWithSameColorAbility.h"
#include "crew/abilities/BuffSameColorAbility.h"
#include "crew/abilities/BuffSelfIfSoloAbility.h"
#include "crew/abilities/CharacterFilter.h"
#include "crew/abilities/CheaperMissionsAbility.h"
#include "crew/abilities/EffectiveAbilityParameters.h"
#include "crew/abilities/ExtraColorAbility.h"
#include "crew/abilities/FasterMissionsAbility.h"
#include "crew/abilities/MissionAssignmentFilter.h"
#include "crew/abilities/NoAbility.h"
#include "crew/abilities/ReduceNextMissionCooldownAbility.h"
#include "crew/abilities/RobotFilter.h"
#include "crew/abilities/VaultAssignmentFilter.h"
#include "crew/abilities/VaultTapIncreaseAbility.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/ColorAffinity.h"

namespace Vellgate::Crew {

namespace {

// Every ability kind, its filters and the vault-tier table.
void RegisterAbilityTypes(Engine::TypeRegistry& registry) {
    using namespace Abilities;
    registry.Register<Ability>();
    registry.Register<NoAbility>();
    registry.Register<ExtraColorAbility>();
    registry.Register<BuffSameColorAbility>();
    registry.Register<BuffOthersWithSameColorAbility>();
    registry.Register<BuffOthersStrengthAbility>();
    registry.Register<BuffOthersWithOwnStrengthAbility>();
    registry.Register<BuffFromOthersStrengthAbility>();
    registry.Register<BuffOtherColorsAbility>();
    registry.Register<BuffSelfIfSoloAbility>();
    registry.Register<TierEfficiency>();
    registry.Register<BuffHackingFromVaultQualityTierEfficiencyProvider>();
    registry.Register<BuffHackingFromVaultQualityAbility>();
    registry.Register<MissionMultiplierAbility>();
    registry.Register<CheaperMissionsAbility>();
    registry.Register<FasterMissionsAbility>();
    registry.Register<ReduceNextMissionCooldownAbility>();
    registry.Register<VaultTapIncreaseAbility>();
    registry.Register<AbilityAssignmentFilter>();
    registry.Register<MissionAssignmentFilter>();
    registry.Register<VaultAssignmentFilter>();
    registry.Register<AbilityAssigneeFilterItem>();
    registry.Register<CharacterFilter>();
    registry.Register<RobotFilter>();
    registry.Register<AbilityAssigneeFilterGroup::FilterMode>(
        [](auto& t) { AbilityAssigneeFilterGroup::ReflectFilterMode(t); });
    registry.Register<AbilityAssigneeFilterGroup>();
    registry.Register<EffectiveAbilityParameters>();
}

} // namespace

void RegisterCrewTypes(Engine::TypeRegistry& registry) {
    // CharacterParameters names the economy's reward kinds: the economy's
    // registration registers it.
    registry.Register<CharacterUnlockOrigin>([](auto& t) { ReflectCharacterUnlockOrigin(t); });
    registry.Register<CharacterParameterStore>();
    registry.Register<CharacterSkinUnlockType>([](auto& t) { ReflectCharacterSkinUnlockType(t); });
    registry.Register<CharacterSkinParameters>();
    registry.Register<CharacterEvolutionLevel>();
    registry.Register<CharacterEvolution>();
    registry.Register<CharacterEvolutions>();
    registry.Register<RobotEvolutionLevel>();
    registry.Register<RobotEvolution>();
    registry.Register<RobotEvolutions>();
    RegisterAbilityTypes(registry);
    registry.Register<ICrewAnalytics>([](auto& t) { t.Name("ICrewAnalytics"); });
    registry.Register<BonusEffectService>();
    registry.Register<TalentService>();
    registry.Register<CharacterDataService>();
    registry.Register<RobotParameters>();
    registry.Register<RobotService>();
    registry.Register<CharacterAssignmentReselection>();
}

} // namespace Vellgate::Crew
