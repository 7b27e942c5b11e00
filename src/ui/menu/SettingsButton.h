#pragma once
// The main page's settings button: always shown (beyond the base's
// tutorials and unlock) and never plays the unlock effect; a tap opens the
// popup registry's settingsPopup without payload.

#include "ui/menu/MainMenuButtonBase.h"

namespace Vellgate::UI::Menu {

class SettingsButton : public MainMenuButtonBase {
public:
    SettingsButton() = default;
    SettingsButton(const SettingsButton& other) = default;

    bool allowUnlockAnimation() const override { return false; }
    void OnClicked() override;

    static void Reflect(Engine::TypeBuilder<SettingsButton>& t);
};

} // namespace Vellgate::UI::Menu
