#pragma once
// The support popup (the popup registry's supportPopup), opened by the
// settings list's support entry while the downloaded settings allow codes:
// the code field that sends a restore or promo code (_restoreCodeField,
// handed the promo-code service, the strings and the UI system when
// loaded, emptied at every showing), the help texts and a help button that
// opens the settings' code help page (refused with an error log when the
// address is empty or not http(s); the popup stays as it is), and a close
// button.
//
// supportPopupEnabled reads the downloaded settings at every call.

#include "engine/base/Subscription.h"
#include "ui/core/Popup.h"

#include <memory>

namespace Engine {
class Button;
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online {
class RestoreCodeField;
}

namespace Vellgate::Debug {

class ISettingsServices;

class SupportPopup : public UI::Core::Popup {
public:
    SupportPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    SupportPopup(const SupportPopup& other)
        : UI::Core::Popup(other), _restoreTitle(other._restoreTitle), _helpTitle(other._helpTitle),
          _helpDescription(other._helpDescription), _helpButtonText(other._helpButtonText),
          _restoreCodeField(other._restoreCodeField), _helpButton(other._helpButton), _closeButton(other._closeButton) {
    }

    // Designer data.
    Engine::Label* _restoreTitle = nullptr;
    Engine::Label* _helpTitle = nullptr;
    Engine::Label* _helpDescription = nullptr;
    Engine::Label* _helpButtonText = nullptr;
    Online::RestoreCodeField* _restoreCodeField = nullptr;
    Engine::Button* _helpButton = nullptr;
    Engine::Button* _closeButton = nullptr;

    bool supportPopupEnabled();
    void OnHelpButtonPressed();
    void CloseClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SupportPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;

private:
    ISettingsServices* services();

    std::shared_ptr<ISettingsServices> _services;
    Engine::Subscription _helpPressed;
    Engine::Subscription _closePressed;
};

} // namespace Vellgate::Debug
