#pragma once
// The scene component at the root of the UI: the root canvas, the
// background image shown (blurred, tinted) behind popups, the layers views
// are made under, the three UI cameras with their render-callback
// components (the main UI camera draws the canvas layer "UI", the layer
// cameras "UI+1" and "UI+2"), the full-screen overlay's controller and the
// UI's managers. The composition root makes one from the content template
// (UI/UIRoot) for the application's life; parts a bare root lacks are made
// here (EnsureParts), so a root without a template (in tests) is complete
// too.
//
// The input handler and the safe-area helper are components of subsystems
// above the UI: they are held as behaviours and handed out by the
// composition root; the brief poster is read as its interface. The pointer
// event system, whose enabled state is whether the UI takes touch input, is
// held here for the UI system.
//
// Init() is the start routine the loading state runs first and waits for:
// the status bar takes its small bar and one frame passes. The root canvas
// then stays a screen-space overlay (this engine draws no world-space
// canvas).
//
// SetBackground shows texture in the background (its object active exactly
// while a texture is given, its tint reset to the start colour) and, with
// useTint, lays tintColor over it (BackgroundTint); null hides it.
//
// The UI is laid out for a reference screen (_referenceResolution, the
// template's 1080 x 1920): the root canvas's scale fits that screen into
// the real one (the smaller of the two ratios), so a canvas unit is the
// same share of the screen on every device and the template's sizes and
// fonts hold. A zero reference leaves the canvas at one unit a pixel.
//
// Load check (a template that holds one): the canvas, the background, the
// five layer rectangles, the three cameras with their callback components
// on the cameras' own objects, the back-bar manager and the overlay
// controller must be set; otherwise the template is refused naming the
// field ("_uiCamera1: is not set"), so the game does not start half-built.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class Canvas;
class CloneMap;
class EventSystem;
class RectTransform;
class Texture;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {
class CameraCallbacks;
}

namespace Vellgate::UI::Menu {
class IBriefPoster;
class StatusBarManager;
} // namespace Vellgate::UI::Menu

namespace Vellgate::UI::Core {

class BackBarManager;
class BackgroundTint;
class LowMemoryReferences;
class OnboardingReferences;
class OnboardingView;
class OverlayTransitionController;

class UIRoot : public Engine::Behaviour {
public:
    // Designer references.
    Engine::Canvas* _canvas = nullptr;
    BackgroundTint* _background = nullptr;
    Engine::RectTransform* _popups = nullptr;
    Engine::RectTransform* _screens = nullptr;
    Engine::RectTransform* _slideins = nullptr;
    Engine::RectTransform* _ingameFeedbacks = nullptr;
    Engine::RectTransform* _onboardingHighlightContainer = nullptr;
    Engine::Camera* _uiCamera = nullptr;
    Engine::Camera* _uiCamera1 = nullptr;
    Engine::Camera* _uiCamera2 = nullptr;
    Engine::Behaviour* _inputHandler = nullptr;
    Engine::Behaviour* _safeAreaHelper = nullptr;
    Engine::Behaviour* _briefPoster = nullptr;
    Menu::StatusBarManager* _statusBarManager = nullptr;
    BackBarManager* _backBarManager = nullptr;
    Rendering::CameraCallbacks* _uiCameraCallbacks = nullptr;
    Rendering::CameraCallbacks* _uiCamera1Callbacks = nullptr;
    Rendering::CameraCallbacks* _uiCamera2Callbacks = nullptr;
    OnboardingReferences* _onboardingReferences = nullptr;
    OnboardingView* _onboardingView = nullptr;
    OverlayTransitionController* _overlayController = nullptr;
    LowMemoryReferences* _lowMemoryReferences = nullptr;
    Engine::EventSystem* _eventSystem = nullptr;
    Engine::Vector2 _referenceResolution{0.0f, 0.0f};

    Engine::Canvas* rootCanvas() const { return _canvas; }
    BackgroundTint* background() const { return _background; }
    Engine::RectTransform* popups() const { return _popups; }
    Engine::RectTransform* screens() const { return _screens; }
    Engine::RectTransform* slideins() const { return _slideins; }
    Engine::RectTransform* ingameFeedback() const { return _ingameFeedbacks; }
    Engine::RectTransform* onboardingHighlightContainer() const { return _onboardingHighlightContainer; }
    Engine::Camera* cameraUI() const { return _uiCamera; }
    Engine::Camera* cameraUI1() const { return _uiCamera1; }
    Engine::Camera* cameraUI2() const { return _uiCamera2; }
    Engine::Behaviour* inputHandler() const { return _inputHandler; }
    Engine::Behaviour* safeAreaHelper() const { return _safeAreaHelper; }
    Menu::IBriefPoster* briefPoster() const;
    Menu::StatusBarManager* statusBarManager() const { return _statusBarManager; }
    BackBarManager* backBarManager() const { return _backBarManager; }
    Rendering::CameraCallbacks* uiCameraCallbacks() const { return _uiCameraCallbacks; }
    Rendering::CameraCallbacks* uiCamera1Callbacks() const { return _uiCamera1Callbacks; }
    Rendering::CameraCallbacks* uiCamera2Callbacks() const { return _uiCamera2Callbacks; }
    OnboardingReferences* onboardingReferences() const { return _onboardingReferences; }
    OnboardingView* onboardingView() const { return _onboardingView; }
    OverlayTransitionController* overlayController() const { return _overlayController; }
    // Null once the low-memory trigger has destroyed them.
    LowMemoryReferences* lowMemoryReferences() const;
    Engine::EventSystem* eventSystem() const { return _eventSystem; }

    // Makes every part the references leave empty (input handler, safe
    // area helper, brief poster and low-memory references excepted: they
    // belong to other subsystems or are only read by them).
    void EnsureParts();
    void SetBackground(std::shared_ptr<const Engine::Texture> texture, bool useTint, Engine::Color tintColor);
    Engine::Routine Init();
    // The root canvas's scale for the screen as it is now (see above).
    void FitCanvasToScreen();

    // The parts a root must hold (see the load check); appends "field: rule"
    // for each missing one.
    bool Validate(std::vector<std::string>& problems) const;
    static void CheckLoaded(const UIRoot& root);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<UIRoot>& t);

protected:
    void Awake() override;
    void LateUpdate() override { FitCanvasToScreen(); }

private:
    // The references are destroyed while the root lives: held checked.
    Engine::Handle<LowMemoryReferences> _heldLowMemoryReferences;
};

} // namespace Vellgate::UI::Core
