/*
 * Fills a list with entries cloned from a template and switches between an open state, with
 * container and arrow visible, and a closed one, with the chosen text and perhaps a check mark.
 * Init clears, adds the start items and closes. Each entry gets a callback that leads to
 * SelectItem, which stores the choice before it tells the listeners. References that may die
 * before a later callback runs are held as handles and tested on use.
 */
#include "ui/core/DropdownController.h"

#include "core/timing/Timer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/BaseLayout.h"

namespace Vellgate::UI::Core {

// Also false when a parent of the container is inactive, in which case ToggleDropdown takes the
// opening branch.
bool DropdownController::isShowing() const { return _dropdownContainer && _dropdownContainer->activeInHierarchy(); }

int DropdownController::value() const {
    const DropdownMenuItem* item = selectedItem();
    // An entry whose own value is -1 can't be told from no selection by this number; use
    // selectedItem for that.
    return item ? item->value() : -1;
}

void DropdownController::Init() {
    Clear();
    if (_selectedLabel) _selectedLabel->setText(_startText);
    for (const DropdownItemData& data : _startItems)
        AddItem(data);
    HideDropdown();
    // A chosen entry that Clear has just destroyed still counts until the frame ends, so
    // HideDropdown may have switched the mark on; this turns it off again.
    if (_checkmark) _checkmark->sceneObject()->SetActive(false);
    if (_buttonLayout) _buttonLayout->Align();
}

void DropdownController::Clear() {
    // Removes every child of the layout, not only those in _items, so the template must not be
    // kept under it.
    if (_layout) {
        // Last child first, each switched off before it goes.
        Engine::Transform* parent = _layout->transform();
        for (int i = parent->childCount() - 1; i >= 0; --i) {
            Engine::SceneObject* child = parent->GetChild(i)->sceneObject();
            // Destruction only takes effect at the end of the frame; without this the old entries
            // would stay active beside new ones until then.
            child->SetActive(false);
            Engine::Object::Destroy(child);
        }
    }
    _items.clear();
}

DropdownMenuItem* DropdownController::CreateMenuItem() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    // With any of these missing, AddItem adds nothing and reports nothing.
    if (!_itemTemplate || !_layout || !scenes) return nullptr;
    DropdownMenuItem* item = scenes->Instantiate(*_itemTemplate, _layout->transform());
    item->sceneObject()->SetActive(true);
    return item;
}

void DropdownController::AddItem(const DropdownItemData& data) { AddItem(data.text, data.value, data.backgroundColor); }

void DropdownController::AddItem(const std::string& text, int value, Engine::Color backgroundColor) {
    DropdownMenuItem* item = CreateMenuItem();
    if (!item) return;
    // An entry may still be chosen after the controller is gone; the handle then yields null and
    // the choice is ignored.
    Engine::Handle<DropdownController> self = this;
    item->Setup(text, value, backgroundColor, [self](DropdownMenuItem& chosen) {
        if (DropdownController* me = self.get()) me->SelectItem(chosen);
    });
    _items.push_back(item);
}

void DropdownController::SelectItem(DropdownMenuItem& item) {
    _selectedItem = &item;
    if (_selectedLabel) _selectedLabel->setText(item.text());
    // Iterates over a copy, so a listener may add or remove listeners; such changes count from the
    // next selection.
    const auto listeners = onItemSelected;
    for (const auto& listener : listeners) {
        if (listener) listener(item);
    }
}

void DropdownController::ShowDropdown() {
    if (_dropdownContainer) _dropdownContainer->SetActive(true);
    if (_layout) _layout->Align();
    if (_dropdownArrow) _dropdownArrow->SetActive(true);
    if (_selectedLabel) _selectedLabel->sceneObject()->SetActive(false);
    if (_checkmark) _checkmark->sceneObject()->SetActive(false);
    AlignButtonsNextFrame();
}

void DropdownController::HideDropdown() {
    if (_dropdownContainer) _dropdownContainer->SetActive(false);
    if (_dropdownArrow) _dropdownArrow->SetActive(false);
    if (_selectedLabel) _selectedLabel->sceneObject()->SetActive(true);
    if (_checkmark) _checkmark->sceneObject()->SetActive(selectedItem() != nullptr);
    AlignButtonsNextFrame();
}

void DropdownController::ToggleDropdown() {
    if (isShowing()) {
        HideDropdown();
    } else {
        ShowDropdown();
    }
}

void DropdownController::AlignButtonsNextFrame() {
    // The layout may be destroyed before the next frame, hence a handle and not the plain pointer.
    Engine::Handle<BaseLayout> layout = _buttonLayout;
    Vellgate::Core::Timing::Timer::ExecuteNextFrame([layout] {
        if (BaseLayout* l = layout.get()) l->Align();
    });
}

std::unique_ptr<Engine::Component> DropdownController::Clone() const {
    auto copy = std::unique_ptr<DropdownController>(new DropdownController(*this));
    // Entries, selection and listeners belong to the source; a copy that kept them would act on
    // the source's objects.
    copy->_items.clear();
    copy->_selectedItem = nullptr;
    copy->onItemSelected.clear();
    return copy;
}

// Each pointer to a scene object or component set by the designer needs its line here, or the copy
// would keep driving the source's element.
void DropdownController::OnCloned(const Engine::CloneMap& map) {
    _itemTemplate = map.Map(_itemTemplate);
    _layout = map.Map(_layout);
    _dropdownContainer = map.Map(_dropdownContainer);
    _dropdownArrow = map.Map(_dropdownArrow);
    _checkmark = map.Map(_checkmark);
    _buttonLayout = map.Map(_buttonLayout);
    _selectedLabel = map.Map(_selectedLabel);
}

// _startItems is not registered, so it stays empty unless code fills it before Init.
void DropdownController::Reflect(Engine::TypeBuilder<DropdownController>& t) {
    t.Name("DropdownController")
        .Base<Engine::Behaviour>()
        .Field("_itemTemplate", &DropdownController::_itemTemplate)
        .Field("_layout", &DropdownController::_layout)
        .Field("_dropdownContainer", &DropdownController::_dropdownContainer)
        .Field("_dropdownArrow", &DropdownController::_dropdownArrow)
        .Field("_checkmark", &DropdownController::_checkmark)
        .Field("_buttonLayout", &DropdownController::_buttonLayout)
        .Field("_selectedLabel", &DropdownController::_selectedLabel)
        .Field("_startText", &DropdownController::_startText);
}

} // namespace Vellgate::UI::Core
