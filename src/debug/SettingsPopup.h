#pragma once
// The settings popup (the popup registry's settingsPopup), opened without
// payload by the pause popup. Least form: a titled panel whose close
// button (_closeButton) closes it, as the back key does; the settings
// issue gives it its rows.

#include "engine/base/Subscription.h"
#include "ui/core/Popup.h"

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Debug {

class SettingsPopup : public UI::Core::Popup {
public:
    SettingsPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    SettingsPopup(const SettingsPopup& other) : UI::Core::Popup(other), _closeButton(other._closeButton) {}

    Engine::Button* _closeButton = nullptr;

    void CloseClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SettingsPopup>& t);

protected:
    void Loaded() override;

private:
    Engine::Subscription _closePressed;
};

} // namespace Vellgate::Debug
