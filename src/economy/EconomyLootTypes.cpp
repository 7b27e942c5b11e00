/*
 * Enters the reward, loot table, unlock, mission, weight, currency text and condition types into
 * the type registry it is handed. A call without an argument leaves the description to the type,
 * as with DoubleJumpUnlockLootParameters and its static Reflect, while a call with a lambda
 * describes the type on the spot. Bases that are named in the code come before the types that name
 * them, and a new type should keep to that order. The function holds no state of its own and its
 * whole effect is on the registry.
 */
#include "crew/CharacterEvolutions.h"
#include "crew/CharacterParameters.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/CharactersSkinData.h"
#include "crew/abilities/EffectiveAbilityParameters.h"
#include "economy/AreaData.h"
#include "economy/AreaStore.h"
#include "economy/BlueprintParameters.h"
#include "economy/BudgetedLootTable.h"
#include "economy/BuildRobotObjectiveFactory.h"
#include "economy/CascadingUnlocks.h"
#include "economy/ChallengeMedalLootParameters.h"
#include "economy/ClaimDailyGiftObjectiveFactory.h"
#include "economy/CoinBagParameters.h"
#include "economy/CoinLootParameters.h"
#include "economy/CoinMagnetUnlockLootParameters.h"
#include "economy/CoinMissionParameterGroup.h"
#include "economy/CoinMultiplierUnlockLootParameters.h"
#include "economy/CoinParameters.h"
#include "economy/CompleteMicroMissionsObjectiveFactory.h"
#include "economy/ConsumablePurchase.h"
#include "economy/CurrencyConverter.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyFormatter.h"
#include "economy/CurrencyKinds.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "economy/DailyGoalsObjectiveGroup.h"
#include "economy/DailyGoalsParameterStore.h"
#include "economy/DailyGoalsReward.h"
#include "economy/DailyGoalsService.h"
#include "economy/DoubleJumpUnlockLootParameters.h"
#include "economy/DroneRideUnlockLootParameters.h"
#include "economy/EconomyTypes.h"
#include "economy/EnergyCapacityLootParameters.h"
#include "economy/EnergyCurrencyParameters.h"
#include "economy/EnergyData.h"
#include "economy/EnergyService.h"
#include "economy/FixedAmountLootTable.h"
#include "economy/GoToMissionParameterGroup.h"
#include "economy/HammerParameters.h"
#include "economy/HideoutUnlockLootParameters.h"
#include "economy/HighscoreLoot.h"
#include "economy/InRunCurrencyLootParameters.h"
#include "economy/InRunLootParameters.h"
#include "economy/InfinitePowerupLootParameter.h"
#include "economy/JumpMissionParameterGroup.h"
#include "economy/KeyParameters.h"
#include "economy/LaneSwitchMissionParameterGroup.h"
#include "economy/LevelUpCharacterObjectiveFactory.h"
#include "economy/LevelUpRobotObjectiveFactory.h"
#include "economy/Loot.h"
#include "economy/LootPackParameter.h"
#include "economy/LootParameterLookup.h"
#include "economy/LootParameters.h"
#include "economy/MicroMissionParameters.h"
#include "economy/MicroMissionUnlockLootParameters.h"
#include "economy/MissionAssignmentLootParameters.h"
#include "economy/MissionRoomUnlockLootParameters.h"
#include "economy/ObstacleMissionParameterGroup.h"
#include "economy/OpenGameObjectiveFactory.h"
#include "economy/OpenPiggyBankLootParameters.h"
#include "economy/OpenVaultObjectiveFactory.h"
#include "economy/PassMilestoneInRunObjectiveFactory.h"
#include "economy/PickupHammerObjectiveFactory.h"
#include "economy/PowerGlovesUnlockLootParameters.h"
#include "economy/PowerupMissionParameterGroup.h"
#include "economy/PowerupUnlockLootParameters.h"
#include "economy/PremiumSeasonPassLootParameters.h"
#include "economy/ProgressInPlayersJourneyObjectiveFactory.h"
#include "economy/PurchaseData.h"
#include "economy/PurchaseHandler.h"
#include "economy/RandomRobotBlueprintLootParameters.h"
#include "economy/RandomTokenLootParameters.h"
#include "economy/ResearchRoomUnlockLootParameters.h"
#include "economy/ResearchTokenParameters.h"
#include "economy/RobotBlueprintLootParameters.h"
#include "economy/RobotBlueprintParameters.h"
#include "economy/RobotLootParameters.h"
#include "economy/RobotRoomUnlockLootParameters.h"
#include "economy/RollMissionParameterGroup.h"
#include "economy/RoomBlueprintLootParameters.h"
#include "economy/RoomTokenParameters.h"
#include "economy/RoomUnlockLootParameters.h"
#include "economy/RunMissionParameterGroup.h"
#include "economy/RunWithCharacterObjectiveFactory.h"
#include "economy/ScoreBoostBlueprintParameters.h"
#include "economy/ScoreBoostUnlockLootParameters.h"
#include "economy/ScoreMultiplierLootParameters.h"
#include "economy/SeasonEnergyCapacityLootParameters.h"
#include "economy/SeasonOutfitLootParameters.h"
#include "economy/SeasonPassXpLootParameters.h"
#include "economy/SeasonPassXpMultiplierLootParameters.h"
#include "economy/ShieldPowerupUnlockLootParameters.h"
#include "economy/SkinTokenParameters.h"
#include "economy/SkinUnlockLootParameters.h"
#include "economy/SlowFallUnlockLootParameters.h"
#include "economy/SpeedSuitUnlockLootParameters.h"
#include "economy/StartHackingVaultObjectiveFactory.h"
#include "economy/StartMissionObjectiveFactory.h"
#include "economy/StumbleMissionParameterGroup.h"
#include "economy/TokenLootParameters.h"
#include "economy/TokenPackLootParameter.h"
#include "economy/TokenParameters.h"
#include "economy/UnlockAssetLootParameters.h"
#include "economy/UnlockAssetNewState.h"
#include "economy/UnlockCharacterLootParameters.h"
#include "economy/UnlockService.h"
#include "economy/UnlockableLootParameters.h"
#include "economy/UpgradeBlueprintLootParameters.h"
#include "economy/UpgradeBlueprintParameters.h"
#include "economy/UpgradeTokenParameters.h"
#include "economy/ValueConversions.h"
#include "economy/VaultLootParameters.h"
#include "economy/VaultRoomUnlockLootParameters.h"
#include "economy/Wallet.h"
#include "economy/WeightAdjustmentService.h"
#include "economy/WelcomePackLootParameters.h"
#include "economy/WorkshopUnlockLootParameters.h"
#include "economy/WorldAndZoneUnlockParameters.h"
#include "economy/conditions/AllCondition.h"
#include "economy/conditions/AnyCondition.h"
#include "economy/conditions/BonusXpWeekendActiveCondition.h"
#include "economy/conditions/BonusXpWeekendTaggedCondition.h"
#include "economy/conditions/CanAffordCondition.h"
#include "economy/conditions/CharacterHasPurchasableSkinCondition.h"
#include "economy/conditions/CharacterLevelGreaterThanCondition.h"
#include "economy/conditions/CharacterUnlockedAndSeenCondition.h"
#include "economy/conditions/ClaimableFreeFlashDealCondition.h"
#include "economy/conditions/ClaimableFreeProgressionPackCondition.h"
#include "economy/conditions/ConditionDataAsset.h"
#include "economy/conditions/ConditionWatcher.h"
#include "economy/conditions/CurrentlyActivePopupCondition.h"
#include "economy/conditions/DroneDeliveryNewHammersCondition.h"
#include "economy/conditions/DroneDeliveryUnlockSeenCondition.h"
#include "economy/conditions/DroneDeliveryUnlockedCondition.h"
#include "economy/conditions/EventHubAttemptsRefreshedCondition.h"
#include "economy/conditions/EventHubClaimableRewardsCondition.h"
#include "economy/conditions/EventHubNewEventCondition.h"
#include "economy/conditions/FalseCondition.h"
#include "economy/conditions/FaultReportingCondition.h"
#include "economy/conditions/FirstDailyGiftClaimableCondition.h"
#include "economy/conditions/ICondition.h"
#include "economy/conditions/IConditionWatcher.h"
#include "economy/conditions/IfElseCondition.h"
#include "economy/conditions/NewPiggyBankNotSeenCondition.h"
#include "economy/conditions/NewTalentAvailableCondition.h"
#include "economy/conditions/NotCondition.h"
#include "economy/conditions/OnboardingCompletedCondition.h"
#include "economy/conditions/PiggyBankCanOpenNotSeenCondition.h"
#include "economy/conditions/PiggyBankFullNotSeenCondition.h"
#include "economy/conditions/PiggyBankInfoPopupNotSeenCondition.h"
#include "economy/conditions/ScriptableCondition.h"
#include "economy/conditions/SeasonActiveCondition.h"
#include "economy/conditions/SeasonPassClaimableRewardsNotSeenCondition.h"
#include "economy/conditions/SeasonPassHasGoldPassCondition.h"
#include "economy/conditions/TodayDailyGiftClaimableCondition.h"
#include "economy/conditions/TotalRunsGreaterThanCondition.h"
#include "economy/conditions/TrueCondition.h"
#include "economy/conditions/TutorialCompletedCondition.h"
#include "economy/conditions/UnlockedCondition.h"
#include "economy/records/CurrencyItem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "hideout/ColorAffinity.h"
#include "hideout/ResearchRoomData.h"
#include "hideout/VaultRoomData.h"
#include "hideout/WorkshopRoomData.h"
#include "hideout/upgrades/TierValueIconData.h"
#include "hideout/upgrades/UpgradeItemData.h"
#include "onboarding/AbstractCelebrationFlowBase.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/StatusLabelAnimator.h"
#include "ui/menu/StatusLabelCurrency.h"

namespace Vellgate::Economy {

// The second half of RegisterEconomyTypes, which calls it last (one unit
// holding both took the most time and memory of any in a sanitizer build).
void RegisterEconomyLootTypes(Engine::TypeRegistry& r) {
    // Loot.
    r.Register<LootLocalization>();
    // Stands ahead of HighscoreLoot and InRunLootParameters, which both name it as their reflected
    // base further down.
    r.Register<LootParameters>();
    r.Register<Loot>();
    r.Register<LootParameterLookup>();
    // An interface gets a name and nothing else: no base and no field. The lambda captures
    // nothing, so it stays valid even if it is run after this function has returned.
    r.Register<IConditionalLoot>([](auto& t) { t.Name("IConditionalLoot"); });
    r.Register<IValueConversion>([](auto& t) { t.Name("IValueConversion"); });
    // Conversion is nested in ValueConversions but still takes a call of its own, placed ahead of
    // the class that encloses it.
    r.Register<ValueConversions::Conversion>();
    r.Register<ValueConversions>();
    // Each of the two loot tables takes two calls, the entry type first and then the table. A
    // further table kind with its own entry type needs both lines, because a call names just one
    // type.
    r.Register<BudgetedLootTableEntry>();
    r.Register<BudgetedLootTable>();
    r.Register<FixedAmountLootTableEntry>();
    r.Register<FixedAmountLootTable>();
    // From here on, what a reward unlocks is told apart by class and not by a field of one shared
    // class, so a new kind of unlock means a new class, its include and its own call. A forgotten
    // call still compiles, as does the same call written twice, so check the list by eye after a
    // change.
    r.Register<UnlockableLootParameters>();
    r.Register<UnlockAssetLootParameters>();
    r.Register<RoomUnlockLootParameters>();
    r.Register<HideoutUnlockLootParameters>();
    r.Register<MissionRoomUnlockLootParameters>();
    r.Register<ResearchRoomUnlockLootParameters>();
    r.Register<RobotRoomUnlockLootParameters>();
    r.Register<VaultRoomUnlockLootParameters>();
    r.Register<WorkshopUnlockLootParameters>();
    r.Register<WorldAndZoneUnlockParameters>();
    // Described here and not in the class. The parameter is auto, which makes the builder's type
    // dependent, so the member templates Base and Implements need the word template in front;
    // without it the compiler would read the angle bracket as a less-than sign. The in-run rewards
    // at the end spell out the builder's type and can do without it.
    r.Register<HighscoreLoot>([](auto& t) {
        // The name strings are separate from the C++ identifiers. Renaming _flow in the class
        // breaks the member pointer at compile time, but nothing ties the text "_flow" to it, so
        // the reflected name changes only if the string is edited as well. Taking the pointer also
        // means the member has to be accessible from this function.
        t.Name("HighscoreLoot")
            .template Base<LootParameters>()
            .template Implements<Onboarding::ICelebrateable>()
            .Field("_flow", &HighscoreLoot::_flow);
    });
    r.Register<UnlockCharacterLootParameters>();
    r.Register<SkinUnlockLootParameters>();
    // The common reflected base of the powerup unlocks. The C++ parent of a kind such as
    // DoubleJumpUnlockLootParameters is an instance of the template PowerupUnlockLootParameters,
    // one for each powerup class, and those instances are not registered here: the kind names this
    // base directly. It therefore comes before the kinds that follow.
    r.Register<PowerupUnlockLootParametersBase>();
    r.Register<CoinMagnetUnlockLootParameters>();
    r.Register<CoinMultiplierUnlockLootParameters>();
    // This kind and the next describe themselves with a name and the base above. They add no
    // fields, so what tells them apart in reflection is the name, and two kinds must not share
    // one.
    r.Register<DoubleJumpUnlockLootParameters>();
    r.Register<DroneRideUnlockLootParameters>();
    r.Register<PowerGlovesUnlockLootParameters>();
    r.Register<ScoreBoostUnlockLootParameters>();
    r.Register<ShieldPowerupUnlockLootParameters>();
    r.Register<SlowFallUnlockLootParameters>();
    r.Register<SpeedSuitUnlockLootParameters>();
    r.Register<MicroMissionUnlockLootParameters>();
    // The mission set and its kinds' groups.
    r.Register<MissionParameterGroup>([](auto& t) { t.Name("MissionParameterGroup"); });
    // From here to the stumble missions each kind takes a pair of calls, the parameters of a
    // mission and then the group. The nine kinds make eighteen calls, with one more for the enum
    // that belongs to the obstacle kind. A tenth kind would add its own pair.
    r.Register<CoinMissionParameters>();
    r.Register<CoinMissionParameterGroup>();
    r.Register<PowerupMissionParameters>();
    r.Register<PowerupMissionParameterGroup>();
    r.Register<JumpMissionParameters>();
    r.Register<JumpMissionParameterGroup>();
    r.Register<LaneSwitchMissionParameters>();
    r.Register<LaneSwitchMissionParameterGroup>();
    r.Register<GoToMissionParameters>();
    r.Register<GoToMissionParameterGroup>();
    r.Register<RollMissionParameters>();
    r.Register<RollMissionParameterGroup>();
    r.Register<RunMissionParameters>();
    r.Register<RunMissionParameterGroup>();
    // An enum cannot have a static Reflect member, so a free function template describes it and
    // the lambda passes the builder on. The values are listed by hand there: a third enumerator
    // would compile without being listed but would have no reflected name, so it needs its own
    // Value line. Since the value is stored by name, changing the text "Under" or "Over" would no
    // longer match data already written.
    r.Register<DirectionAroundObstacle>([](auto& t) { ReflectDirectionAroundObstacle(t); });
    r.Register<ObstacleMissionParameters>();
    r.Register<ObstacleMissionParameterGroup>();
    r.Register<StumbleMissionParameters>();
    r.Register<StumbleMissionParameterGroup>();
    // Comes after the groups of all nine kinds, so those types are already entered when this one
    // is.
    r.Register<MicroMissionParameters>();

    // Weight adjustment.
    r.Register<WeightAdjustmentService>();

    // Inline currency amounts in rich text.
    r.Register<CurrencyFormatter>();

    // Conditions: trees of them sit in designer data behind a field typed
    // ICondition, each node naming its class.
    r.Register<Conditions::ICondition>([](auto& t) { t.Name("ICondition"); });
    // The call for ICondition gives only the interface's name and lists no implementers, so each
    // class that a node may name needs its own call. A new condition takes an include, a
    // description and a line in this list.
    r.Register<Conditions::FaultReportingCondition>();
    r.Register<Conditions::TrueCondition>();
    r.Register<Conditions::FalseCondition>();
    // One call covers a class however often and however deep it appears, because the shape of a
    // tree is in the data. A tree with an AllCondition over two NotCondition nodes, each over a
    // TrueCondition, has five nodes but needs only three of these calls.
    r.Register<Conditions::AllCondition>();
    r.Register<Conditions::AnyCondition>();
    r.Register<Conditions::NotCondition>();
    r.Register<Conditions::IfElseCondition>();
    r.Register<Conditions::ConditionDataAsset>();
    r.Register<Conditions::ScriptableCondition>();
    // The calls name classes and pass no condition object or service, so the conditions that ask
    // about game state are entered in the same way as the constant ones and their order among
    // themselves carries no meaning in this function.
    r.Register<Conditions::OnboardingCompletedCondition>();
    r.Register<Conditions::UnlockedCondition>();
    r.Register<Conditions::CanAffordCondition>();
    r.Register<Conditions::TotalRunsGreaterThanCondition>();
    r.Register<Conditions::CharacterLevelGreaterThanCondition>();
    r.Register<Conditions::TutorialCompletedCondition>();
    r.Register<Conditions::CharacterUnlockedAndSeenCondition>();
    r.Register<Conditions::CharacterHasPurchasableSkinCondition>();
    r.Register<Conditions::SeasonActiveCondition>();
    r.Register<Conditions::BonusXpWeekendActiveCondition>();
    r.Register<Conditions::BonusXpWeekendTaggedCondition>();
    r.Register<Conditions::EventHubAttemptsRefreshedCondition>();
    r.Register<Conditions::EventHubClaimableRewardsCondition>();
    r.Register<Conditions::EventHubNewEventCondition>();
    r.Register<Conditions::ClaimableFreeFlashDealCondition>();
    r.Register<Conditions::ClaimableFreeProgressionPackCondition>();
    r.Register<Conditions::NewPiggyBankNotSeenCondition>();
    r.Register<Conditions::PiggyBankCanOpenNotSeenCondition>();
    r.Register<Conditions::PiggyBankFullNotSeenCondition>();
    r.Register<Conditions::PiggyBankInfoPopupNotSeenCondition>();
    r.Register<Conditions::FirstDailyGiftClaimableCondition>();
    r.Register<Conditions::TodayDailyGiftClaimableCondition>();
    r.Register<Conditions::CurrentlyActivePopupCondition>();
    r.Register<Conditions::NewTalentAvailableCondition>();
    r.Register<Conditions::SeasonPassHasGoldPassCondition>();
    r.Register<Conditions::SeasonPassClaimableRewardsNotSeenCondition>();
    r.Register<Conditions::DroneDeliveryNewHammersCondition>();
    r.Register<Conditions::DroneDeliveryUnlockSeenCondition>();
    r.Register<Conditions::DroneDeliveryUnlockedCondition>();
    // Name only, like ICondition. The lambda says nothing of who implements the interface, so
    // ConditionWatcher gets its own call next.
    r.Register<Conditions::IConditionWatcher>([](auto& t) { t.Name("IConditionWatcher"); });
    r.Register<Conditions::ConditionWatcher>();
    // The reward kinds shown on the track (a milestone's reward).
    r.Register<InRunLootParameters>([](Engine::TypeBuilder<InRunLootParameters>& t) {
        // The builder's type is written out here, so Base needs no template keyword.
        // _inRunTemplate is described on this class alone, and a reward kind built on it names
        // this class as its base instead of listing the field again.
        t.Name("InRunLootParameters")
            .Base<LootParameters>()
            .Field("_inRunTemplate", &InRunLootParameters::_inRunTemplate);
    });
    // Completes a chain of three: InRunCurrencyLootParameters names InRunLootParameters, which
    // names LootParameters. Only _currencyType is listed, as _inRunTemplate belongs to the
    // description above. Naming LootParameters directly would compile but would cut the in-run
    // step, and its field, out of the reflected chain.
    r.Register<InRunCurrencyLootParameters>([](Engine::TypeBuilder<InRunCurrencyLootParameters>& t) {
        t.Name("InRunCurrencyLootParameters")
            .Base<InRunLootParameters>()
            .Field("_currencyType", &InRunCurrencyLootParameters::_currencyType);
    });
}

} // namespace Vellgate::Economy
