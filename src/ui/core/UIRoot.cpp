#include "ui/core/UIRoot.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/CloneMap.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/BackBarManager.h"
#include "ui/core/OnboardingReferences.h"
#include "ui/core/OnboardingView.h"
#include "ui/menu/StatusBarManager.h"

#include <algorithm>

namespace Vellgate::UI::Core {

namespace {
// A full-size element under parent.
Engine::RectTransform* Layer(const char* name, Engine::Transform* parent) {
    Engine::SceneObject* object = Engine::RectTransform::Create(name, parent);
    Engine::RectTransform* rect = Engine::RectTransform::Of(object);
    rect->setAnchorMin(Engine::Vector2(0.0f));
    rect->setAnchorMax(Engine::Vector2(1.0f));
    rect->setSizeDelta(Engine::Vector2(0.0f));
    return rect;
}

Engine::Camera* LayerCamera(const char* name, Engine::Transform* parent, float depth) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
    auto* camera = object->AddComponent<Engine::Camera>();
    // Nothing of the world: the UI's 3D content joins by layer.
    camera->setCullingMask(0);
    camera->setClearFlags(Engine::CameraClearFlags::Nothing);
    camera->setDepth(depth);
    return camera;
}

template <class T>
T* Part(const char* name, Engine::Transform* parent) {
    return Engine::SceneObject::Create(name, parent)->AddComponent<T>();
}
} // namespace

void UIRoot::EnsureParts() {
    Engine::SceneObject* self = sceneObject();
    if (!self) return;
    Engine::Transform* root = self->transform();
    if (!_canvas) _canvas = self->GetComponent<Engine::Canvas>();
    if (!_canvas) _canvas = Engine::RectTransform::Create("Canvas", root)->AddComponent<Engine::Canvas>();
    Engine::Transform* canvasRoot = _canvas->sceneObject()->transform();
    if (!_background) {
        Engine::RectTransform* rect = Layer("Background", canvasRoot);
        _background = rect->sceneObject()->AddComponent<Engine::Image>();
    }
    // Shown behind popups only, with their screenshot.
    if (!_background->texture()) _background->setEnabled(false);
    if (!_screens) _screens = Layer("Screens", canvasRoot);
    if (!_popups) _popups = Layer("Popups", canvasRoot);
    if (!_slideins) _slideins = Layer("SlideIns", canvasRoot);
    if (!_ingameFeedbacks) _ingameFeedbacks = Layer("IngameFeedbacks", canvasRoot);
    if (!_onboardingHighlightContainer) _onboardingHighlightContainer = Layer("OnboardingHighlights", canvasRoot);
    if (!_overlayImage) {
        Engine::RectTransform* rect = Layer("Overlay", canvasRoot);
        _overlayImage = rect->sceneObject()->AddComponent<Engine::Image>();
    }
    if (!_overlayImage->texture()) _overlayImage->setEnabled(false);
    if (!_onboardingView) {
        Engine::RectTransform* rect = Layer("Onboarding", canvasRoot);
        _onboardingView = rect->sceneObject()->AddComponent<OnboardingView>();
        if (!_onboardingReferences) _onboardingReferences = rect->sceneObject()->AddComponent<OnboardingReferences>();
    }
    if (!_onboardingReferences) _onboardingReferences = Part<OnboardingReferences>("OnboardingReferences", canvasRoot);
    if (!_uiCamera) _uiCamera = LayerCamera("UICamera", root, 10.0f);
    if (!_uiCamera1) _uiCamera1 = LayerCamera("UICamera1", root, 11.0f);
    if (!_uiCamera2) _uiCamera2 = LayerCamera("UICamera2", root, 12.0f);
    if (!_eventSystem) _eventSystem = Part<Engine::EventSystem>("EventSystem", root);
    if (!_statusBarManager) _statusBarManager = Part<Menu::StatusBarManager>("StatusBarManager", canvasRoot);
    if (!_backBarManager) _backBarManager = Part<BackBarManager>("BackBarManager", canvasRoot);
}

void UIRoot::SetBackground(std::shared_ptr<const Engine::Texture> texture, bool useTint, Engine::Color tintColor) {
    if (!_background) return;
    if (!_backgroundStartColor) _backgroundStartColor = _background->color();
    const Engine::Color start = *_backgroundStartColor;
    const bool shown = texture != nullptr;
    _background->setTexture(std::move(texture));
    _background->setEnabled(shown);
    if (shown) _background->setColor(start);
    if (useTint) {
        const float t = tintColor.a;
        const Engine::Color tint(tintColor.r, tintColor.g, tintColor.b, 1.0f);
        _background->setColor(Engine::Color(start.r + (tint.r - start.r) * t, start.g + (tint.g - start.g) * t,
                                            start.b + (tint.b - start.b) * t, start.a + (tint.a - start.a) * t));
    }
}

Engine::Routine UIRoot::Init() {
    if (_statusBarManager) _statusBarManager->Init();
    co_yield nullptr;
    // The root canvas stays a screen-space overlay: this engine draws and
    // lays out no world-space canvas, so switching it would take the whole
    // UI off the screen and its rectangles off the screen's size.
}

void UIRoot::FitCanvasToScreen() {
    if (!_canvas || _referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f) return;
    const float scale = std::min(static_cast<float>(Engine::Screen::width()) / _referenceResolution.x,
                                 static_cast<float>(Engine::Screen::height()) / _referenceResolution.y);
    if (scale > 0.0f && scale != _canvas->scaleFactor()) {
        _canvas->setScaleFactor(scale);
        _canvas->UpdateLayout();
    }
}

void UIRoot::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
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
    _eventSystem = map.Map(_eventSystem);
    _inputHandler = map.Map(_inputHandler);
    _safeAreaHelper = map.Map(_safeAreaHelper);
    _statusBarManager = map.Map(_statusBarManager);
    _backBarManager = map.Map(_backBarManager);
    _onboardingReferences = map.Map(_onboardingReferences);
    _onboardingView = map.Map(_onboardingView);
    _overlayImage = map.Map(_overlayImage);
}

void UIRoot::Reflect(Engine::TypeBuilder<UIRoot>& t) {
    t.Name("UIRoot")
        .Base<Engine::Behaviour>()
        .Field("_canvas", &UIRoot::_canvas)
        .Field("_background", &UIRoot::_background)
        .Field("_popups", &UIRoot::_popups)
        .Field("_screens", &UIRoot::_screens)
        .Field("_slideins", &UIRoot::_slideins)
        .Field("_ingameFeedbacks", &UIRoot::_ingameFeedbacks)
        .Field("_onboardingHighlightContainer", &UIRoot::_onboardingHighlightContainer)
        .Field("_safeAreaHelper", &UIRoot::_safeAreaHelper)
        .Field("_overlayImage", &UIRoot::_overlayImage)
        .Field("_referenceResolution", &UIRoot::_referenceResolution);
}

} // namespace Vellgate::UI::Core
