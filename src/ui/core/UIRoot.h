#pragma once
// The scene component at the root of the UI: the root canvas, the
// background image shown (blurred, tinted) behind popups, the layers views
// are made under, the UI cameras and the UI's managers. The composition
// root makes one for the application's life; parts its template does not
// give are made here (EnsureParts), so a bare UIRoot is complete.
//
// The input handler is a run component the UI cannot name: it is held as a
// behaviour and handed out by the composition root. The pointer event
// system, whose enabled state is whether the UI takes touch input, is held
// here for the UI system.
//
// Init() is the start routine the loading state waits for: the status bar
// takes its small bar and one frame passes. The root canvas stays a
// screen-space overlay (world-space canvases are not drawn here).
//
// The UI is laid out for a reference screen (_referenceResolution, the
// template's 1080 x 1920): the root canvas's scale fits that screen into
// the real one (the smaller of the two ratios), so a canvas unit is the
// same share of the screen on every device and the template's sizes and
// fonts hold. A zero reference leaves the canvas at one unit a pixel.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <optional>

namespace Engine {
class Camera;
class Canvas;
class CloneMap;
class EventSystem;
class Image;
class RectTransform;
class Texture;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {
class StatusBarManager;
}

namespace Vellgate::UI::Core {

class BackBarManager;
class OnboardingReferences;
class OnboardingView;

class UIRoot : public Engine::Behaviour {
public:
    // Designer references.
    Engine::Canvas* _canvas = nullptr;
    Engine::Image* _background = nullptr;
    Engine::RectTransform* _popups = nullptr;
    Engine::RectTransform* _screens = nullptr;
    Engine::RectTransform* _slideins = nullptr;
    Engine::RectTransform* _ingameFeedbacks = nullptr;
    Engine::RectTransform* _onboardingHighlightContainer = nullptr;
    Engine::Camera* _uiCamera = nullptr;
    Engine::Camera* _uiCamera1 = nullptr;
    Engine::Camera* _uiCamera2 = nullptr;
    Engine::EventSystem* _eventSystem = nullptr;
    Engine::Behaviour* _inputHandler = nullptr;
    Engine::Behaviour* _safeAreaHelper = nullptr;
    Menu::StatusBarManager* _statusBarManager = nullptr;
    BackBarManager* _backBarManager = nullptr;
    OnboardingReferences* _onboardingReferences = nullptr;
    OnboardingView* _onboardingView = nullptr;
    Engine::Image* _overlayImage = nullptr;
    Engine::Vector2 _referenceResolution{0.0f, 0.0f};

    Engine::Canvas* rootCanvas() const { return _canvas; }
    Engine::Image* background() const { return _background; }
    Engine::RectTransform* popups() const { return _popups; }
    Engine::RectTransform* screens() const { return _screens; }
    Engine::RectTransform* slideins() const { return _slideins; }
    Engine::RectTransform* ingameFeedback() const { return _ingameFeedbacks; }
    Engine::RectTransform* onboardingHighlightContainer() const { return _onboardingHighlightContainer; }
    Engine::Camera* cameraUI() const { return _uiCamera; }
    Engine::Camera* cameraUI1() const { return _uiCamera1; }
    Engine::Camera* cameraUI2() const { return _uiCamera2; }
    Engine::EventSystem* eventSystem() const { return _eventSystem; }
    Engine::Behaviour* inputHandler() const { return _inputHandler; }
    Engine::Behaviour* safeAreaHelper() const { return _safeAreaHelper; }
    Menu::StatusBarManager* statusBarManager() const { return _statusBarManager; }
    BackBarManager* backBarManager() const { return _backBarManager; }
    OnboardingReferences* onboardingReferences() const { return _onboardingReferences; }
    OnboardingView* onboardingView() const { return _onboardingView; }
    Engine::Image* overlayImage() const { return _overlayImage; }

    // Makes every part the references leave empty (input handler and safe
    // area helper excepted: they belong to other subsystems).
    void EnsureParts();
    // Shows texture as the background (its colour back to the starting one)
    // or hides the image when null; with useTint the colour is the starting
    // colour blended towards tintColor (full alpha) by tintColor's alpha.
    void SetBackground(std::shared_ptr<const Engine::Texture> texture, bool useTint, Engine::Color tintColor);
    Engine::Routine Init();
    // The root canvas's scale for the screen as it is now (see above).
    void FitCanvasToScreen();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<UIRoot>& t);

protected:
    void Awake() override { FitCanvasToScreen(); }
    void LateUpdate() override { FitCanvasToScreen(); }

private:
    std::optional<Engine::Color> _backgroundStartColor;
};

} // namespace Vellgate::UI::Core
