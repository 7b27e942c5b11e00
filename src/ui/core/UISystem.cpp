#include "ui/core/UISystem.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "ui/core/IUISound.h"
#include "ui/core/View.h"
#include "ui/core/ViewCallbackContainer.h"
#include "ui/menu/MainScreen.h"

#include <algorithm>

namespace Vellgate::UI::Core {

UISystem::UISystem() : _mainScreen(std::make_unique<Menu::MainScreen>()) {}

UISystem::~UISystem() = default;

void UISystem::ShowScreen(View* screen) {
    if (screen == _currentScreen) return;
    _currentScreen = screen;
    _screenChanged.Publish(screen);
}

void UISystem::ShowPopup(View& popup) { ShowPopup(popup.internalCallbacks()); }

void UISystem::ShowPopup(ViewCallbackContainer& container) {
    View* popup = container.view;
    if (!popup) return;
    if (std::find(_popups.begin(), _popups.end(), popup) != _popups.end()) {
        // Already open: close those above it.
        while (_popups.back() != popup) CloseCurrentPopup();
        return;
    }
    _popups.push_back(popup);
    if (Engine::SceneObject* object = popup->sceneObject()) object->transform()->SetAsLastSibling();
    container.load();
    container.show(nullptr);
    _popupShown.Publish(popup);
}

bool UISystem::IsPopupShown(const ViewCallbackContainer& container) const {
    return std::find(_popups.begin(), _popups.end(), container.view) != _popups.end();
}

void UISystem::CloseCurrentPopup() {
    if (_popups.empty()) return;
    View* popup = _popups.back();
    _popups.pop_back();
    popup->internalCallbacks().hide(nullptr);
    popup->OnClosedAsPopup();
    _popupClosed.Publish(popup);
    if (_popups.empty()) _lastPopupClosed.Publish();
}

void UISystem::SetLayer(Layer which, Engine::Transform* root) { _layers[static_cast<int>(which)] = root; }

Engine::Transform* UISystem::layer(Layer which) {
    Engine::Handle<Engine::Transform>& slot = _layers[static_cast<int>(which)];
    if (Engine::Transform* existing = slot.get()) return existing;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return nullptr;
    static const char* const names[] = {"Popups", "Screens", "SlideIns", "IngameFeedback"};
    Engine::SceneObject* object = scenes->CreateObject(names[static_cast<int>(which)]);
    scenes->DontDestroyOnLoad(object);
    slot = object->transform();
    return slot.get();
}

template <class T>
T* UISystem::Create(const T& templateView, Layer which) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) throw Engine::InvalidOperationError("Views are made from templates only while scenes run.");
    T* instance = scenes->Instantiate(templateView, layer(which));
    instance->sceneObject()->SetActive(false);
    return instance;
}

PopupBase* UISystem::CreateObject(const PopupBase& templateView) { return Create(templateView, Layer::Popups); }
ScreenBase* UISystem::CreateObject(const ScreenBase& templateView) { return Create(templateView, Layer::Screens); }
SlideInBase* UISystem::CreateObject(const SlideInBase& templateView) { return Create(templateView, Layer::SlideIns); }
InGameFeedbackBase* UISystem::CreateObject(const InGameFeedbackBase& templateView) {
    return Create(templateView, Layer::IngameFeedback);
}

std::unique_ptr<IUISound> UISystem::CreateSound(const std::string& definition) {
    return _soundFactory ? _soundFactory(definition) : nullptr;
}

void UISystem::SetOverlayImage(Engine::Image* image) {
    _overlayImage = image;
    SetOverlay(_overlayColor, _overlayEnabled);
}

void UISystem::SetOverlay(Engine::Color color, bool enabled) {
    _overlayColor = color;
    _overlayEnabled = enabled;
    if (Engine::Image* image = _overlayImage.get()) {
        image->setColor(color);
        image->setEnabled(enabled);
    }
}

// The previous overlay ends first; the new one starts at color with
// startAlpha and is paused for its caller to fill and play.
std::shared_ptr<Engine::Sequence> UISystem::StartOverlay(Engine::Color color, float startAlpha) {
    if (_overlaySequence) {
        auto previous = std::move(_overlaySequence);
        previous->Complete();
    }
    Engine::TweenManager* manager = Engine::TweenManager::active();
    if (!manager) return nullptr;
    SetOverlay(Engine::Color(color.r, color.g, color.b, color.a * startAlpha), true);
    auto sequence = manager->CreateSequence();
    sequence->Pause();
    Engine::Sequence* raw = sequence.get();
    sequence->OnComplete([this, raw] {
        SetOverlay(_overlayColor, false);
        if (_overlaySequence.get() == raw) _overlaySequence.reset();
    });
    _overlaySequence = sequence;
    return sequence;
}

namespace {
// A tween of the overlay's alpha as a fraction of color's.
std::shared_ptr<Engine::Tween> AlphaTo(Engine::TweenManager& manager, std::function<void(Engine::Color, bool)> set,
                                       Engine::Color color, float from, float to, float duration) {
    auto fraction = std::make_shared<float>(from);
    auto tween = manager.To<float>([fraction] { return *fraction; },
                                   [fraction, set, color](float v) {
                                       *fraction = v;
                                       set(Engine::Color(color.r, color.g, color.b, color.a * v), true);
                                   },
                                   to, duration);
    tween->SetEase(Engine::Ease::Linear);
    return tween;
}
} // namespace

std::shared_ptr<Engine::Sequence> UISystem::FadeOverlayOut(Engine::Color color, float duration, float startDelay,
                                                           bool forward) {
    auto sequence = StartOverlay(color, 1.0f);
    if (!sequence) return nullptr;
    auto set = [this](Engine::Color c, bool on) { SetOverlay(c, on); };
    sequence->AppendInterval(startDelay)
        .Append(AlphaTo(*Engine::TweenManager::active(), set, color, forward ? 1.0f : 0.0f, forward ? 0.0f : 1.0f,
                        duration));
    return sequence;
}

std::shared_ptr<Engine::Sequence> UISystem::FadeOverlayInOut(Engine::Color color, float durationIn, float durationOut,
                                                             float delayBetweenFades, bool forward) {
    auto sequence = StartOverlay(color, 0.0f);
    if (!sequence) return nullptr;
    auto set = [this](Engine::Color c, bool on) { SetOverlay(c, on); };
    Engine::TweenManager& manager = *Engine::TweenManager::active();
    sequence->Append(AlphaTo(manager, set, color, 0.0f, 1.0f, forward ? durationIn : durationOut))
        .AppendInterval(delayBetweenFades)
        .Append(AlphaTo(manager, set, color, 1.0f, 0.0f, forward ? durationOut : durationIn));
    return sequence;
}

void UISystem::Reflect(Engine::TypeBuilder<UISystem>& t) {
    t.Name("UISystem")
        .Implements<IUISystem>()
        .Implements<IUISystemInternal>()
        .Implements<ITemplateInstanceProvider<PopupBase>>()
        .Implements<ITemplateInstanceProvider<ScreenBase>>()
        .Implements<ITemplateInstanceProvider<SlideInBase>>()
        .Implements<ITemplateInstanceProvider<InGameFeedbackBase>>();
}

} // namespace Vellgate::UI::Core
