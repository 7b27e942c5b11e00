/*
 * Opens the event hub from the main menu by looking its popup up by name on each tap; without a UI
 * system or a bound popup of that type, the tap does nothing.
 */
#include "liveops/views/EventHubButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/core/IUISystem.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"

namespace Vellgate::LiveOps::Views {

void EventHubButton::OnClicked() {
    if (!uiSystem()) return;
    if (auto* popup = dynamic_cast<UI::Core::Popup*>(uiSystem()->popups().TryGetBound("eventHubPopup"))) popup->Show();
}

void EventHubButton::Reflect(Engine::TypeBuilder<EventHubButton>& t) {
    t.Name("EventHubButton").Base<UI::Menu::MainMenuButtonBase>();
}

} // namespace Vellgate::LiveOps::Views
