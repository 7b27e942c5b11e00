/*
 * Lists, one by one, the crew's types for the type registry: enums, records, abilities,
 * interfaces, services, talents and perks. Control runs straight through RegisterCrewTypes, which
 * hands the ability kinds to a helper part of the way down. Types are registered either by type
 * alone or with a callback that describes them to the builder. The file keeps no state; all
 * results go into the registry passed in.
 */
#include "crew/CrewTypes.h"

#include "crew/AccelerationIncreaseTalent.h"
#include "crew/AirborneScoreMultiplierBonusEffect.h"
#include "crew/AirborneScoreMultiplierTalent.h"
#include "crew/AllPowerupDurationPerk.h"
#include "crew/BonusEffectService.h"
#include "crew/BonusEffectWrapper.h"
#include "crew/CharacterAssignmentReselection.h"
#include "crew/CharacterDataService.h"
#include "crew/CharacterEvolutions.h"
#include "crew/CharacterParameterStore.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/CharacterSkinUnlockType.h"
#include "crew/CharacterUnlockOrigin.h"
#include "crew/CoinBagMultiplierPerk.h"
#include "crew/CoinMultiplierPerTalentPointTalent.h"
#include "crew/CoinUpgradePerk.h"
#include "crew/CoinUpgradeTalent.h"
#include "crew/DoublePowerupTalent.h"
#include "crew/DoubleTokenChanceTalent.h"
#include "crew/DroneRideExtraLifePerk.h"
#include "crew/FreeRevivalPerk.h"
#include "crew/IBonusEffectPowerups.h"
#include "crew/IBonusEffectRun.h"
#include "crew/ICrewAnalytics.h"
#include "crew/ICrewTexts.h"
#include "crew/ISkinAnalytics.h"
#include "crew/ITalentAnalytics.h"
#include "crew/LaneScoreMultiplierBonusEffect.h"
#include "crew/LaneScoreMultiplierPerk.h"
#include "crew/LaneScoreMultiplierTalent.h"
#include "crew/MilestoneVaultUpgradePerk.h"
#include "crew/MissionRewardPerk.h"
#include "crew/Perk.h"
#include "crew/PowerupDurationPerk.h"
#include "crew/PowerupDurationTalent.h"
#include "crew/PowerupScoreMultiplierTalent.h"
#include "crew/PunchScoreIncreaseTalent.h"
#include "crew/QuestRewardPerk.h"
#include "crew/QuestRewardTalent.h"
#include "crew/ReduceStumbleTimeTalent.h"
#include "crew/RobotEvolutions.h"
#include "crew/ScoreMultiplierAdditivePerk.h"
#include "crew/ScoreMultiplierPerTalentPointTalent.h"
#include "crew/ScoreMultiplierPerk.h"
#include "crew/ScoreMultiplierTalent.h"
#include "crew/SeasonPassXpMultiplierPerTalentPointsTalent.h"
#include "crew/SeasonPassXpMultiplierPerk.h"
#include "crew/SeasonPassXpMultiplierTalent.h"
#include "crew/ShieldCoinCollectionTalent.h"
#include "crew/SkinRarityData.h"
#include "crew/SpeedSuitExtraLifePerk.h"
#include "crew/SpeedSuitScoreMultiplierIncreaseTalent.h"
#include "crew/Talent.h"
#include "crew/TalentData.h"
#include "crew/TalentService.h"
#include "crew/VaultRewardPerk.h"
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
#include "hideout/IMissionService.h"

namespace Vellgate::Crew {

namespace {

// Every ability kind, its filters and the vault-tier table.
void RegisterAbilityTypes(Engine::TypeRegistry& registry) {
    using namespace Abilities;
    // The ability names here are found through the using directive above, which is kept inside
    // this function so that they do not spill into the rest of the file.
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
    // No header of this name is included above; the type arrives through another ability header.
    // Check this line when removing an include that looks unused.
    registry.Register<TierEfficiency>();
    registry.Register<BuffHackingFromVaultQualityTierEfficiencyProvider>();
    registry.Register<BuffHackingFromVaultQualityAbility>();
    // Also reaches this file through another header, as do AbilityAssignmentFilter and
    // AbilityAssigneeFilterItem below.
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
    // The function that describes FilterMode belongs to the enclosing class and has its own name,
    // so a lambda passes the builder on to it.
    registry.Register<AbilityAssigneeFilterGroup::FilterMode>(
        [](auto& t) { AbilityAssigneeFilterGroup::ReflectFilterMode(t); });
    registry.Register<AbilityAssigneeFilterGroup>();
    registry.Register<EffectiveAbilityParameters>();
}

} // namespace

// The list is explicit: a new talent or perk needs its include above and a line of its own here,
// since nothing in this function finds classes by itself. The order puts general kinds such as
// Ability, Talent and Perk ahead of the concrete ones, and a new line should keep to that
// grouping.
void RegisterCrewTypes(Engine::TypeRegistry& registry) {
    // CharacterParameters names the economy's reward kinds: the economy's
    // registration registers it.
    registry.Register<CharacterUnlockOrigin>([](auto& t) { ReflectCharacterUnlockOrigin(t); });
    registry.Register<CharacterParameterStore>();
    // An enum cannot have member functions, so it is described by a free function template. The
    // lambda takes auto& so that the builder's type is deduced.
    registry.Register<CharacterSkinUnlockType>([](auto& t) { ReflectCharacterSkinUnlockType(t); });
    registry.Register<CharacterSkinParameters>();
    // The level, the evolution and the set of evolutions are three separate types, and each has
    // its own line; the robots' three follow the same pattern.
    registry.Register<CharacterEvolutionLevel>();
    registry.Register<CharacterEvolution>();
    registry.Register<CharacterEvolutions>();
    registry.Register<RobotEvolutionLevel>();
    registry.Register<RobotEvolution>();
    registry.Register<RobotEvolutions>();
    RegisterAbilityTypes(registry);
    // The interfaces from here to IBonusEffectPowerups are given a name and no fields. The name is
    // a plain string, so renaming the C++ type does not change it; both have to be edited
    // together.
    registry.Register<ICrewAnalytics>([](auto& t) { t.Name("ICrewAnalytics"); });
    registry.Register<ISkinAnalytics>([](auto& t) { t.Name("ISkinAnalytics"); });
    registry.Register<ITalentAnalytics>([](auto& t) { t.Name("ITalentAnalytics"); });
    registry.Register<ICrewTexts>([](auto& t) { t.Name("ICrewTexts"); });
    registry.Register<IBonusEffectRun>([](auto& t) { t.Name("IBonusEffectRun"); });
    registry.Register<IBonusEffectPowerups>([](auto& t) { t.Name("IBonusEffectPowerups"); });
    registry.Register<BonusEffectService>();
    // The conditional kinds read the run through these.
    registry.Register<AirborneScoreMultiplierBonusEffect>();
    // Plain effects such as CoinBagMultiplierBonusEffect, built from just a value and an analytics
    // name, have no line in this function.
    registry.Register<LaneScoreMultiplierBonusEffect>();
    registry.Register<BonusEffectWrapper>();
    // Talent and Perk are the bases that the concrete classes name in their template arguments, as
    // CoinUpgradeTalent and CoinUpgradePerk do.
    registry.Register<Talent>();
    registry.Register<Perk>();
    // The talents run in alphabetical order down to SpeedSuitScoreMultiplierIncreaseTalent, which
    // makes it easy to compare them with the includes.
    registry.Register<AccelerationIncreaseTalent>();
    registry.Register<AirborneScoreMultiplierTalent>();
    registry.Register<CoinMultiplierPerTalentPointTalent>();
    // CoinUpgradePerk below shares this talent's effect and value field name. The two differ in
    // base and ClassId, so one line does not stand in for the other.
    registry.Register<CoinUpgradeTalent>();
    registry.Register<DoublePowerupTalent>();
    registry.Register<DoubleTokenChanceTalent>();
    registry.Register<LaneScoreMultiplierTalent>();
    registry.Register<PowerupDurationTalent>();
    registry.Register<PowerupScoreMultiplierTalent>();
    registry.Register<PunchScoreIncreaseTalent>();
    registry.Register<QuestRewardTalent>();
    registry.Register<ReduceStumbleTimeTalent>();
    // The per-point kind and the plain ScoreMultiplierTalent are distinct classes, and both are
    // listed; the season pass talents come in the same two kinds.
    registry.Register<ScoreMultiplierPerTalentPointTalent>();
    registry.Register<ScoreMultiplierTalent>();
    registry.Register<SeasonPassXpMultiplierPerTalentPointsTalent>();
    registry.Register<SeasonPassXpMultiplierTalent>();
    registry.Register<ShieldCoinCollectionTalent>();
    registry.Register<SpeedSuitScoreMultiplierIncreaseTalent>();
    // The perks start here, again in alphabetical order.
    registry.Register<AllPowerupDurationPerk>();
    registry.Register<CoinBagMultiplierPerk>();
    registry.Register<CoinUpgradePerk>();
    // Its effect holds a whole number of extra hits, where CoinUpgradePerk's holds a float
    // fraction; both are registered in the same way.
    registry.Register<DroneRideExtraLifePerk>();
    registry.Register<FreeRevivalPerk>();
    registry.Register<LaneScoreMultiplierPerk>();
    registry.Register<MilestoneVaultUpgradePerk>();
    registry.Register<MissionRewardPerk>();
    registry.Register<PowerupDurationPerk>();
    registry.Register<QuestRewardPerk>();
    registry.Register<ScoreMultiplierAdditivePerk>();
    registry.Register<ScoreMultiplierPerk>();
    registry.Register<SeasonPassXpMultiplierPerk>();
    registry.Register<SpeedSuitExtraLifePerk>();
    registry.Register<VaultRewardPerk>();
    // TalentTier and SkinRarityCardColors have no include of their own name above, so they too
    // depend on what other headers bring in.
    registry.Register<TalentTier>();
    registry.Register<TalentData>();
    registry.Register<SkinRarityCardColors>();
    registry.Register<SkinRarityData>();
    // Registered as the concrete class; CharactersSkinService asks for the interface,
    // ICharacterDataService, which has no line here.
    registry.Register<CharacterDataService>();
    registry.Register<CharacterAssignmentReselection>();
}

} // namespace Vellgate::Crew
