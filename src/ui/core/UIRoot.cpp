/*
 * Assembles, checks and scales the object under which the whole UI hangs. EnsureParts fills each
 * empty reference it handles with a part it builds, so it works both on an empty object and on one
 * that content has partly filled. Reflect registers the fields together with CheckLoaded, which
 * turns the list from Validate into an exception. Awake and OnCloned keep the held low-memory
 * references in step with the field, and SetBackground and FitCanvasToScreen change the parts once
 * they exist.
 */
#include "ui/core/UIRoot.h"

#include "engine/assets/Resources.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rendering/cameras/CameraCallbacks.h"
#include "ui/core/BackBarManager.h"
#include "ui/core/BackgroundTint.h"
#include "ui/core/LowMemoryReferences.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/OnboardingView.h"
#include "ui/core/OverlayTransitionController.h"
#include "ui/menu/BottomBarBackButton.h"
#include "ui/menu/IBriefPoster.h"
#include "ui/menu/StatusBarManager.h"

#include <algorithm>

namespace Vellgate::UI::Core {

namespace {
// A full-size element under parent.
Engine::RectTransform* Layer(const char* name, Engine::Transform* parent) {
    Engine::SceneObject* object = Engine::RectTransform::Create(name, parent);
    Engine::RectTransform* rect = Engine::RectTransform::Of(object);
    // Anchors at opposite corners tie the element to its parent, and a size delta of 0 then means
    // exactly the parent's size, also after a resize.
    rect->setAnchorMin(Engine::Vector2(0.0f));
    rect->setAnchorMax(Engine::Vector2(1.0f));
    rect->setSizeDelta(Engine::Vector2(0.0f));
    return rect;
}

// The project's layer of that name, when content is installed and names it.
int LayerNamed(const char* name) {
    // A negative index tells LayerCamera to leave the object's layer as it is.
    if (!Engine::Resources::installed()) return -1;
    return Engine::Resources::current().projectSettings().NameToLayer(name);
}

Engine::Camera* LayerCamera(const char* name, const char* layer, Engine::Transform* parent, float depth,
                            Rendering::CameraCallbacks*& callbacks) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
    if (const int index = LayerNamed(layer); index >= 0) object->setLayer(index);
    auto* camera = object->AddComponent<Engine::Camera>();
    // Nothing of the world: the UI's 3D content joins by layer.
    camera->setCullingMask(0);
    // Keeps what was drawn before this camera, so the three UI cameras can lie over each other.
    camera->setClearFlags(Engine::CameraClearFlags::Nothing);
    camera->setDepth(depth);
    // Fills only an empty slot; callbacks already set stay, and Validate reports them if they sit
    // on another object.
    if (!callbacks) callbacks = object->AddComponent<Rendering::CameraCallbacks>();
    return camera;
}

template <class T>
T* Part(const char* name, Engine::Transform* parent) {
    return Engine::SceneObject::Create(name, parent)->AddComponent<T>();
}

// The bar along the bottom edge, its button filling it.
BackBarManager* BackBar(Engine::Transform* parent) {
    Engine::RectTransform* holder = Layer("BackBarManager", parent);
    auto* manager = holder->sceneObject()->AddComponent<BackBarManager>();
    Engine::SceneObject* bar = Engine::RectTransform::Create("BackBar", holder);
    Engine::RectTransform* rect = Engine::RectTransform::Of(bar);
    // Both anchors lie on the bottom edge and the pivot at the bottom centre, so the bar grows
    // upward from the edge: under a parent 1080 wide it is 1080 wide and 160 high.
    rect->setAnchorMin(Engine::Vector2(0.0f, 0.0f));
    rect->setAnchorMax(Engine::Vector2(1.0f, 0.0f));
    rect->setPivot(Engine::Vector2(0.5f, 0.0f));
    rect->setSizeDelta(Engine::Vector2(0.0f, 160.0f));
    bar->AddComponent<Engine::Image>();
    auto* button = bar->AddComponent<Menu::BottomBarBackButton>();
    button->_button = bar->AddComponent<Engine::Button>();
    manager->_backBar = button;
    manager->_backBarTransform = rect;
    return manager;
}
} // namespace

// Null when the field is empty or its object does not implement IBriefPoster.
Menu::IBriefPoster* UIRoot::briefPoster() const { return dynamic_cast<Menu::IBriefPoster*>(_briefPoster); }

void UIRoot::Awake() {
    // lowMemoryReferences reads the held value, so it reflects the field only once this or
    // OnCloned has run.
    _heldLowMemoryReferences = _lowMemoryReferences;
    // Does nothing if the canvas is still missing; EnsureParts does not scale the one it makes, so
    // that takes a later call.
    FitCanvasToScreen();
}

LowMemoryReferences* UIRoot::lowMemoryReferences() const { return _heldLowMemoryReferences.get(); }

// A second call builds nothing new, as each part is made only when its reference is null. Among
// parts built here the order of the steps is the order under the canvas, and so decides what
// covers what: screens, popups, slide-ins, feedbacks, overlay, onboarding.
void UIRoot::EnsureParts() {
    Engine::SceneObject* self = sceneObject();
    if (!self) return;
    Engine::Transform* root = self->transform();
    if (!_canvas) _canvas = self->GetComponent<Engine::Canvas>();
    if (!_canvas) _canvas = Engine::RectTransform::Create("Canvas", root)->AddComponent<Engine::Canvas>();
    Engine::Transform* canvasRoot = _canvas->sceneObject()->transform();
    if (!_background) {
        Engine::RectTransform* rect = Layer("Background", canvasRoot);
        _background = rect->sceneObject()->AddComponent<BackgroundTint>();
        _background->_image = rect->sceneObject()->AddComponent<Engine::Image>();
    }
    // Shown behind popups only, with their screenshot.
    if (Engine::Image* image = _background->image(); !image || !image->texture())
        _background->sceneObject()->SetActive(false);
    if (!_screens) _screens = Layer("Screens", canvasRoot);
    if (!_popups) _popups = Layer("Popups", canvasRoot);
    if (!_slideins) _slideins = Layer("SlideIns", canvasRoot);
    if (!_ingameFeedbacks) _ingameFeedbacks = Layer("IngameFeedbacks", canvasRoot);
    if (!_overlayController) {
        Engine::RectTransform* rect = Layer("Overlay", canvasRoot);
        _overlayController = rect->sceneObject()->AddComponent<OverlayTransitionController>();
        _overlayController->_overlayImage = rect->sceneObject()->AddComponent<Engine::Image>();
        // Starts disabled, since the image spans the canvas and would cover the layers made before
        // it.
        _overlayController->_overlayImage->setEnabled(false);
    }
    if (!_onboardingView) {
        Engine::RectTransform* rect = Layer("Onboarding", canvasRoot);
        _onboardingView = rect->sceneObject()->AddComponent<OnboardingView>();
        // A view made here carries its references on its own object; the next step covers a view
        // that came without them, and gives them an object of their own.
        if (!_onboardingReferences) _onboardingReferences = rect->sceneObject()->AddComponent<OnboardingReferences>();
    }
    if (!_onboardingReferences) _onboardingReferences = Part<OnboardingReferences>("OnboardingReferences", canvasRoot);
    // Drawn in child order: after the onboarding view, so that what a
    // tutorial lifts into it shows above the dark overlay.
    if (!_onboardingHighlightContainer) _onboardingHighlightContainer = Layer("OnboardingHighlights", canvasRoot);
    if (!_uiCamera) _uiCamera = LayerCamera("UICamera", "UI", root, 10.0f, _uiCameraCallbacks);
    if (!_uiCamera1) _uiCamera1 = LayerCamera("UICamera1", "UI+1", root, 11.0f, _uiCamera1Callbacks);
    if (!_uiCamera2) _uiCamera2 = LayerCamera("UICamera2", "UI+2", root, 12.0f, _uiCamera2Callbacks);
    auto callbacksOf = [](Engine::Camera* camera, Rendering::CameraCallbacks*& callbacks) {
        if (callbacks) return;
        // For a camera that came from content: a component already on it is reused before one is
        // added, and either way the callbacks pass Validate's same-object check.
        callbacks = camera->GetComponent<Rendering::CameraCallbacks>();
        if (!callbacks) callbacks = camera->sceneObject()->AddComponent<Rendering::CameraCallbacks>();
    };
    callbacksOf(_uiCamera, _uiCameraCallbacks);
    callbacksOf(_uiCamera1, _uiCamera1Callbacks);
    callbacksOf(_uiCamera2, _uiCamera2Callbacks);
    if (!_eventSystem) _eventSystem = Part<Engine::EventSystem>("EventSystem", root);
    if (!_statusBarManager) _statusBarManager = Part<Menu::StatusBarManager>("StatusBarManager", canvasRoot);
    // Comes last under the canvas, so a bar built here draws above the layers.
    if (!_backBarManager) _backBarManager = BackBar(canvasRoot);
}

void UIRoot::SetBackground(std::shared_ptr<const Engine::Texture> texture, bool useTint, Engine::Color tintColor) {
    if (!_background) return;
    // Taken before texture is moved from below, after which it would read as null.
    const bool shown = texture != nullptr;
    _background->sceneObject()->SetActive(shown);
    if (Engine::Image* image = _background->image()) image->setTexture(std::move(texture));
    // Comes before SetTintColor, so that a colour passed in is the last one applied.
    if (shown) _background->ResetTint();
    if (useTint) _background->SetTintColor(tintColor);
}

Engine::Routine UIRoot::Init() {
    if (_statusBarManager) _statusBarManager->Init();
    co_yield nullptr;
    // The root canvas stays a screen-space overlay: this engine draws and
    // lays out no world-space canvas, so switching it would take the whole
    // UI off the screen and its rectangles off the screen's size.
}

void UIRoot::FitCanvasToScreen() {
    // Also keeps a reference size of 0 from being divided by.
    if (!_canvas || _referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) return;
    // Takes the smaller ratio so that the whole reference area fits: for a 1080 by 1920 reference,
    // a 2160 by 2880 screen gives 2 and 1.5, so the scale is 1.5 and some width is left over.
    const float scale = std::min(static_cast<float>(Engine::Screen::width()) / _referenceResolution.x,
                                 static_cast<float>(Engine::Screen::height()) / _referenceResolution.y);
    // A screen size of 0 would give scale 0 and is ignored; an unchanged scale skips the layout
    // pass.
    if (scale > 0.0f && scale != _canvas->scaleFactor()) {
        _canvas->setScaleFactor(scale);
        _canvas->UpdateLayout();
    }
}

bool UIRoot::Validate(std::vector<std::string>& problems) const {
    // Problems are appended to whatever the caller's list holds, so success means no new entry,
    // not an empty list.
    const std::size_t before = problems.size();
    auto require = [&problems](const void* reference, const char* field) {
        if (!reference) problems.push_back(std::string(field) + ": is not set");
    };
    require(_canvas, "_canvas");
    require(_background, "_background");
    require(_popups, "_popups");
    require(_screens, "_screens");
    require(_slideins, "_slideins");
    require(_ingameFeedbacks, "_ingameFeedbacks");
    require(_onboardingHighlightContainer, "_onboardingHighlightContainer");
    // The layer cameras are what the UI system switches and what models
    // shown in the UI render between: a root without one is not a UI root.
    const struct {
        const Engine::Camera* camera;
        const Rendering::CameraCallbacks* callbacks;
        const char* cameraField;
        const char* callbacksField;
    } cameras[] = {{_uiCamera, _uiCameraCallbacks, "_uiCamera", "_uiCameraCallbacks"},
                   {_uiCamera1, _uiCamera1Callbacks, "_uiCamera1", "_uiCamera1Callbacks"},
                   {_uiCamera2, _uiCamera2Callbacks, "_uiCamera2", "_uiCamera2Callbacks"}};
    for (const auto& c : cameras) {
        require(c.camera, c.cameraField);
        require(c.callbacks, c.callbacksField);
        // Compared only when both are set, so a missing one is reported once.
        if (c.camera && c.callbacks && c.callbacks->sceneObject() != c.camera->sceneObject())
            problems.push_back(std::string(c.callbacksField) + ": is not on the object of " + c.cameraField);
    }
    // The event system, status bar, onboarding view and its references may be absent here;
    // EnsureParts makes them.
    require(_backBarManager, "_backBarManager");
    require(_overlayController, "_overlayController");
    return problems.size() == before;
}

// Gathers all problems into one message, such as "_canvas: is not set; _popups: is not set", so
// that everything wrong with a root is told in one go.
void UIRoot::CheckLoaded(const UIRoot& root) {
    std::vector<std::string> problems;
    if (root.Validate(problems)) return;
    std::string text;
    for (const std::string& problem : problems)
        text += (text.empty() ? "" : "; ") + problem;
    throw Engine::InvalidDataError(text);
}

void UIRoot::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Leads the references to the copy's own parts; a new reference field needs a line here as
    // well as in Reflect.
    _canvas = map.Map(_canvas);
    _background = map.Map(_background);
    _popups = map.Map(_popups);
    _screens = map.Map(_screens);
    _slideins = map.Map(_slideins);
    _ingameFeedbacks = map.Map(_ingameFeedbacks);
    _onboardingHighlightContainer = map.Map(_onboardingHighlightContainer);
    _uiCamera = map.Map(_uiCamera);
    _uiCamera1 = map.Map(_uiCamera1);
    _uiCamera2 = map.Map(_uiCamera2);
    _inputHandler = map.Map(_inputHandler);
    _safeAreaHelper = map.Map(_safeAreaHelper);
    _briefPoster = map.Map(_briefPoster);
    _statusBarManager = map.Map(_statusBarManager);
    _backBarManager = map.Map(_backBarManager);
    _uiCameraCallbacks = map.Map(_uiCameraCallbacks);
    _uiCamera1Callbacks = map.Map(_uiCamera1Callbacks);
    _uiCamera2Callbacks = map.Map(_uiCamera2Callbacks);
    _onboardingReferences = map.Map(_onboardingReferences);
    _onboardingView = map.Map(_onboardingView);
    _overlayController = map.Map(_overlayController);
    _lowMemoryReferences = map.Map(_lowMemoryReferences);
    // Follows the line above, so that the held value is the mapped one and not the original's.
    _heldLowMemoryReferences = _lowMemoryReferences;
    _eventSystem = map.Map(_eventSystem);
}

void UIRoot::Reflect(Engine::TypeBuilder<UIRoot>& t) {
    // _heldLowMemoryReferences is left out, since Awake sets it from _lowMemoryReferences.
    t.Name("UIRoot")
        .Base<Engine::Behaviour>()
        .Field("_canvas", &UIRoot::_canvas)
        .Field("_background", &UIRoot::_background)
        .Field("_popups", &UIRoot::_popups)
        .Field("_screens", &UIRoot::_screens)
        .Field("_slideins", &UIRoot::_slideins)
        .Field("_ingameFeedbacks", &UIRoot::_ingameFeedbacks)
        .Field("_onboardingHighlightContainer", &UIRoot::_onboardingHighlightContainer)
        .Field("_uiCamera", &UIRoot::_uiCamera)
        .Field("_uiCamera1", &UIRoot::_uiCamera1)
        .Field("_uiCamera2", &UIRoot::_uiCamera2)
        .Field("_inputHandler", &UIRoot::_inputHandler)
        .Field("_safeAreaHelper", &UIRoot::_safeAreaHelper)
        .Field("_briefPoster", &UIRoot::_briefPoster)
        .Field("_statusBarManager", &UIRoot::_statusBarManager)
        .Field("_backBarManager", &UIRoot::_backBarManager)
        .Field("_uiCameraCallbacks", &UIRoot::_uiCameraCallbacks)
        .Field("_uiCamera1Callbacks", &UIRoot::_uiCamera1Callbacks)
        .Field("_uiCamera2Callbacks", &UIRoot::_uiCamera2Callbacks)
        .Field("_onboardingReferences", &UIRoot::_onboardingReferences)
        .Field("_onboardingView", &UIRoot::_onboardingView)
        .Field("_overlayController", &UIRoot::_overlayController)
        .Field("_lowMemoryReferences", &UIRoot::_lowMemoryReferences)
        .Field("_eventSystem", &UIRoot::_eventSystem)
        .Field("_referenceResolution", &UIRoot::_referenceResolution)
        .LoadCheck(&UIRoot::CheckLoaded);
}

} // namespace Vellgate::UI::Core
