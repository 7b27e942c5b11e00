/*
 * Hands the economy's types to the type registry in one fixed run of Register calls, together with
 * some hideout, crew and menu types. A type such as EnergyData brings its own static Reflect,
 * which supplies its name, fields and load check; a few others pass a lambda that fills the
 * builder instead. The calls depend on no condition and their results are not looked at, so an
 * exception from one leaves the later types unregistered. Control ends in
 * RegisterEconomyLootTypes, which takes the same registry and adds the second half.
 */
#include "economy/EconomyTypes.h"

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
#include "economy/PlayerCurrencySnapshotAnalyticsData.h"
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
#include "economy/VaultUnlockSlotLootParameters.h"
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

// The level worlds and zones, text keys, icon placements and characters
// the economy's records hold are registered by their own subsystems first.
void RegisterEconomyTypes(Engine::TypeRegistry& r) {
    // EnergyService's Reflect names the constructor's six arguments, in order, and the
    // IEnergyService interface it implements, which is what a container needs to build it.
    // EnergyData, CurrencyData and Wallet among those arguments are registered further down in
    // this function; the clock, the save game and the ad system are not.
    r.Register<EnergyService>();
    // This brings CheckLoaded along, since EnergyData's Reflect attaches it as the load check.
    // EnergyService leans on that check: CatchUp divides the elapsed minutes by _regenerateTime,
    // so a 0 there has to be refused at load. EnergyData also holds CurrencyItem fields and a
    // CurrencyParameters pointer, yet both types are registered further down, so this list does
    // not follow a rule of field types first.
    r.Register<EnergyData>();
    r.Register<PlayerCurrencySnapshotAnalyticsData>();
    r.Register<DailyGoalsObjectiveGroup>();
    r.Register<DailyGoalsObjectiveFactory>();
    // Nothing here searches for types, so a new objective factory needs its include and a line of
    // its own. No flag marks a finished run either: a second call of this function repeats every
    // line and relies on Register to accept a type it already holds.
    r.Register<OpenGameObjectiveFactory>();
    r.Register<CompleteMicroMissionsObjectiveFactory>();
    r.Register<LevelUpRobotObjectiveFactory>();
    r.Register<BuildRobotObjectiveFactory>();
    r.Register<PickupHammerObjectiveFactory>();
    r.Register<RunWithCharacterObjectiveFactory>();
    r.Register<ClaimDailyGiftObjectiveFactory>();
    r.Register<LevelUpCharacterObjectiveFactory>();
    r.Register<OpenVaultObjectiveFactory>();
    r.Register<PassMilestoneInRunObjectiveFactory>();
    r.Register<ProgressInPlayersJourneyObjectiveFactory>();
    r.Register<StartHackingVaultObjectiveFactory>();
    r.Register<StartMissionObjectiveFactory>();
    // The name a type gets is the string its Reflect passes to Name, as
    // EnergyCapacityLootParameters shows, and not the C++ identifier. Renaming the class therefore
    // leaves the registered name alone, while editing that string changes the name the registry is
    // given, even if the class stays as it is.
    r.Register<InfinitePowerupLootParameter>();
    r.Register<SeasonEnergyCapacityLootParameters>();
    r.Register<RoomBlueprintLootParameters>();
    r.Register<UpgradeBlueprintLootParameters>();
    r.Register<RobotBlueprintLootParameters>();
    r.Register<RandomRobotBlueprintLootParameters>();
    r.Register<DailyGoalsReward>();
    // DailyGoalsRewardParameters has no include named after it, so its definition arrives through
    // another header of the list. Several types further down are the same, CoinBagData,
    // ConvertFromItem and StandardPurchase among them; look for such passengers before dropping an
    // include that seems unneeded.
    r.Register<DailyGoalsRewardParameters>();
    r.Register<DailyGoalsParameterStore>();
    r.Register<DailyGoalsService>();
    r.Register<CurrencyLootParameters>();
    r.Register<CoinLootParameters>();
    r.Register<TokenLootParameters>();
    r.Register<TokenPackLootParameter>();
    r.Register<RandomTokenLootParameters>();
    r.Register<LootPackParameter>();
    r.Register<WelcomePackLootParameters>();
    r.Register<VaultLootParameters>();
    // Registering the type does not connect it to the energy service. That takes a call of its
    // static InitializeType, which Reflect exposes as a method under that name, and it has to
    // happen before the first Payout, because Payout asks for the service at once.
    r.Register<EnergyCapacityLootParameters>();
    r.Register<VaultUnlockSlotLootParameters>();
    r.Register<SeasonPassXpLootParameters>();
    r.Register<SeasonPassXpMultiplierLootParameters>();
    r.Register<PremiumSeasonPassLootParameters>();
    r.Register<SeasonOutfitLootParameters>();
    r.Register<OpenPiggyBankLootParameters>();
    r.Register<RobotLootParameters>();
    r.Register<ScoreMultiplierLootParameters>();
    r.Register<ChallengeMedalLootParameters>();
    r.Register<MissionAssignmentLootParameters>();
    // This type and the next are described by free functions, so a lambda carries the call into
    // the builder. Its auto& parameter saves spelling out the builder's type, and TypeBuilder.h
    // must be included for the lambdas that call Name themselves. The lambdas capture nothing, so
    // they stay valid whether the registry runs them at once or keeps them for later.
    r.Register<TokenVariants>([](auto& t) { ReflectTokenVariants(t); });
    r.Register<ConsumableType>([](auto& t) { ReflectConsumableType(t); });
    r.Register<Hideout::Upgrades::TierValueIconData>();

    // Currencies.
    r.Register<CurrencyParameters>();
    // The currency kinds follow CurrencyParameters, which EnergyCurrencyParameters names as its
    // base. Keep a new kind below that line too, so the group reads from the base to the kinds
    // built on it.
    r.Register<CoinParameters>();
    r.Register<KeyParameters>();
    r.Register<CoinBagData>();
    r.Register<CoinBagParameters>();
    r.Register<TokenParameters>();
    r.Register<HammerParameters>();
    r.Register<ResearchTokenParameters>();
    r.Register<SkinTokenParameters>();
    r.Register<BlueprintParameters>();
    r.Register<RobotBlueprintParameters>();
    r.Register<UpgradeBlueprintParameters>();
    r.Register<ScoreBoostBlueprintParameters>();
    r.Register<RoomTokenParameters>();
    r.Register<UpgradeTokenParameters>();
    // Its Reflect adds a name and the base CurrencyParameters but no field. The numbers that rule
    // energy, such as the cost of a run and the maximum, sit in EnergyData instead, so new tuning
    // values for energy belong there and not in the currency kind.
    r.Register<EnergyCurrencyParameters>();
    // Pairs a currency kind with a count. EnergyData has four fields of this type for its prices
    // and payouts, and EnergyService builds one for the price of a run: with a _costPerRun of 1 it
    // is the energy kind with a count of 1. The kind can be null, which is why TryBuyEnergy tests
    // type() before it spends.
    r.Register<CurrencyItem>();
    // The status bar's currency label names its currency.
    r.Register<UI::Menu::StatusLabelCurrency>();
    // A crew record that names the reward kinds (the crew only names them).
    r.Register<Crew::CharacterParameters>();
    // The skins' data names a condition asset and the menu's badges.
    r.Register<Crew::BreadcrumbForCharacter>();
    r.Register<Crew::CharactersSkinData>();
    // The vault room's levels name their milestone loot tables.
    r.Register<Hideout::VaultRoomUpgrade>();
    r.Register<Hideout::VaultRoomData>();
    r.Register<Hideout::ResearchRoomUpgrade>();
    r.Register<Hideout::ResearchReward>();
    r.Register<Hideout::ResearchAssignmentLevel>();
    r.Register<Hideout::ResearchAssignmentData>();
    r.Register<Hideout::ResearchRoomData>();
    // The workshop's names its initial unlocks, its onboarding loot and steps.
    r.Register<Hideout::WorkshopRoomData>();
    // EnergyService gets the energy kind from this type's energyParameters() and not from
    // EnergyData's own _energyCurrencyParameters field. If that returns null, its constructor
    // throws ArgumentNullError, so currency data without an energy kind stops the service from
    // being built.
    r.Register<CurrencyData>();
    r.Register<ConvertFromItem>();
    r.Register<CurrencyConversionItem>();
    r.Register<CurrencyConverter>();

    // Purchases.
    r.Register<IOwnedItem>([](auto& t) { t.Name("IOwnedItem"); });
    // IOwnedItem, just before, gets a name from its lambda and no field, base or constructor, so
    // its registration says only that the type exists. Purchaseable and the purchase types after
    // it pass no lambda and leave the description to the type itself.
    r.Register<Purchaseable>();
    r.Register<StandardPurchase>();
    r.Register<ConsumablePurchase>();
    r.Register<Hideout::Upgrades::UpgradeTier>();
    // Described by a free function like TokenVariants, but one that lives beside its type in
    // Hideout::Upgrades. A value added to the type has to be dealt with in that function, not
    // here.
    r.Register<Hideout::Upgrades::UnlockOrigin>([](auto& t) { Hideout::Upgrades::ReflectUnlockOrigin(t); });
    r.Register<Hideout::Upgrades::UpgradePresentation>();
    r.Register<Hideout::Upgrades::UpgradeParameters>();
    r.Register<Hideout::Upgrades::AbstractUpgradeCollection>();
    // The nine collections from here to SpeedSuitUpgrades are registered one by one, next to
    // AbstractUpgradeCollection. Registering that type does not stand in for them: a tenth
    // collection would need its own call.
    r.Register<Hideout::Upgrades::CoinMagnetUpgrades>();
    r.Register<Hideout::Upgrades::CoinMultiplierUpgrades>();
    r.Register<Hideout::Upgrades::DoubleJumpUpgrades>();
    r.Register<Hideout::Upgrades::DroneRideUpgrades>();
    r.Register<Hideout::Upgrades::PowerGlovesUpgrades>();
    r.Register<Hideout::Upgrades::ScoreBoostUpgrades>();
    r.Register<Hideout::Upgrades::ShieldUpgrades>();
    r.Register<Hideout::Upgrades::SlowFallUpgrades>();
    r.Register<Hideout::Upgrades::SpeedSuitUpgrades>();
    r.Register<Hideout::Upgrades::UpgradeItemData>();
    r.Register<PurchaseData>();
    // EnergyService keeps no balance of its own. It reads the energy amount from the wallet and
    // changes it through Earn, TrySpend and SetCurrencyAmount, so both must be given the same
    // Wallet as the code that shows or spends energy.
    r.Register<Wallet>();
    r.Register<CurrencyKinds>();
    r.Register<PurchaseHandler>();

    // Unlocks and areas.
    r.Register<IUnlock>([](auto& t) { t.Name("IUnlock"); });
    // As with IOwnedItem, the interface before this line has only a name, while UnlockAsset and
    // the types after it describe themselves.
    r.Register<UnlockAsset>();
    r.Register<UnlockAssetNewState>();
    r.Register<UnlockService>();
    r.Register<CascadingUnlocks>();
    r.Register<AreaData>();
    r.Register<AreaStore>();

    // The rest: loot, missions, weights, rich text, conditions.
    RegisterEconomyLootTypes(r);
}

} // namespace Vellgate::Economy
