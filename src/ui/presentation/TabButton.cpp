/*
 * Switches a tab between two looks by activating one object and deactivating the other. The title
 * goes into both labels at once, so a later change of selection needs no text update. Init ends in
 * SetSelected, which keeps the stored flag and the visible look in step. A label or look that is
 * null is skipped.
 */
#include "ui/presentation/TabButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"

namespace Vellgate::UI::Presentation {

void TabButton::Init(const std::string& title, bool selected) {
    if (_selectedButtonTitle) _selectedButtonTitle->setText(title);
    if (_unselectedButtonTitle) _unselectedButtonTitle->setText(title);
    SetSelected(selected);
}

void TabButton::SetSelected(bool selected) {
    _selected = selected;
    if (_selectedParent) _selectedParent->SetActive(selected);
    if (_unselectedParent) _unselectedParent->SetActive(!selected);
}

std::unique_ptr<Engine::Component> TabButton::Clone() const {
    return std::unique_ptr<Engine::Component>(new TabButton(*this));
}

// Clone copies the pointers as they are, so at first they still name the source's labels and
// looks. Passing each through the map lets the copy switch its own; a new pointer field needs its
// line here too.
void TabButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _selectedButtonTitle = map.Map(_selectedButtonTitle);
    _unselectedButtonTitle = map.Map(_unselectedButtonTitle);
    _selectedParent = map.Map(_selectedParent);
    _unselectedParent = map.Map(_unselectedParent);
}

void TabButton::Reflect(Engine::TypeBuilder<TabButton>& t) {
    t.Name("TabButton")
        .Base<Engine::Behaviour>()
        .Field("_selectedButtonTitle", &TabButton::_selectedButtonTitle)
        .Field("_unselectedButtonTitle", &TabButton::_unselectedButtonTitle)
        .Field("_selectedParent", &TabButton::_selectedParent)
        .Field("_unselectedParent", &TabButton::_unselectedParent);
}

} // namespace Vellgate::UI::Presentation
