/*
 * Each state change, whether from a click or from code, ends in setIsOnWithoutNotify, which stores
 * the value and refreshes the graphic.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::setIsOn(bool value) {
    if (value == _isOn) return;
    setIsOnWithoutNotify(value);
    // Published last, so a listener already sees the new isOn and graphic.
    _onValueChanged.Publish(value);
}

void Toggle::setIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (_graphic) _graphic->setEnabled(_isOn);
}

// Reflection fills _isOn directly, bypassing the setters, so the graphic is matched to it here.
void Toggle::Awake() { ShowGraphic(); }

void Toggle::Click() {
    if (interactable() && isActiveAndEnabled()) setIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    Click();
}

std::unique_ptr<Component> Toggle::Clone() const { return std::unique_ptr<Component>(new Toggle(*this)); }

void Toggle::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    // Until mapped, the copied pointer still names the source's graphic.
    _graphic = map.Map(_graphic);
}

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Name("Toggle").Base<Selectable>().Field("_graphic", &Toggle::_graphic).Field("_isOn", &Toggle::_isOn);
}

} // namespace Engine
