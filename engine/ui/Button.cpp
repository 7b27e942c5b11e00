#include "engine/ui/Button.h"

namespace Engine {

void Button::Click() {
    if (interactable() && isActiveAndEnabled()) _onClick.Publish();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    Click();
}

std::unique_ptr<Component> Button::Clone() const { return std::unique_ptr<Component>(new Button(*this)); }

} // namespace Engine
