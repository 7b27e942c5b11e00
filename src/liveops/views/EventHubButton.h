#pragma once
// The main page's event-hub button: always shown (beyond the base's
// tutorials and unlock); a tap opens the popup registry's eventHubPopup.

#include "ui/menu/MainMenuButtonBase.h"

namespace Vellgate::LiveOps::Views {

class EventHubButton : public UI::Menu::MainMenuButtonBase {
public:
    EventHubButton() = default;
    EventHubButton(const EventHubButton& other) = default;

    void OnClicked() override;

    static void Reflect(Engine::TypeBuilder<EventHubButton>& t);
};

} // namespace Vellgate::LiveOps::Views
