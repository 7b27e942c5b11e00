/*
 * Lists the celebration classes twice, once for the type registry, which describes their fields,
 * and once for the component factory, which creates them by type. The first list is the wider one:
 * it also holds value types, an enum and some flow classes that the second leaves out. A class
 * that content places on a scene object needs a line in both. Apart from the enum, whose
 * description is written inline, the types are registered without arguments and so bring their own
 * description.
 */
#include "onboarding/celebrations/CelebrationTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/VaultAnimationController.h"
#include "onboarding/celebrations/BlueprintCelebrationFlow.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "onboarding/celebrations/CelebrationRarityColorSet.h"
#include "onboarding/celebrations/CelebrationShowEffect.h"
#include "onboarding/celebrations/ChallengeMedalCelebrationFlow.h"
#include "onboarding/celebrations/CurrencyCelebrationFlow.h"
#include "onboarding/celebrations/FirstRunCelebrationFlow.h"
#include "onboarding/celebrations/GeneralCelebrationFlow.h"
#include "onboarding/celebrations/HighscoreCelebrationFlow.h"
#include "onboarding/celebrations/InAppCelebrationFlow.h"
#include "onboarding/celebrations/MissionCelebrationFlow.h"
#include "onboarding/celebrations/NewItemCelebrationFlow.h"
#include "onboarding/celebrations/PackCelebrationFlow.h"
#include "onboarding/celebrations/PackageCelebrationFlow.h"
#include "onboarding/celebrations/PiggyBankCelebrationAnimation.h"
#include "onboarding/celebrations/PiggyBankCelebrationAnimationEvents.h"
#include "onboarding/celebrations/PiggyBankOpeningCelebrationFlow.h"
#include "onboarding/celebrations/PlayersJourneyUnlockCelebrationFlow.h"
#include "onboarding/celebrations/ResearchTokenCelebrationFlow.h"
#include "onboarding/celebrations/RevealCelebrationFlowBase.h"
#include "onboarding/celebrations/SkinCelebrationFlow.h"
#include "onboarding/celebrations/SkinRewardLayout.h"
#include "onboarding/celebrations/TokenCelebrationFlow.h"
#include "onboarding/celebrations/VaultCelebrationFlow.h"
#include "onboarding/celebrations/WelcomePackCelebrationFlow.h"
#include "ui/presentation/celebration/AdRewardBox.h"
#include "ui/presentation/celebration/CelebrationContentAmount.h"
#include "ui/presentation/celebration/CelebrationContentModule.h"
#include "ui/presentation/celebration/LevelRewardState.h"
#include "ui/presentation/celebration/LevelUpRewardBox.h"
#include "ui/presentation/celebration/LevelUpRewardContainer.h"
#include "ui/presentation/celebration/OnScreenRewardCelebration.h"
#include "ui/presentation/celebration/RewardBox.h"

namespace Vellgate::Onboarding {

// Adding a flow takes its include above, a line here and, if it is to be placed as a component, a
// line in RegisterCelebrationComponents. CurrencyCelebrationFlow, for example, appears in both
// lists.
void RegisterCelebrationTypes(Engine::TypeRegistry& registry) {
    registry.Register<UI::Presentation::CelebrationContentAmount>();
    registry.Register<UI::Presentation::RewardBox>();
    registry.Register<UI::Presentation::CelebrationContentModule>();
    registry.Register<UI::Presentation::OnScreenRewardCelebration>();
    // Goes in ahead of ChallengeMedalCelebrationFlow, whose Reflect names it through Base.
    registry.Register<GeneralCelebrationFlow>();
    registry.Register<ChallengeMedalCelebrationFlow>();
    registry.Register<HighscoreCelebrationFlow>();
    registry.Register<CelebrationShowEffect>();
    registry.Register<CelebrationPopup>();
    registry.Register<CurrencyCelebrationFlow>();
    registry.Register<FirstRunCelebrationFlow>();
    registry.Register<WelcomePackCelebrationFlow>();
    // Described here but absent from the factory list, unlike the token and blueprint packs that
    // follow.
    registry.Register<PackCelebrationFlow>();
    registry.Register<TokenPackCelebrationFlow>();
    registry.Register<BlueprintPackCelebrationFlow>();
    registry.Register<TokenCelebrationFlow>();
    // Belongs to the Hideout namespace, yet is registered here, in both lists, next to the
    // celebration types.
    registry.Register<Hideout::VaultAnimationController>();
    registry.Register<UI::Presentation::AdRewardBox>();
    registry.Register<VaultCelebrationFlow>();
    registry.Register<PiggyBankCelebrationAnimationEvents>();
    registry.Register<PiggyBankCelebrationAnimation>();
    registry.Register<PiggyBankOpeningCelebrationFlow>();
    registry.Register<BlueprintCelebrationFlow>();
    registry.Register<RobotBlueprintCelebrationFlow>();
    registry.Register<ResearchTokenCelebrationFlow>();
    registry.Register<InAppCelebrationFlow>();
    // This set and the settings row below are values without a Behaviour base, so they are only
    // described, never created as components. The row's colorSet field has the type of the set
    // registered just before it.
    registry.Register<CelebrationRarityColorSet>();
    registry.Register<SkinRarityCelebrationSettings>();
    registry.Register<SkinRewardLayout>();
    registry.Register<SkinCelebrationFlow>();
    // Another entry that only this list has; MissionCelebrationFlow itself is in both.
    registry.Register<MissionCelebrationLootElement>();
    registry.Register<MissionCelebrationFlow>();
    // This class and PackageCelebrationFlow are described but not given to the factory; the keys,
    // energy, multiplier and bonus flows after them are in both lists.
    registry.Register<RevealCelebrationFlowBase>();
    registry.Register<PackageCelebrationFlow>();
    registry.Register<KeysPackageCelebrationFlow>();
    registry.Register<EnergyCapacityCelebrationFlow>();
    registry.Register<XpMultiplierCelebrationFlow>();
    registry.Register<BonusXpCelebrationFlow>();
    registry.Register<NewItemCelebrationFlow>();
    registry.Register<NewItemBlueprintCelebrationFlow>();
    registry.Register<PlayersJourneyUnlockCelebrationFlow>();
    registry.Register<DailySurpriseCharacterCelebrationFlow>();
    // An enum cannot have a static Reflect member as the classes do, so its description is passed
    // in as a lambda.
    registry.Register<UI::Presentation::LevelRewardState>(
        [](Engine::TypeBuilder<UI::Presentation::LevelRewardState>& t) {
            using S = UI::Presentation::LevelRewardState;
            // Each Value line ties a name to an enumerator, so reordering the enum leaves the
            // names right, while a new enumerator has no name here until it gets its own line. The
            // type name is written with its namespaces, unlike the bare class names used by the
            // celebration flows.
            t.Name("Vellgate::UI::Presentation::LevelRewardState")
                .Value("Done", S::Done)
                .Value("Locked", S::Locked)
                .Value("Unlocked", S::Unlocked)
                .Value("None", S::None);
        });
    registry.Register<UI::Presentation::LevelUpRewardBox>();
    registry.Register<UI::Presentation::LevelUpRewardContainer>();
}

// Holds 38 of the 45 types above. The seven left out are PackCelebrationFlow,
// CelebrationRarityColorSet, SkinRarityCelebrationSettings, MissionCelebrationLootElement,
// RevealCelebrationFlowBase, PackageCelebrationFlow and the enum LevelRewardState. When a type is
// removed, both lists have to be checked.
void RegisterCelebrationComponents(Engine::ComponentFactory& components) {
    components.Register<UI::Presentation::CelebrationContentAmount>();
    components.Register<UI::Presentation::RewardBox>();
    components.Register<UI::Presentation::CelebrationContentModule>();
    components.Register<UI::Presentation::OnScreenRewardCelebration>();
    components.Register<GeneralCelebrationFlow>();
    components.Register<ChallengeMedalCelebrationFlow>();
    components.Register<HighscoreCelebrationFlow>();
    components.Register<CelebrationShowEffect>();
    components.Register<CelebrationPopup>();
    components.Register<CurrencyCelebrationFlow>();
    components.Register<FirstRunCelebrationFlow>();
    components.Register<WelcomePackCelebrationFlow>();
    // PackCelebrationFlow has no line before this one, so content uses one of the two concrete
    // packs.
    components.Register<TokenPackCelebrationFlow>();
    components.Register<BlueprintPackCelebrationFlow>();
    components.Register<TokenCelebrationFlow>();
    components.Register<Hideout::VaultAnimationController>();
    components.Register<UI::Presentation::AdRewardBox>();
    components.Register<VaultCelebrationFlow>();
    components.Register<PiggyBankCelebrationAnimationEvents>();
    components.Register<PiggyBankCelebrationAnimation>();
    components.Register<PiggyBankOpeningCelebrationFlow>();
    components.Register<BlueprintCelebrationFlow>();
    components.Register<RobotBlueprintCelebrationFlow>();
    components.Register<ResearchTokenCelebrationFlow>();
    components.Register<InAppCelebrationFlow>();
    // The rarity colour types have no line here: they live inside other objects as plain values.
    components.Register<SkinRewardLayout>();
    components.Register<SkinCelebrationFlow>();
    components.Register<MissionCelebrationFlow>();
    components.Register<KeysPackageCelebrationFlow>();
    components.Register<EnergyCapacityCelebrationFlow>();
    components.Register<XpMultiplierCelebrationFlow>();
    components.Register<BonusXpCelebrationFlow>();
    components.Register<NewItemCelebrationFlow>();
    components.Register<NewItemBlueprintCelebrationFlow>();
    components.Register<PlayersJourneyUnlockCelebrationFlow>();
    components.Register<DailySurpriseCharacterCelebrationFlow>();
    // LevelRewardState stays out, since an enum value cannot be attached to a scene object.
    components.Register<UI::Presentation::LevelUpRewardBox>();
    components.Register<UI::Presentation::LevelUpRewardContainer>();
}

} // namespace Vellgate::Onboarding
