/*
 * Forwards a pointer click to the UI system's CloseCurrentPopup, so it needs no link to a popup;
 * code can call ButtonClicked for the same effect.
 */
#include "ui/core/ClosePopupButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::UI::Core {

void ClosePopupButton::ButtonClicked() { _ui->CloseCurrentPopup(); }

void ClosePopupButton::OnPointerClick(Engine::PointerEventData& eventData) {
    (void)eventData;
    ButtonClicked();
}

void ClosePopupButton::Reflect(Engine::TypeBuilder<ClosePopupButton>& t) {
    t.Name("ClosePopupButton").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Core
