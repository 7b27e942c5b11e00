#pragma once
// The UI system: owns the current screen, the popup stack and the
// full-screen overlay. Popups open and close through their views' callback
// containers (load, then show; hide), placed last among their siblings;
// screens are still switched without transitions (the main screen it owns).
//
// Events: screenChanged(view) whenever another screen (or none) is shown;
// popupShown, popupClosed and lastPopupClosed as the popup stack changes.

#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/ITemplateInstanceProvider.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/PopupBase.h"
#include "ui/core/ScreenBase.h"
#include "ui/core/SlideInBase.h"
#include "ui/core/UIAudioData.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

#include <memory>
#include <vector>

namespace Engine {
class Image;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class UISystem final : public IUISystem,
                       public IUISystemInternal,
                       public ITemplateInstanceProvider<PopupBase>,
                       public ITemplateInstanceProvider<ScreenBase>,
                       public ITemplateInstanceProvider<SlideInBase>,
                       public ITemplateInstanceProvider<InGameFeedbackBase> {
public:
    enum class Layer { Popups = 0, Screens = 1, SlideIns = 2, IngameFeedback = 3 };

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
    void ShowPopup(ViewCallbackContainer& container) override;
    bool IsPopupShown(const ViewCallbackContainer& container) const override;
    std::shared_ptr<Engine::Sequence> FadeOverlayOut(Engine::Color color, float duration, float startDelay,
                                                     bool forward) override;
    std::shared_ptr<Engine::Sequence> FadeOverlayInOut(Engine::Color color, float durationIn, float durationOut,
                                                       float delayBetweenFades, bool forward) override;
    const UIAudioData& audioData() const override { return _audioData; }
    void SetAudioData(UIAudioData data) { _audioData = std::move(data); }
    std::unique_ptr<IUISound> CreateSound(const std::string& definition) override;
    using SoundFactory = std::function<std::unique_ptr<IUISound>(const std::string&)>;
    void SetSoundFactory(SoundFactory factory) { _soundFactory = std::move(factory); }

    // The overlay as it stands; the image, when one is given, shows it.
    const Engine::Color& overlayColor() const { return _overlayColor; }
    bool overlayEnabled() const { return _overlayEnabled; }
    void SetOverlayImage(Engine::Image* image);
    const std::vector<View*>& popups() const { return _popups; }

    // Views made from templates go inactive under the layer of their kind.
    // Until the UI root gives its layers, the system makes its own, kept
    // across scene loads.
    PopupBase* CreateObject(const PopupBase& templateView) override;
    ScreenBase* CreateObject(const ScreenBase& templateView) override;
    SlideInBase* CreateObject(const SlideInBase& templateView) override;
    InGameFeedbackBase* CreateObject(const InGameFeedbackBase& templateView) override;
    void SetLayer(Layer layer, Engine::Transform* root);
    Engine::Transform* layer(Layer layer);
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
    template <class T>
    T* Create(const T& templateView, Layer layer);
    Engine::Handle<Engine::Transform> _layers[4];
    void SetOverlay(Engine::Color color, bool enabled);
    std::shared_ptr<Engine::Sequence> StartOverlay(Engine::Color color, float startAlpha);
    UIAudioData _audioData;
    SoundFactory _soundFactory;
    Engine::Color _overlayColor = Engine::Color(0, 0, 0, 0);
    bool _overlayEnabled = false;
    Engine::Handle<Engine::Image> _overlayImage;
    std::shared_ptr<Engine::Sequence> _overlaySequence;
    bool _layerCamerasActive = true;
};

} // namespace Vellgate::UI::Core
