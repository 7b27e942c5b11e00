/*
 * Sends pointer clicks through the same gate as clicks from code, and holds the reflection of
 * Selectable as well.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Button::Click() {
    if (interactable() && isActiveAndEnabled()) _onClick.Publish();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    Click();
}

// The copy has no listeners: Button's copy constructor passes on only the Selectable part.
std::unique_ptr<Component> Button::Clone() const { return std::unique_ptr<Component>(new Button(*this)); }

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Name("Selectable").Base<Behaviour>().Field("_interactable", &Selectable::_interactable);
}

void Button::Reflect(TypeBuilder<Button>& t) { t.Name("Button").Base<Selectable>(); }

} // namespace Engine
