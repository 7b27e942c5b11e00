#pragma once
// The UI system as other subsystems see it: the screen being shown and
// what changes it.
//
// Events: screenChanged(view) when another screen is shown (null when none
// is); popupShown(view) when a popup opens; popupClosed(view) when one is
// taken off the stack (after the view's own OnClosedAsPopup);
// lastPopupClosed() when the popup stack becomes empty.

#include "engine/base/Color.h"
#include "engine/base/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Camera;
class Sequence;
} // namespace Engine

namespace Vellgate::UI::Core {

class InGameFeedbackResources;
class IOnboardingSequence;
class PopupResources;
class ScreenResources;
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
    virtual void HideCurrentScreen() = 0;
    virtual void KillIngameFeedback() = 0;
    virtual InGameFeedbackResources& ingameFeedbacks() = 0;
    // The registries every screen and popup is made from. Fails: a UI
    // system without them throws InvalidOperationError.
    virtual ScreenResources& screens();
    virtual PopupResources& popups();
    virtual Engine::EventView<View*> screenChanged() = 0;
    virtual Engine::EventView<View*> popupShown() = 0;
    virtual Engine::EventView<> lastPopupClosed() = 0;
    virtual Engine::EventView<View*> popupClosed() = 0;
    // Opens a popup on top of the stack.
    virtual void ShowPopup(View& popup) = 0;
    // Closes the top popup; nothing without one.
    virtual void CloseCurrentPopup() = 0;
    virtual bool IsPopupActive() const = 0;
    // The members below answer "nothing" unless a UI system has them: no
    // popup shown, no overlay (null), no audio data, no sound, no
    // onboarding (a null handle).
    // The popup on top, or null.
    virtual View* currentPopup() const { return nullptr; }
    // Closes the top popup until none is left.
    virtual void CloseAllPopups() {
        while (IsPopupActive()) CloseCurrentPopup();
    }
    // Closes the top popup while its view satisfies predicate, at most as
    // many times as popups were open when called.
    virtual void CloseCurrentPopupWhile(const std::function<bool(View&)>& predicate) { (void)predicate; }
    virtual bool IsIngameFeedbackActive() const { return false; }
    // What the back key does: the top popup's, else the screen's.
    virtual void HandleBackButtonPressed() {}
    // Runs sequence in the onboarding view now, or after those queued
    // before it.
    virtual std::shared_ptr<OnboardingHandle> QueueOnboardingSequence(std::shared_ptr<IOnboardingSequence> sequence) {
        (void)sequence;
        return nullptr;
    }
    virtual bool isRunningOnboarding() const { return false; }
    // Holds slide-ins back (they wait for the unblocking); only the flag.
    virtual void SetSlideInBlocked(bool blocked) { (void)blocked; }
    // Whether the view of container is anywhere on the popup stack.
    virtual bool IsPopupShown(const ViewCallbackContainer& container) const;
    // The full-screen overlay: completes the previous overlay sequence,
    // shows color and returns a paused sequence that holds it startDelay
    // and fades it out over duration (fades in, when not forward); the
    // overlay goes off when the sequence completes. Null without a tween
    // manager.
    virtual std::shared_ptr<Engine::Sequence> FadeOverlayOut(Engine::Color color, float duration, float startDelay,
                                                             bool forward);
    // The same from transparent to color and back, holding it
    // delayBetweenFades (durationIn and durationOut swap when not forward).
    virtual std::shared_ptr<Engine::Sequence> FadeOverlayInOut(Engine::Color color, float durationIn, float durationOut,
                                                               float delayBetweenFades, bool forward);
    virtual const UIAudioData& audioData() const;
    // A new instance of the named UI sound (silent when none can be made).
    virtual std::unique_ptr<IUISound> CreateSound(const std::string& definition);
    // The cameras of the UI layers (off while the run is on screen).
    virtual void SetLayerCamerasActive(bool active) = 0;
    // The camera that renders the UI canvas; null without a UI root.
    virtual Engine::Camera* cameraUI() const { return nullptr; }
};

} // namespace Vellgate::UI::Core
