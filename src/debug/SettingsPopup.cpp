/*
 * Drives a settings list through the life of a popup: loading fetches the services and wires the
 * close button, showing records the graphics setting, and hiding compares the setting with that
 * record before the list itself is hidden.
 */
#include "debug/SettingsPopup.h"

#include "debug/ISettingsServices.h"
#include "debug/SettingsContent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Debug {

void SettingsPopup::Loaded() {
    UI::Core::Popup::Loaded();
    _services = UI::Core::ViewServices::Get<ISettingsServices>();
    if (_settingsContent) _settingsContent->Loaded(strings(), system());
    if (_closeButton) _closePressed = _closeButton->onClick().Subscribe([this] { CloseClicked(); });
}

void SettingsPopup::Showing() {
    UI::Core::Popup::Showing();
    if (_services) _cachedHighQuality = _services->highQualityGraphics();
    if (_settingsContent) _settingsContent->Showing(true);
}

void SettingsPopup::Hid() {
    UI::Core::Popup::Hid();
    // The comparison is with the value taken in Showing, so off, on, off between the two calls
    // counts as unchanged.
    if (_services && _services->highQualityGraphics() != _cachedHighQuality) _services->QuitBenchmark();
    if (_settingsContent) _settingsContent->Hid();
}

void SettingsPopup::CloseClicked() {
    // Acts only while this popup is the current one; without the test a click could close another
    // popup that has become current.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

// The copy constructor duplicates raw pointers, so they name the template's objects until the map
// replaces them with the clone's.
void SettingsPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _settingsContent = map.Map(_settingsContent);
    _closeButton = map.Map(_closeButton);
}

void SettingsPopup::Reflect(Engine::TypeBuilder<SettingsPopup>& t) {
    t.Name("SettingsPopup")
        .Base<UI::Core::Popup>()
        .Field("_settingsContent", &SettingsPopup::_settingsContent)
        .Field("_closeButton", &SettingsPopup::_closeButton);
}

} // namespace Vellgate::Debug
