/*
 * Gathers the registration calls of the game's subsystems into two entry points, so that content
 * and save files can refer to types by way of the registry. The first fills the type registry
 * alone; the second runs the first and then hands the component factory to each subsystem that has
 * components to place. No state is kept here: what is registered lives in the two objects the
 * caller passes in. A subsystem with both types and components therefore appears twice, once in
 * each function, and a new one has to be added to both.
 */
#include "app/root/GameTypes.h"

#include "analytics/AnalyticsTypes.h"
#include "app/AppTypes.h"
#include "core/CoreTypes.h"
#include "crew/CrewTypes.h"
#include "crew/robots/RobotsTypes.h"
#include "debug/DebugTypes.h"
#include "economy/EconomyTypes.h"
#include "hideout/HideoutTypes.h"
#include "hideout/missions/MissionsTypes.h"
#include "hideout/presentation/HideoutPresentationTypes.h"
#include "hideout/vaults/VaultsTypes.h"
#include "interactables/InteractablesTypes.h"
#include "level/LevelTypes.h"
#include "liveops/LiveOpsTypes.h"
#include "liveops/progressionviews/ProgressionViewsTypes.h"
#include "liveops/services/LiveOpsServicesTypes.h"
#include "liveops/views/LiveOpsViewsTypes.h"
#include "liveops/views/dailies/DailiesViewsTypes.h"
#include "localization/LocalizationTypes.h"
#include "onboarding/OnboardingTypes.h"
#include "onboarding/celebrations/CelebrationTypes.h"
#include "online/OnlineTypes.h"
#include "online/services/OnlineServicesTypes.h"
#include "persistence/PersistenceTypes.h"
#include "persistence/save/SaveTypes.h"
#include "rendering/RenderingTypes.h"
#include "run/RunContentTypes.h"
#include "run/RunTypes.h"
#include "shop/ShopTypes.h"
#include "shop/services/ShopServicesTypes.h"
#include "shop/views/ShopViewsTypes.h"
#include "ui/UITypes.h"
#include "ui/menu/breadcrumbs/BreadcrumbTypes.h"
#include "ui/menu/challenges/ChallengesMenuTypes.h"
#include "ui/menu/crew/CrewPageTypes.h"
#include "ui/menu/hideout/introduction/HideoutIntroductionTypes.h"
#include "ui/menu/missions/MissionsMenuTypes.h"
#include "ui/menu/research/ResearchMenuTypes.h"
#include "ui/menu/robots/RobotsMenuTypes.h"
#include "ui/menu/vaults/VaultsMenuTypes.h"
#include "ui/menu/workshop/WorkshopMenuTypes.h"
#include "ui/presentation/assignees/AssigneeTypes.h"
#include "ui/run/challenges/ChallengeHudTypes.h"

namespace Vellgate::App::Root {

// Each subsystem registers its own types, beside its classes; the order
// here is the layer order, lowest first.
void RegisterServiceTypes(Engine::TypeRegistry& registry) {
    // Every call in this function takes just the registry, so it can run where no component
    // factory exists, for instance in a tool that only reads records.
    Core::RegisterCoreTypes(registry);
    Persistence::RegisterPersistenceTypes(registry);
    Interactables::RegisterInteractablesTypes(registry);
    Level::RegisterLevelTypes(registry);
    Crew::RegisterCrewTypes(registry);
    Hideout::RegisterHideoutTypes(registry);
    UI::RegisterUITypes(registry);
    Analytics::RegisterAnalyticsTypes(registry);
    LiveOps::RegisterLiveOpsTypes(registry);
    Online::RegisterOnlineTypes(registry);
    // The save records have an entry point of their own, apart from the general persistence types
    // registered near the top.
    Persistence::Save::SaveTypes::Register(registry);
    Localization::RegisterLocalizationTypes(registry);
    Onboarding::RegisterOnboardingTypes(registry);
    Shop::RegisterShopTypes(registry);
    Economy::RegisterEconomyTypes(registry);
    // A nested group has its own entry point beside its parent's: Crew is registered above and
    // Crew::Robots here, so a new nested group needs its own line.
    Crew::Robots::RegisterRobotsTypes(registry);
    Hideout::Missions::RegisterMissionsTypes(registry);
    Hideout::Vaults::RegisterVaultsTypes(registry);
    Hideout::Presentation::RegisterHideoutPresentationTypes(registry);
    // The namespace does not always follow the header's folder: this call and the online services'
    // sit in the parent namespace, while the shop's services have one of their own.
    LiveOps::RegisterLiveOpsServicesTypes(registry);
    Shop::Services::RegisterShopServicesTypes(registry);
    Shop::Views::RegisterShopViewsTypes(registry);
    Online::RegisterOnlineServicesTypes(registry);
    Rendering::RegisterRenderingTypes(registry);
    Run::RegisterRunTypes(registry);
    Debug::RegisterDebugTypes(registry);
    Onboarding::RegisterCelebrationTypes(registry);
    UI::Presentation::RegisterAssigneeTypes(registry);
    UI::Menu::Missions::RegisterMissionsMenuTypes(registry);
    UI::Menu::HideoutMenu::RegisterHideoutIntroductionTypes(registry);
    UI::Menu::Robots::RegisterRobotsMenuTypes(registry);
    UI::Menu::Workshop::RegisterWorkshopMenuTypes(registry);
    UI::Menu::Vaults::RegisterVaultsMenuTypes(registry);
    UI::Menu::Challenges::RegisterChallengesMenuTypes(registry);
    // These are the challenge widgets shown during a run, a separate set from the menu's challenge
    // types registered just above.
    UI::Run::Challenges::RegisterChallengeHudTypes(registry);
    UI::Menu::Research::RegisterResearchMenuTypes(registry);
    UI::Menu::Breadcrumbs::RegisterBreadcrumbTypes(registry);
    UI::Menu::RegisterCrewPageTypes(registry);
    LiveOps::Views::RegisterLiveOpsViewsTypes(registry);
    LiveOps::ProgressionViews::RegisterProgressionViewsTypes(registry);
    // The unqualified name is found by lookup outward from App::Root, which is why it carries no
    // subsystem prefix like its neighbours.
    RegisterAppTypes(registry);
    LiveOps::Views::Dailies::RegisterDailiesViewsTypes(registry);
}

// Leaves both the registry and the factory filled, so a caller that uses this function has no need
// to call RegisterServiceTypes as well.
void RegisterGameTypes(Engine::TypeRegistry& registry, Engine::ComponentFactory& components) {
    // Types come first, so the registry already knows the subsystems' types when the component
    // calls below run.
    RegisterServiceTypes(registry);
    // The run's content components are the benchmarks' and fixtures' too.
    Run::RegisterRunContentComponents(registry, components);
    // From here on most calls take the factory alone; a subsystem whose component call also needs
    // the registry gets both, as the app's does at the end.
    UI::RegisterUIComponents(components);
    Debug::RegisterDebugComponents(components);
    Onboarding::RegisterOnboardingComponents(components);
    Onboarding::RegisterCelebrationComponents(components);
    UI::Presentation::RegisterAssigneeComponents(components);
    UI::Menu::Missions::RegisterMissionsMenuComponents(components);
    UI::Menu::RegisterCrewPageComponents(components);
    UI::Menu::HideoutMenu::RegisterHideoutIntroductionComponents(components);
    UI::Menu::Robots::RegisterRobotsMenuComponents(components);
    UI::Menu::Workshop::RegisterWorkshopMenuComponents(components);
    UI::Menu::Vaults::RegisterVaultsMenuComponents(components);
    UI::Menu::Challenges::RegisterChallengesMenuComponents(components);
    UI::Run::Challenges::RegisterChallengeHudComponents(components);
    UI::Menu::Research::RegisterResearchMenuComponents(components);
    Crew::Robots::RegisterRobotsComponents(components);
    Hideout::Presentation::RegisterHideoutPresentationComponents(components);
    Shop::RegisterShopComponents(components);
    Online::RegisterOnlineServicesComponents(components);
    Shop::Views::RegisterShopViewsComponents(components);
    LiveOps::Views::RegisterLiveOpsViewsComponents(components);
    LiveOps::Views::Dailies::RegisterDailiesViewsComponents(components);
    LiveOps::ProgressionViews::RegisterProgressionViewsComponents(components);
    Debug::RegisterDebugComponents(components);
    // Takes the registry as well as the factory, like the run's content above.
    RegisterAppComponents(registry, components);
}

} // namespace Vellgate::App::Root
