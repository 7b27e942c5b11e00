/*
 * Makes the workshop views known to the engine through two lists: the type registry takes the
 * reflected types, and the component factory takes the views. The nine views stand in both lists,
 * while WorkshopUpgradePresentation and CellStyle are plain data and stand only in the first. A
 * new view therefore needs an entry in each.
 */
#include "ui/menu/workshop/WorkshopMenuTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/workshop/InfinitePowerupHeaderIcon.h"
#include "ui/menu/workshop/InfinitePowerupPopup.h"
#include "ui/menu/workshop/WorkshopModelDragArea.h"
#include "ui/menu/workshop/WorkshopRequireRoomUpgradeElement.h"
#include "ui/menu/workshop/WorkshopScreen.h"
#include "ui/menu/workshop/WorkshopUpgradeElement.h"
#include "ui/menu/workshop/WorkshopUpgradeNewStateController.h"
#include "ui/menu/workshop/WorkshopUpgradePresentation.h"
#include "ui/menu/workshop/WorkshopUpgradeValueElement.h"

namespace Vellgate::UI::Menu::Workshop {

void WorkshopUpgradePresentation::Reflect(Engine::TypeBuilder<WorkshopUpgradePresentation>& t) {
    using P = WorkshopUpgradePresentation;
    // The field names are plain strings, separate from the C++ members: renaming a member leaves
    // its reflected name as it was, and changing a string changes the name under which the field
    // is known.
    t.Name("WorkshopUpgradePresentation")
        .Field("titleKey", &P::titleKey)
        .Field("upgradeTypeKey", &P::upgradeTypeKey)
        .Field("incrementKey", &P::incrementKey)
        .Field("allowDragRotation", &P::allowDragRotation)
        .Field("useDurationUI", &P::useDurationUI)
        .Field("iconColor", &P::iconColor)
        .Field("templateSetup", &P::templateSetup);
}

void RegisterWorkshopMenuTypes(Engine::TypeRegistry& registry) {
    // The two data types come first; the views after them follow the same order as in
    // RegisterWorkshopMenuComponents, which makes the lists easy to compare.
    registry.Register<WorkshopUpgradePresentation>();
    registry.Register<WorkshopUpgradeElement::CellStyle>();
    registry.Register<WorkshopUpgradeElement>();
    registry.Register<WorkshopUpgradeNewStateController>();
    registry.Register<WorkshopUpgradeValueElement>();
    registry.Register<WorkshopRequireRoomUpgradeElement>();
    registry.Register<WorkshopModelDragArea>();
    registry.Register<WorkshopScreen>();
    registry.Register<InfinitePowerupCell>();
    registry.Register<InfinitePowerupPopup>();
    registry.Register<InfinitePowerupHeaderIcon>();
}

void RegisterWorkshopMenuComponents(Engine::ComponentFactory& components) {
    // Registers the views alone, as the data types are held inside other objects.
    components.Register<WorkshopUpgradeElement>();
    components.Register<WorkshopUpgradeNewStateController>();
    components.Register<WorkshopUpgradeValueElement>();
    components.Register<WorkshopRequireRoomUpgradeElement>();
    components.Register<WorkshopModelDragArea>();
    components.Register<WorkshopScreen>();
    components.Register<InfinitePowerupCell>();
    components.Register<InfinitePowerupPopup>();
    components.Register<InfinitePowerupHeaderIcon>();
}

} // namespace Vellgate::UI::Menu::Workshop
