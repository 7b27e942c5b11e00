#pragma once
// The settings popup (the popup registry's settingsPopup), opened without
// payload by the main screen's and the pause popup's settings buttons: the
// settings list (_settingsContent) in its compact view, the four switches,
// and a close button (_closeButton) that closes it, as the back key does.
// When loaded it hands the list the view's strings and the UI system; when
// shown it keeps the high-quality-graphics setting and shows the list;
// when hidden it abandons a running quality benchmark if that setting
// changed in between (toggled twice it did not), then hides the list.

#include "engine/base/Subscription.h"
#include "ui/core/Popup.h"

#include <memory>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Debug {

class ISettingsServices;
class SettingsContent;

class SettingsPopup : public UI::Core::Popup {
public:
    SettingsPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    SettingsPopup(const SettingsPopup& other)
        : UI::Core::Popup(other), _settingsContent(other._settingsContent), _closeButton(other._closeButton) {}

    SettingsContent* _settingsContent = nullptr;
    Engine::Button* _closeButton = nullptr;

    void CloseClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SettingsPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hid() override;

private:
    std::shared_ptr<ISettingsServices> _services;
    bool _cachedHighQuality = false;
    Engine::Subscription _closePressed;
};

} // namespace Vellgate::Debug
