#include "ui/menu/SettingsButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/core/IUISystem.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"

namespace Vellgate::UI::Menu {

void SettingsButton::OnClicked() {
    if (!uiSystem()) return;
    // The settings popup's class lies above the UI: any popup bound there.
    if (auto* settings = dynamic_cast<Core::Popup*>(uiSystem()->popups().TryGetBound("settingsPopup")))
        settings->Show();
}

void SettingsButton::Reflect(Engine::TypeBuilder<SettingsButton>& t) {
    t.Name("SettingsButton").Base<MainMenuButtonBase>();
}

} // namespace Vellgate::UI::Menu
