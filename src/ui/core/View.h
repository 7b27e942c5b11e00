#pragma once
// The base of every screen, popup, slide-in, in-run feedback and of the
// onboarding view. The UI system drives it only through its
// ViewCallbackContainer: load, show and hide through a transition,
// foreground and background, focus. Its life-cycle events go to its own
// hooks and then to the registered IViewCallbackReceivers, notified from a
// copy of the set, so a receiver that registers or unregisters during a
// notification changes only later ones.
//
// Focus: hasFocus is true from Showing (or a regained focus) to Hiding (or
// a lost focus). A view starts in the foreground, so its first show raises
// no GainedFocus; focus events need a canvas in the view.
//
// Transitions: its own (_transition), else defaultTransition (asked once
// and kept); a transition that does not validate on the view falls back to
// the general default for that call, except in HideInstant.
//
// A view not placed in a scene (the least screens of the application
// frame) keeps the life cycle but has nothing to activate or animate.

#include "engine/scene/Behaviour.h"
#include "ui/core/ViewCallbackContainer.h"
#include "ui/core/ViewServices.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Menu {
class StatusBarManager;
}

namespace Vellgate::UI::Core {

class BaseTransition;
class ITransition;
class IUISystem;
class IUISystemInternal;
class IViewCallbackReceiver;
class TransitionResources;

class View : public Engine::Behaviour {
public:
    View();
    // A copy (an instantiated template) takes the designer data only.
    View(const View& other);
    ~View() override;

    // The UI system took this view off its popup stack.
    virtual void OnClosedAsPopup() {}

    bool allowInAppPayout() const { return _allowInAppPayout; }
    bool lowersVolume() const { return _lowersVolume; }
    bool showBackButton() const { return _showBackButton; }
    virtual std::string GetAnalyticsName() const;
    virtual std::string GetCauseString() const { return {}; }
    virtual std::string GetResultString() const { return {}; }

    void Load();
    bool isLoaded() const { return _isLoaded; }
    void RegisterForCallbacks(IViewCallbackReceiver& receiver);
    void UnregisterCallbacks(IViewCallbackReceiver& receiver);

    // What the bases hand the UI system.
    ViewCallbackContainer& internalCallbacks();
    bool hasFocus() const { return _hasFocus; }
    bool inForeground() const { return _inForeground; }
    // From the end of its show transition (Showed) until it starts hiding.
    bool showed() const { return _showed; }

    // Designer data.
    BaseTransition* _transition = nullptr;
    bool _allowInAppPayout = false;
    bool _lowersVolume = false;
    bool _showBackButton = false;

    static Localization::IStrings& strings();
    static IUISystem& system();
    // The UI system as the typed view bases hand it their views.
    static IUISystemInternal& systemInternal();
    static Menu::StatusBarManager& statusBarManager();
    // Tests only: forget the services found so far.
    static void ResetServicesForTests();

    static void Reflect(Engine::TypeBuilder<View>& t);

protected:
    virtual BaseTransition* defaultTransition() const;
    // The transition shown and hidden with (a view may choose it per showing).
    virtual BaseTransition* transition();

    virtual void BackButtonPressed() {}
    virtual void GainedFocus() {}
    virtual void LostFocus() {}
    virtual void Showing() {}
    virtual void Showed() {}
    virtual void Hiding() {}
    virtual void Hid() {}
    virtual void Loaded() {}
    virtual void Unloaded() {}
    virtual void ShowTransition(std::function<void()> callback);
    virtual void SkipTransition();

    Engine::RectTransform* rectTransform() const { return _rectTransform; }
    Engine::Canvas* canvas() const { return _canvas; }
    Engine::GraphicRaycaster* raycaster() const { return _raycaster; }
    Engine::CanvasGroup* cgroup() const { return _cgroup; }
    const std::shared_ptr<Vellgate::Core::Logging::Log>& log() const { return _log; }

    static TransitionResources& transitionResources();

private:
    void DoLoad();
    void DoUnload();
    void DoGainedFocus();
    void DoLostFocus();
    void DoShowing();
    void DoShowed();
    void DoHiding();
    void DoHid();
    void Unload();
    void Show(const std::function<ITransition*()>& provider, std::function<void()> callback);
    void Hide(const std::function<ITransition*()>& provider, std::function<void()> callback);
    void HideTransition(std::function<void()> callback);
    void ShowInstant();
    void HideInstant();
    ITransition* GetValidTransition();
    void MoveToForeground();
    void MoveToBackground();
    void Enable();
    void Disable();
    BaseTransition* baseDefaultTransition() const;
    void Notify(void (IViewCallbackReceiver::*event)());
    Engine::RectTransform* Rect();

    std::vector<IViewCallbackReceiver*> _viewCallbackReceivers;
    std::vector<IViewCallbackReceiver*> _tempViewCallbackReceivers;
    Engine::GraphicRaycaster* _raycaster = nullptr;
    Engine::CanvasGroup* _cgroup = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Canvas* _canvas = nullptr;
    std::shared_ptr<Vellgate::Core::Logging::Log> _log;
    std::unique_ptr<ViewCallbackContainer> _internalCallbacks;
    bool _inForeground = true;
    bool _hasFocus = false;
    bool _showed = false;
    bool _isLoaded = false;

    static ViewService<Localization::IStrings> _strings;
    static ViewService<IUISystem> _system;
    static ViewService<IUISystemInternal> _systemInternal;
    static ViewService<Menu::StatusBarManager> _statusBar;
};

} // namespace Vellgate::UI::Core
