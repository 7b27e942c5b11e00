/*
 * Fills one dropdown entry and reports clicks on it. Both Setup overloads take the same path,
 * which stores the text and value, updates whichever widgets are set and appends a callback that
 * OnItemClicked later runs with the item itself.
 */
#include "ui/core/DropdownMenuItem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

namespace Vellgate::UI::Core {

void DropdownMenuItem::Setup(const DropdownItemData& data, Selected onSelected) {
    Setup(data.text, data.value, data.backgroundColor, std::move(onSelected));
}

void DropdownMenuItem::Setup(const std::string& text, int value, Engine::Color backgroundColor, Selected onSelected) {
    if (_lable) _lable->setText(text);
    _text = text;
    _value = value;
    if (_backgroundImage) _backgroundImage->setColor(backgroundColor);
    _onSelected.push_back(std::move(onSelected));
}

void DropdownMenuItem::OnItemClicked() {
    // A copy: a callback may set the entry up again.
    const std::vector<Selected> callbacks = _onSelected;
    for (const Selected& callback : callbacks) {
        // An empty Selected can be stored by Setup, and calling one would throw
        // std::bad_function_call.
        if (callback) callback(*this);
    }
}

std::unique_ptr<Engine::Component> DropdownMenuItem::Clone() const {
    auto copy = std::unique_ptr<DropdownMenuItem>(new DropdownMenuItem(*this));
    // The copy constructor brought the callbacks along. Without this, a click on the clone would
    // also report to the listeners of its source.
    copy->_onSelected.clear();
    return copy;
}

void DropdownMenuItem::OnCloned(const Engine::CloneMap& map) {
    // Until this runs, the clone's widget pointers are still those of its source.
    _lable = map.Map(_lable);
    _backgroundImage = map.Map(_backgroundImage);
}

void DropdownMenuItem::Reflect(Engine::TypeBuilder<DropdownMenuItem>& t) {
    t.Name("DropdownMenuItem")
        .Base<Engine::Behaviour>()
        .Field("_lable", &DropdownMenuItem::_lable)
        .Field("_backgroundImage", &DropdownMenuItem::_backgroundImage)
        .Field("_value", &DropdownMenuItem::_value)
        .Field("_text", &DropdownMenuItem::_text);
}

} // namespace Vellgate::UI::Core
