#include "debug/SettingsPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::Debug {

void SettingsPopup::Loaded() {
    UI::Core::Popup::Loaded();
    if (_closeButton) _closePressed = _closeButton->onClick().Subscribe([this] { CloseClicked(); });
}

void SettingsPopup::CloseClicked() {
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

void SettingsPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _closeButton = map.Map(_closeButton);
}

void SettingsPopup::Reflect(Engine::TypeBuilder<SettingsPopup>& t) {
    t.Name("SettingsPopup").Base<UI::Core::Popup>().Field("_closeButton", &SettingsPopup::_closeButton);
}

} // namespace Vellgate::Debug
