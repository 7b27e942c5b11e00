/*
 * Turns taps on the popup's two buttons into a result string and a close request to the UI system.
 * Loaded fetches the services and subscribes the handlers, Showing resets the result for each
 * display, and both handlers end in CloseCurrentPopup, after which GetResultString still returns
 * the last value set.
 */
#include "debug/NewUpdatePopup.h"

#include "debug/ISettingsServices.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "online/INewUpdateService.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Debug {

void NewUpdatePopup::Loaded() {
    UI::Core::Popup::Loaded();
    _newUpdateService = UI::Core::ViewServices::Get<Online::INewUpdateService>();
    _pages = UI::Core::ViewServices::Get<ISettingsServices>();
    if (_storeButton) _storePressed = _storeButton->onClick().Subscribe([this] { StoreButtonClicked(); });
    if (_closeButton) _closePressed = _closeButton->onClick().Subscribe([this] { ClosePopup(); });
}

void NewUpdatePopup::Showing() {
    UI::Core::Popup::Showing();
    _popupResult = ClosedResult;
}

void NewUpdatePopup::Showed() {
    UI::Core::Popup::Showed();
    if (_newUpdateService) _newUpdateService->MarkNewUpdateNotificationShown();
}

void NewUpdatePopup::StoreButtonClicked() {
    if (!_newUpdateService || !_pages) return;
    const std::optional<std::string> url = _newUpdateService->storeUrl();
    // The address is opened last in this test, so an absent or empty one never reaches OpenPage.
    if (!url || url->empty() || !_pages->OpenPage("store", *url)) return;
    // Set before the close call, so code reading the result while the popup closes already sees
    // the store value.
    _popupResult = StoreButtonClickedResult;
    // CloseCurrentPopup names no popup, so without this check a different popup on top would be
    // closed instead.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

void NewUpdatePopup::ClosePopup() {
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

void NewUpdatePopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _storeButton = map.Map(_storeButton);
    _closeButton = map.Map(_closeButton);
}

void NewUpdatePopup::Reflect(Engine::TypeBuilder<NewUpdatePopup>& t) {
    t.Name("NewUpdatePopup")
        .Base<UI::Core::Popup>()
        .Field("_storeButton", &NewUpdatePopup::_storeButton)
        .Field("_closeButton", &NewUpdatePopup::_closeButton);
}

} // namespace Vellgate::Debug
