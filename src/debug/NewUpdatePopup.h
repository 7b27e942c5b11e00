#pragma once
// The notice of a newer version (the popup registry's newUpdatePopup), with
// a button to the store and a close button. Once on screen it marks the
// notice of the newest version shown (INewUpdateService), so closing it
// without visiting the store does not bring it back for that version.
//
// The store button opens the new-update service's store address through
// the settings' page opener: an absent or empty address, or one that is not
// http(s) (refused with an error log), leaves the popup open and the result
// "Closed"; an opened one sets the result "StoreButtonClicked" and closes
// the popup. The close button and the back key close it with "Closed".

#include "engine/base/Subscription.h"
#include "ui/core/Popup.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online {
class INewUpdateService;
}

namespace Vellgate::Debug {

class ISettingsServices;

class NewUpdatePopup : public UI::Core::Popup {
public:
    static constexpr const char* ClosedResult = "Closed";
    static constexpr const char* StoreButtonClickedResult = "StoreButtonClicked";

    NewUpdatePopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    NewUpdatePopup(const NewUpdatePopup& other)
        : UI::Core::Popup(other), _storeButton(other._storeButton), _closeButton(other._closeButton) {}

    // Designer data.
    Engine::Button* _storeButton = nullptr;
    Engine::Button* _closeButton = nullptr;

    void StoreButtonClicked();
    void ClosePopup();
    std::string GetResultString() const override { return _popupResult; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<NewUpdatePopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;

private:
    std::string _popupResult = ClosedResult;
    std::shared_ptr<Online::INewUpdateService> _newUpdateService;
    std::shared_ptr<ISettingsServices> _pages;
    Engine::Subscription _storePressed;
    Engine::Subscription _closePressed;
};

} // namespace Vellgate::Debug
