#pragma once
// The UI system: owns the current screen and the popup stack. Least form:
// screens and popups without graphics (the main screen it owns).
//
// Events: screenChanged(view) whenever another screen (or none) is shown;
// popupShown, popupClosed and lastPopupClosed as the popup stack changes.

#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/InGameFeedbackResources.h"

#include <memory>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class UISystem final : public IUISystem, public IUISystemInternal {
public:
    UISystem();
    ~UISystem() override;

    View* currentScreen() const override { return _currentScreen; }
    void HideCurrentScreen() override { ShowScreen(nullptr); }
    void KillIngameFeedback() override { ++_ingameFeedbackKills; }
    InGameFeedbackResources& ingameFeedbacks() override { return _ingameFeedbacks; }
    Engine::EventView<View*> screenChanged() override { return _screenChanged.view(); }
    Engine::EventView<View*> popupShown() override { return _popupShown.view(); }
    Engine::EventView<> lastPopupClosed() override { return _lastPopupClosed.view(); }
    Engine::EventView<View*> popupClosed() override { return _popupClosed.view(); }
    void ShowPopup(View& popup) override;
    void CloseCurrentPopup() override;
    bool IsPopupActive() const override { return !_popups.empty(); }
    void SetLayerCamerasActive(bool active) override { _layerCamerasActive = active; }
    bool layerCamerasActive() const { return _layerCamerasActive; }

    void ShowScreen(View* screen) override;
    Menu::MainScreen& mainScreen() override { return *_mainScreen; }

    int ingameFeedbackKills() const { return _ingameFeedbackKills; }

    static void Reflect(Engine::TypeBuilder<UISystem>& t);

private:
    std::unique_ptr<Menu::MainScreen> _mainScreen;
    View* _currentScreen = nullptr;
    InGameFeedbackResources _ingameFeedbacks;
    int _ingameFeedbackKills = 0;
    Engine::Event<View*> _screenChanged;
    Engine::Event<View*> _popupShown;
    Engine::Event<> _lastPopupClosed;
    Engine::Event<View*> _popupClosed;
    std::vector<View*> _popups;
    bool _layerCamerasActive = true;
};

} // namespace Vellgate::UI::Core
