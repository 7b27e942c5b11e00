#pragma once
// The UI system as other subsystems see it: the screen and popups shown and
// what changes them, the view registries, the UI root's canvas and cameras
// with the render hooks of the UI layers, the way to more currency, the
// onboarding queue and the full-screen overlay. UISystem implements it; its
// header tells the sequences.
//
// Events: screenChanged(view) when another screen is shown; popupShown(view)
// when a popup opens; popupClosed(view) when one is taken off the stack
// (after the view's own OnClosedAsPopup); lastPopupClosed() when the popup
// stack becomes empty.
//
// The members with a body answer "nothing" unless a UI system has them: no
// popup, no registry (InvalidOperationError), no canvas, camera or overlay
// (null), no audio data, no sound, no onboarding (a null handle); the calls
// change nothing.

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
class SceneObject;
class Sequence;
} // namespace Engine

namespace Vellgate::Economy {
class CurrencyItem;
}

namespace Vellgate::Rendering {
class ICameraCallbackReceiver;
}

namespace Vellgate::UI::Core {

class InGameFeedbackResources;
class IOnboardingSequence;
class PopupResources;
class ScreenResources;
class SlideInResources;
class IUISound;
class OnboardingHandle;
class UIAudioData;
class View;
struct ViewCallbackContainer;

class IUISystem {
public:
    virtual ~IUISystem() = default;
    // The screen shown, or null.
    virtual View* currentScreen() const = 0;
    // The popup on top, or null.
    virtual View* currentPopup() const { return nullptr; }
    // The registries every view is made from. Fails: a UI system without
    // them throws InvalidOperationError.
    virtual ScreenResources& screens();
    virtual PopupResources& popups();
    virtual SlideInResources& slideins();
    virtual InGameFeedbackResources& ingameFeedbacks() = 0;
    virtual const UIAudioData& audioData() const;
    // The UI root's rectangle size (its size delta), and (width / height,
    // height / width) of it ((0, 0) while either side is 0).
    virtual Engine::Vector2 rootCanvasDimensions() const { return Engine::Vector2(0.0f); }
    virtual Engine::Vector2 rootCanvasAspectRatio() const;
    virtual Engine::Canvas* rootCanvas() const { return nullptr; }
    virtual Engine::RectTransform* onboardingHighlightContainer() const { return nullptr; }
    // The camera that renders the UI canvas; null without a UI root.
    virtual Engine::Camera* cameraUI() const { return nullptr; }
    // The two layer cameras: the state asked for (off while the player
    // runs), and an override that holds them at state while set (slide-ins
    // over the run set it); the main UI camera is never switched.
    virtual void SetLayerCamerasActive(bool active) = 0;
    virtual void SetLayerCamerasOverride(bool setOverride, bool state) { (void)setOverride, (void)state; }
    // The receivers told of the pre- and post-render moments of the UI
    // camera whose object is on layer, in the order hooked; unhooking from a
    // layer never hooked does nothing.
    virtual void HookCallbacks(int layer, Rendering::ICameraCallbackReceiver& receiver) { (void)layer, (void)receiver; }
    virtual void UnhookCallbacks(int layer, Rendering::ICameraCallbackReceiver& receiver) {
        (void)layer, (void)receiver;
    }
    virtual Engine::EventView<View*> popupShown() = 0;
    virtual Engine::EventView<View*> screenChanged() = 0;
    virtual Engine::EventView<View*> popupClosed() = 0;
    virtual Engine::EventView<> lastPopupClosed() = 0;
    virtual bool IsPopupActive() const = 0;
    // Whether the view of container is anywhere on the popup stack.
    virtual bool IsPopupShown(const ViewCallbackContainer& container) const;
    virtual void HideCurrentScreen() = 0;
    // Closes the top popup; nothing without one.
    virtual void CloseCurrentPopup() = 0;
    // Closes the top popup until none is left.
    virtual void CloseAllPopups() {
        while (IsPopupActive())
            CloseCurrentPopup();
    }
    // Closes the top popup while its view satisfies predicate, at most as
    // many times as popups were open when called.
    virtual void CloseCurrentPopupWhile(const std::function<bool(View&)>& predicate) { (void)predicate; }
    virtual void KillIngameFeedback() = 0;
    // What the back key does: the top popup's, else the screen's.
    virtual void HandleBackButtonPressed() {}
    // In-run feedbacks wait behind the one shown.
    virtual bool IsIngameFeedbackActive() const { return false; }
    // Where a player short of cost goes: the shop for keys or coins, else
    // the not-enough-currency popup (buttonRect is not used).
    virtual void HandleNotEnoughCurrency(std::span<const Economy::CurrencyItem> cost,
                                         Engine::RectTransform* buttonRect) {
        (void)cost, (void)buttonRect;
    }
    // Forgets the popups and the screen without hiding anything.
    virtual void Clear() {}
    // Runs sequence in the onboarding view now, or after those queued
    // before it.
    virtual std::shared_ptr<OnboardingHandle> QueueOnboardingSequence(std::shared_ptr<IOnboardingSequence> sequence) {
        (void)sequence;
        return nullptr;
    }
    // The full-screen overlay: completes the previous overlay sequence,
    // shows color and returns a paused sequence that holds it startDelay
    // and fades it out over duration (fades in, when not forward); the
    // overlay goes off when the sequence completes. Null without an
    // overlay.
    virtual std::shared_ptr<Engine::Sequence> FadeOverlayOut(Engine::Color color, float duration, float startDelay,
                                                             bool forward);
    // The same from transparent to color and back, holding it
    // delayBetweenFades (durationIn and durationOut swap when not forward).
    virtual std::shared_ptr<Engine::Sequence> FadeOverlayInOut(Engine::Color color, float durationIn, float durationOut,
                                                               float delayBetweenFades, bool forward);
    virtual bool isRunningOnboarding() const { return false; }
    // Holds slide-ins back (they wait for the unblocking); only the flag.
    virtual void SetSlideInBlocked(bool blocked) { (void)blocked; }
    // Slides the back bar in or out (at once when instant).
    virtual void ShowBackBar(bool show, bool instant) { (void)show, (void)instant; }

    // Beyond the interface's forty members: what the game's views call.
    // Opens a popup view on top of the stack (its callback container).
    virtual void ShowPopup(View& popup) = 0;
    // Labels under object made without a font take the UI font, style
    // sheet and sprite sheet (what views get when they are made), for
    // parts a view instantiates later; nothing without a font.
    virtual void GiveFont(Engine::SceneObject& object) const { (void)object; }
    // False while another popup waits for its screenshot: a ShowPopup now
    // would be dropped, so an opener that must show asks again next frame.
    virtual bool CanShowPopup() const { return true; }
    // A new instance of the named UI sound (silent when none can be made).
    virtual std::unique_ptr<IUISound> CreateSound(const std::string& definition);
};

} // namespace Vellgate::UI::Core
