/*
 * Enters the same four research view classes in two registries, the type registry and the
 * component factory; a further view belongs in both lists.
 */
#include "ui/menu/research/ResearchMenuTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/menu/research/InfoCell.h"
#include "ui/menu/research/ResearchCell.h"
#include "ui/menu/research/ResearchScreen.h"
#include "ui/menu/research/ResearchSelectionPopup.h"

namespace Vellgate::UI::Menu::Research {

void RegisterResearchMenuTypes(Engine::TypeRegistry& registry) {
    registry.Register<InfoCell>();
    registry.Register<ResearchCell>();
    registry.Register<ResearchScreen>();
    registry.Register<ResearchSelectionPopup>();
}

// Repeats the list of the type registration above, so the two have to stay in step.
void RegisterResearchMenuComponents(Engine::ComponentFactory& components) {
    components.Register<InfoCell>();
    components.Register<ResearchCell>();
    components.Register<ResearchScreen>();
    components.Register<ResearchSelectionPopup>();
}

} // namespace Vellgate::UI::Menu::Research
