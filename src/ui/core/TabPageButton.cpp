/*
 * Holds the parts of a tab's button that TabPage drives, and repoints them when the button is
 * cloned.
 */
#include "ui/core/TabPageButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/menu/Breadcrumb.h"

namespace Vellgate::UI::Core {

void TabPageButton::SetActive(bool state) { (_tabRootGo ? _tabRootGo : sceneObject())->SetActive(state); }

// Each reference is mapped to its counterpart through the clone map. A new reference field needs a
// line here as well as in Reflect, or the clone keeps the pointer it was copied with.
void TabPageButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _icon = map.Map(_icon);
    _selectedState = map.Map(_selectedState);
    _unselectedState = map.Map(_unselectedState);
    _breadcrumb = map.Map(_breadcrumb);
    _tabRootGo = map.Map(_tabRootGo);
}

void TabPageButton::Reflect(Engine::TypeBuilder<TabPageButton>& t) {
    t.Name("TabPageButton")
        .Base<Engine::Behaviour>()
        .Field("_icon", &TabPageButton::_icon)
        .Field("_selectedState", &TabPageButton::_selectedState)
        .Field("_unselectedState", &TabPageButton::_unselectedState)
        .Field("_breadcrumb", &TabPageButton::_breadcrumb)
        .Field("_tabRootGo", &TabPageButton::_tabRootGo);
}

} // namespace Vellgate::UI::Core
