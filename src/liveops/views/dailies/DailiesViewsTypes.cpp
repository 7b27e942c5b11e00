/*
 * Makes the dailies views known to the engine in two separate steps: the registry receives type
 * descriptions, the component factory receives the classes that act as scene components. The
 * second list is a subset of the first. A new component therefore needs a line in both functions,
 * while a plain data type or an enum needs one only in the first.
 */
#include "liveops/views/dailies/DailiesViewsTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/views/dailies/CrateCell.h"
#include "liveops/views/dailies/CrateModel.h"
#include "liveops/views/dailies/DailiesButton.h"
#include "liveops/views/dailies/DailiesPopup.h"
#include "liveops/views/dailies/DailyGiftCard.h"
#include "liveops/views/dailies/DailyGiftTab.h"
#include "liveops/views/dailies/DailyGoalsGoalCell.h"
#include "liveops/views/dailies/DailyGoalsRewardBox.h"
#include "liveops/views/dailies/DailyGoalsTab.h"
#include "liveops/views/dailies/DailySurpriseButton.h"
#include "liveops/views/dailies/DailySurpriseDisplayItem.h"
#include "liveops/views/dailies/DailySurpriseExtraUI.h"
#include "liveops/views/dailies/DailySurprisePresentationPopup.h"
#include "liveops/views/dailies/DailySurprisePreviewPopup.h"
#include "liveops/views/dailies/DailySurprisesDisplay.h"
#include "liveops/views/dailies/DroneDeliveryLootPopup.h"
#include "liveops/views/dailies/DroneDeliveryLootPopupCell.h"
#include "liveops/views/dailies/DroneDeliveryTab.h"
#include "liveops/views/dailies/TapToOpenHand.h"
#include "ui/core/ColorAsset.h"
#include "ui/presentation/CardModuleColors.h"

namespace Vellgate::LiveOps::Views::Dailies {

void RegisterDailiesViewsTypes(Engine::TypeRegistry& registry) {
    // The colour set that DailyGiftCard holds three times as a reflected field, so it needs a
    // description of its own.
    registry.Register<UI::Presentation::CardModuleColors>();
    registry.Register<DailiesPopup>();
    registry.Register<DailyGiftTab>();
    registry.Register<DailyGiftCard>();
    registry.Register<DailiesButton>();
    registry.Register<DailyGoalsTab>();
    registry.Register<DailyGoalsGoalCell>();
    registry.Register<DailyGoalsRewardBox>();
    registry.Register<DroneDeliveryTab>();
    registry.Register<CrateCell>();
    registry.Register<DailySurpriseDisplayItem>();
    registry.Register<DailySurprisePresentationItem>();
    registry.Register<DailySurprisePreviewItem>();
    registry.Register<DailySurprisesDisplay>();
    registry.Register<DailySurpriseExtraUIBase>();
    registry.Register<DailySurpriseExtraUICharacter>();
    registry.Register<DailySurprisePresentationPopup>();
    registry.Register<DailySurprisePreviewPopup>();
    registry.Register<DailySurpriseButton>();
    registry.Register<DroneDeliveryLootPopup>();
    registry.Register<DroneDeliveryLootPopupCell>();
    // An enum cannot carry a static Reflect member as the classes here do, so its description is
    // passed in as a lambda. The value names repeat the strings of NameOf in CrateModel.cpp by
    // hand; a new or renamed state has to be changed in both places.
    registry.Register<CrateModelState>([](Engine::TypeBuilder<CrateModelState>& t) {
        t.Name("CrateModelState")
            .Value("Closed", CrateModelState::Closed)
            .Value("Damaged", CrateModelState::Damaged)
            .Value("Destroyed", CrateModelState::Destroyed);
    });
    // The entry type of CrateModel's _crateStates list. It uses the enum above and is used by
    // CrateModel below.
    registry.Register<CrateModelStateMeshMap>();
    registry.Register<DailyGoalsCellColors>();
    registry.Register<CrateModel>();
    registry.Register<TapToOpenHand>();
}

// Five registered types are left out here: CardModuleColors, DailySurpriseDisplayItem,
// CrateModelState, CrateModelStateMeshMap and DailyGoalsCellColors. The crate types among them are
// an enum and a plain struct, which live inside a CrateModel and not on a scene object.
void RegisterDailiesViewsComponents(Engine::ComponentFactory& components) {
    components.Register<DailiesPopup>();
    components.Register<DailyGiftTab>();
    components.Register<DailyGiftCard>();
    components.Register<DailiesButton>();
    components.Register<DailyGoalsTab>();
    components.Register<DailyGoalsGoalCell>();
    components.Register<DailyGoalsRewardBox>();
    components.Register<DroneDeliveryTab>();
    components.Register<CrateCell>();
    components.Register<DailySurprisePresentationItem>();
    components.Register<DailySurprisePreviewItem>();
    components.Register<DailySurprisesDisplay>();
    components.Register<DailySurpriseExtraUIBase>();
    components.Register<DailySurpriseExtraUICharacter>();
    components.Register<DailySurprisePresentationPopup>();
    components.Register<DailySurprisePreviewPopup>();
    components.Register<DailySurpriseButton>();
    components.Register<DroneDeliveryLootPopup>();
    components.Register<DroneDeliveryLootPopupCell>();
    // Only the model itself is a component; its states and mesh maps come along as its fields.
    components.Register<CrateModel>();
    components.Register<TapToOpenHand>();
}

} // namespace Vellgate::LiveOps::Views::Dailies
