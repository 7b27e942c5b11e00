/*
 * Lists the same three classes for the type registry and for the component factory, so a class
 * added to one list normally belongs in the other.
 */
#include "ui/menu/hideout/introduction/HideoutIntroductionTypes.h"

#include "economy/LootParameters.h"
#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/hideout/HideoutRoomButton.h"
#include "ui/menu/hideout/introduction/HideoutIntroduction.h"

namespace Vellgate::UI::Menu::HideoutMenu {

// Reflect for HideoutRoomButton and HideoutPage is defined in HideoutPageReflection.cpp, not
// beside their other methods.
void RegisterHideoutIntroductionTypes(Engine::TypeRegistry& registry) {
    registry.Register<HideoutIntroduction>();
    registry.Register<HideoutRoomButton>();
    registry.Register<HideoutPage>();
}

void RegisterHideoutIntroductionComponents(Engine::ComponentFactory& components) {
    components.Register<HideoutIntroduction>();
    components.Register<HideoutRoomButton>();
    components.Register<HideoutPage>();
}

} // namespace Vellgate::UI::Menu::HideoutMenu
