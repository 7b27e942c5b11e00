/*
 * Shows and hides the four kinds of view (screens, popups, slide-ins and in-run feedbacks) through
 * their ViewCallbackContainers, and keeps input, back bar, status bar, audio and popup backgrounds
 * in step with them. A view is loaded, then shown, and whatever follows waits in a callback
 * wrapped by Guard, so steps may finish many frames after they began. _popupStack and
 * _currentScreen are changed before a view's show or a popup's hide starts, so callbacks see the
 * new state. Containers are held as plain pointers and must outlive their transitions. Init has to
 * come first, since it supplies the resources and the root.
 */
#include "ui/core/UISystem.h"

#include "analytics/IUIAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/timing/StaticUpdater.h"
#include "economy/records/ICurrencyKinds.h"
#include "engine/assets/Resources.h"
#include "engine/base/Errors.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/LabelDefaults.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "rendering/cameras/CameraCallbacks.h"
#include "rendering/cameras/ICameraCallbackReceiver.h"
#include "ui/core/BackBarManager.h"
#include "ui/core/HideoutRoomScreen.h"
#include "ui/core/INotEnoughCurrencyPopup.h"
#include "ui/core/IOnboardingSequence.h"
#include "ui/core/IScreenGrab.h"
#include "ui/core/IShopPopup.h"
#include "ui/core/IUISound.h"
#include "ui/core/LoadingScreen.h"
#include "ui/core/MaterialResources.h"
#include "ui/core/OnboardingHandle.h"
#include "ui/core/OnboardingView.h"
#include "ui/core/OverlayTransitionController.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ScreenResources.h"
#include "ui/core/SlideInResources.h"
#include "ui/core/UIResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/View.h"
#include "ui/core/ViewCallbackContainer.h"
#include "ui/menu/HintSpeechBubbleSystem.h"
#include "ui/menu/IMainScreen.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/run/IIngameScreen.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <filesystem>
#include <typeindex>

namespace Vellgate::UI::Core {

UISystem::UISystem() : _log(Vellgate::Core::Logging::Log::Create("UISystem")) {}

UISystem::~UISystem() {
    *_alive = false;
    // existing() can give null, in which case there is no updater left to deregister from.
    if (_registered)
        if (auto* updater = Vellgate::Core::Timing::StaticUpdater::existing()) updater->DeregisterUpdate(this);
}

void UISystem::Init(UIResources* resources, UIRoot* root) {
    _resources = resources;
    _root = root;
    // The font has to be loaded before GiveFont, which returns at once without one.
    LoadFont();
    if (root && root->sceneObject()) GiveFont(*root->sceneObject());
    if (resources && resources->audioData) _audioData = *resources->audioData;
    // Resolved only so that the bubbles' service exists from now on.
    if (ViewServices::installed()) ViewServices::Get<Menu::HintSpeechBubbleSystem>();
    if (root) {
        HookCameras(*root);
        if (OnboardingView* view = root->onboardingView())
            if (OnboardingReferences* references = root->onboardingReferences()) view->InvokeLoad(*references);
        if (BackBarManager* bar = root->backBarManager()) bar->HideBar(true);
    }
    // The flag keeps a second Init from registering twice. Without an active scene manager nothing
    // is registered, and a later Init can still do it.
    if (!_registered && Engine::SceneManager::active()) {
        Vellgate::Core::Timing::StaticUpdater::instance().RegisterForUpdate(this);
        _registered = true;
    }
}

void UISystem::HookCameras(UIRoot& root) {
    // The list is emptied first, so a repeated Init does not pile up subscriptions from earlier
    // roots.
    _cameraSubscriptions.clear();
    for (Rendering::CameraCallbacks* callbacks :
         {root.uiCameraCallbacks(), root.uiCamera1Callbacks(), root.uiCamera2Callbacks()}) {
        if (!callbacks) continue;
        _cameraSubscriptions.push_back(
            callbacks->onPreRender().Subscribe([this](int layer) { InvokePreRenderCamera(layer); }));
        _cameraSubscriptions.push_back(
            callbacks->onPostRender().Subscribe([this](int layer) { InvokePostRenderCamera(layer); }));
    }
}

// Wraps a callback so that it does nothing once the system is gone. The weak pointer expires
// together with the _alive member, and only then may the captured this no longer be used. An empty
// callback is accepted and ignored.
std::function<void()> UISystem::Guard(std::function<void()> next) {
    std::weak_ptr<bool> alive = _alive;
    return [alive, next = std::move(next)] {
        if (alive.expired()) return;
        if (next) next();
    };
}

UIRoot* UISystem::root() const { return _root.get(); }

// The three registry getters throw when their registry is missing, so callers may use the
// reference without a check. ingameFeedbacks() falls back to a member instead.
ScreenResources& UISystem::screens() {
    if (!_resources || !_resources->screens)
        throw Engine::InvalidOperationError("The UI resources have no screen registry.");
    return *_resources->screens;
}

PopupResources& UISystem::popups() {
    if (!_resources || !_resources->popups)
        throw Engine::InvalidOperationError("The UI resources have no popup registry.");
    return *_resources->popups;
}

SlideInResources& UISystem::slideins() {
    if (!_resources || !_resources->slideIns)
        throw Engine::InvalidOperationError("The UI resources have no slide-in registry.");
    return *_resources->slideIns;
}

Engine::Vector2 UISystem::rootCanvasDimensions() const {
    UIRoot* uiRoot = root();
    Engine::RectTransform* rect =
        uiRoot && uiRoot->sceneObject() ? Engine::RectTransform::Of(uiRoot->sceneObject()) : nullptr;
    // A root without a rectangle of its own is measured by its canvas's.
    if (!rect && uiRoot && uiRoot->rootCanvas()) rect = uiRoot->rootCanvas()->rectTransform();
    // A zero size means that there was nothing to measure.
    return rect ? rect->sizeDelta() : Engine::Vector2(0.0f);
}

Engine::Canvas* UISystem::rootCanvas() const {
    UIRoot* uiRoot = root();
    return uiRoot ? uiRoot->rootCanvas() : nullptr;
}

Engine::RectTransform* UISystem::onboardingHighlightContainer() const {
    UIRoot* uiRoot = root();
    return uiRoot ? uiRoot->onboardingHighlightContainer() : nullptr;
}

Menu::MainScreen& UISystem::mainScreen() { return screens().Get<Menu::MainScreen>("main"); }

// Passes silently for a view that sits on a scene object and throws otherwise. The message uses
// the registered type name if there is one, else the readable form of the C++ name.
void UISystem::RequireSceneObject(const View& view, const char* kind) {
    if (view.sceneObject()) return;
    const Engine::TypeInfo* type = Engine::TypeRegistry::Default().Find(std::type_index(typeid(view)));
    std::string name = typeid(view).name();
    if (type) {
        // __cxa_demangle allocates its result with malloc, hence the free below. If it fails it
        // gives null and the raw type name stays.
        name = type->fullName();
    } else if (int status = 0; char* readable = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status)) {
        name = readable;
        std::free(readable);
    }
    throw Engine::InvalidOperationError("The " + std::string(kind) + " " + name +
                                        " is no scene object: only a view made from its registry's template under "
                                        "the UI root can be shown.");
}

void UISystem::LoadFont() {
    // Once a font is loaded, later calls return here. After a failed load _font is still null, so
    // another Init tries again.
    if (_font || !_resources || _resources->font.empty() || !Engine::Resources::installed()) return;
    const std::filesystem::path file = Engine::Resources::current().root() / _resources->font;
    try {
        _font = Engine::Font::Load(file);
    } catch (const std::exception& error) {
        // Without the font the labels lay out nothing; the UI still works.
        _log->Error("The UI font " + _resources->font + " cannot be loaded: " + error.what());
    }
}

void UISystem::GiveFont(Engine::SceneObject& object) const {
    if (!_font) return;
    // Labels made later under the object (list rows, cells) find it here.
    auto* defaults = object.GetComponent<Engine::LabelDefaults>();
    if (!defaults) defaults = object.AddComponent<Engine::LabelDefaults>();
    // The defaults are overwritten on each call, while the existing labels below are filled only
    // where they have nothing of their own. A label with its own font thus keeps it but can still
    // receive the sheets.
    defaults->font = _font;
    if (_resources) {
        defaults->styleSheet = _resources->textStyles;
        defaults->spriteSheet = _resources->textSprites;
    }
    std::vector<Engine::Label*> labels;
    object.GetComponentsInChildren(labels, true);
    for (Engine::Label* label : labels) {
        if (!label->font()) label->setFont(_font);
        if (!_resources) continue;
        if (!label->styleSheet()) label->setStyleSheet(_resources->textStyles);
        if (!label->spriteSheet()) label->setSpriteSheet(_resources->textSprites);
    }
}

InGameFeedbackResources& UISystem::ingameFeedbacks() {
    return _resources && _resources->ingameFeedbacks ? *_resources->ingameFeedbacks : _ingameFeedbacks;
}

View* UISystem::currentScreen() const { return _currentScreen ? _currentScreen->view : nullptr; }
View* UISystem::currentPopup() const { return _popupStack.empty() ? nullptr : _popupStack.back()->view; }
View* UISystem::currentIngameFeedback() const {
    return _currentIngameFeedback ? _currentIngameFeedback->view : nullptr;
}

// Builds a new list, so a caller can close popups while walking through it.
std::vector<View*> UISystem::popupStack() const {
    std::vector<View*> views;
    for (ViewCallbackContainer* c : _popupStack)
        views.push_back(c->view);
    return views;
}

bool UISystem::inputAllowed() const {
    // The event system is the authority while there is one; the stored flag answers only without
    // it. setInputAllowed writes both, so the two agree after each call.
    if (UIRoot* root = _root.get())
        if (Engine::EventSystem* events = root->eventSystem()) return events->enabled();
    return _inputAllowed;
}

void UISystem::setInputAllowed(bool value) {
    _inputAllowed = value;
    if (UIRoot* root = _root.get())
        if (Engine::EventSystem* events = root->eventSystem()) events->setEnabled(value);
}

// --- common steps

void UISystem::ShowStep(ViewCallbackContainer& container, std::function<void()> callback) {
    // The last sibling is drawn over the others, so the view being shown comes out on top of its
    // layer.
    if (container.view)
        if (Engine::SceneObject* object = container.view->sceneObject()) object->transform()->SetAsLastSibling();
    container.load();
    // What a view made while loading (the main screen's pages) draws with
    // the same font.
    if (container.view)
        if (Engine::SceneObject* object = container.view->sceneObject()) GiveFont(*object);
    // Input goes off before show is called, not after. A view that finishes at once runs the
    // callback inside show, and blocking afterwards would leave input off for good.
    setInputAllowed(false);
    container.show(Guard([this, callback = std::move(callback)] {
        setInputAllowed(true);
        if (callback) callback();
    }));
    // By now the container is already on the popup stack or set as the current screen, which is
    // what the volume decision reads.
    UpdateAudio();
}

void UISystem::HideStep(ViewCallbackContainer& container, std::function<void()> callback) {
    // Closing a popup also ends the in-run feedback and empties its queue, before the popup itself
    // starts to hide.
    EndIngameFeedbackTurn();
    container.hide(Guard(std::move(callback)));
}

void UISystem::UpdateAudio() {
    // One popup that lowers the volume is enough, wherever it lies in the stack. The screen is
    // asked only if no popup does.
    bool lower = false;
    for (ViewCallbackContainer* popup : _popupStack)
        if (popup->view && popup->view->lowersVolume()) lower = true;
    if (!lower && _currentScreen && _currentScreen->view) lower = _currentScreen->view->lowersVolume();
    _volumeLowered = lower;
    if (_snapshotOverride) _snapshotOverride(_audioData.lowerVolumeSnapshot(), lower);
}

void UISystem::ReleaseBackgrounds() {
    // The root lets go of the background first, so that it does not hold a texture that is
    // destroyed just below.
    SetBackground(nullptr, false);
    // Entries may be null: popups shown without a screenshot have one too.
    for (auto& texture : _backgroundStack)
        if (texture) {
            texture->Release();
            texture->Destroy();
        }
    _backgroundStack.clear();
}

void UISystem::SetBackground(const std::shared_ptr<Engine::RenderTexture>& texture, bool useTint) {
    UIRoot* root = _root.get();
    if (!root) return;
    // Without resources the tint is fully transparent black.
    const Engine::Color tint = _resources ? _resources->popupBackgroundTint : Engine::Color(0, 0, 0, 0);
    root->SetBackground(texture, useTint, tint);
}

void UISystem::SetStatusBarMode(Menu::StatusBarMode mode) {
    if (UIRoot* root = _root.get())
        if (Menu::StatusBarManager* bar = root->statusBarManager()) bar->SetStatusBarMode(mode, false, false);
}

void UISystem::ShowBackBar(bool show, bool instant) {
    UIRoot* root = _root.get();
    BackBarManager* bar = root ? root->backBarManager() : nullptr;
    if (!bar) return;
    if (show) bar->ShowBar(instant);
    else bar->HideBar(instant);
}

void UISystem::ReportScreenClosed(ViewCallbackContainer& screen) {
    if (_analytics && screen.view) _analytics->ScreenClosed(screen.view->name());
}

// --- screens

void UISystem::ShowScreen(View* screen) {
    // Null means that no screen should be shown. The check avoids the error HideCurrentScreen logs
    // when there is nothing to hide.
    if (!screen) {
        if (_currentScreen) HideCurrentScreen();
        return;
    }
    ShowScreen(screen->internalCallbacks());
}

void UISystem::ShowScreen(ViewCallbackContainer& container) {
    if (container.view) RequireSceneObject(*container.view, "screen");
    // Asking for the screen already shown changes nothing; popups above it stay open as well.
    if (_currentScreen && _currentScreen->view == container.view) return;
    if (!_popupStack.empty()) CloseAllPopups();
    if (!_currentScreen) {
        ChangeScreen(container);
        return;
    }
    setInputAllowed(false);
    ReportScreenClosed(*_currentScreen);
    // Only the pointer is kept until the old screen has gone, so the container must live at least
    // that long. Until then _currentScreen is still the old screen.
    ViewCallbackContainer* next = &container;
    _currentScreen->hide(Guard([this, next] { ChangeScreen(*next); }));
}

void UISystem::ChangeScreen(ViewCallbackContainer& container) {
    // Set before ShowStep, whose last action works out the volume from the current screen.
    _currentScreen = &container;
    EndIngameFeedbackTurn();
    View* view = container.view;
    if (dynamic_cast<HideoutRoomScreen*>(view)) SetStatusBarMode(Menu::StatusBarMode::HideoutRoom);
    ShowStep(container, nullptr);
    if (auto* screen = dynamic_cast<ScreenBase*>(view)) {
        if (_analytics) _analytics->ScreenShown(screen->name(), screen->GetCurrentPageName());
    } else {
        // The view is shown all the same; only the analytics report, which needs a ScreenBase, is
        // left out.
        _log->Error("Showing screen " + (view ? view->name() : std::string()) +
                    " but it's not a ScreenBase! How can that happen?!");
    }
    // ShowScreen closed the popups before coming here, so no background of theirs is wanted any
    // more.
    ReleaseBackgrounds();
    // Sent as soon as the show has been started; the screen's transition may still be running.
    _screenChanged.Publish(view);
}

void UISystem::HideCurrentScreen() {
    if (!_currentScreen) {
        _log->Error("HideCurrentScreen without a current screen: nothing is hidden.");
        return;
    }
    setInputAllowed(false);
    ReportScreenClosed(*_currentScreen);
    ViewCallbackContainer* screen = _currentScreen;
    // Cleared before the hide, so that the callback can tell whether another screen has arrived in
    // the meantime.
    _currentScreen = nullptr;
    // Input is held only while the screen goes: with nothing shown after
    // it (the run's world alone) it would otherwise stay blocked for good.
    screen->hide(Guard([this] {
        // If a screen or popup has come up since, input is left alone, because its own show step
        // decides when input returns.
        if (!_currentScreen && _popupStack.empty()) setInputAllowed(true);
    }));
    UpdateAudio();
}

// --- popups

void UISystem::ShowPopup(View& popup) { ShowPopup(popup.internalCallbacks()); }

bool UISystem::IsPopupShown(const ViewCallbackContainer& container) const {
    return std::find(_popupStack.begin(), _popupStack.end(), &container) != _popupStack.end();
}

void UISystem::ShowPopup(ViewCallbackContainer& container) {
    if (!container.view) return;
    RequireSceneObject(*container.view, "popup");
    // A popup that is already open is brought back by closing what lies above it. With A, B and C
    // open, asking for A closes C and then B. The loop ends because each close takes its popup off
    // the stack at once.
    if (IsPopupShown(container)) {
        while (!_popupStack.empty() && _popupStack.back() != &container)
            CloseCurrentPopup();
        return;
    }
    // Only one popup may wait for its screenshot at a time. A second request in that span is
    // dropped with a warning, not queued.
    if (_showingPopup) {
        const std::string waiting =
            _waitingPopup && _waitingPopup->view ? _waitingPopup->view->name() : std::string("another popup");
        _log->Warning("The popup " + container.view->name() + " is dropped: " + waiting + " waits for its screenshot.");
        return;
    }
    _showingPopup = true;
    _waitingPopup = &container;
    auto* popup = dynamic_cast<PopupBase*>(container.view);
    if (popup) SetStatusBarMode(popup->statusBarMode());
    std::vector<Engine::Camera*> cameras;
    // A loading screen that has closed stays in its scene but covers nothing.
    const LoadingScreen* loading =
        _loadingCameras ? Engine::SceneObject::FindObjectOfType<LoadingScreen>(false) : nullptr;
    // The cameras given by _loadingCameras are used only while a loading screen is up; otherwise
    // the grab service gets null and no list.
    const bool fromCameras = loading && loading->stage() != LoadingScreen::Stage::Closed;
    if (fromCameras) cameras = _loadingCameras();
    if ((popup && popup->IsPopupFullscreen()) || !_screenGrab) {
        // Nothing to grab without a grab service: the popup shows over
        // nothing rather than not at all.
        SetBackground(nullptr, false);
        // The null entry keeps the backgrounds paired with the popups: each popup that opens adds
        // one entry, and closing removes the last.
        _backgroundStack.push_back(nullptr);
        NextPopup(container);
        return;
    }
    // The popup now on top jumps to the end of its transition, so the screenshot does not catch it
    // halfway.
    if (!_popupStack.empty()) _popupStack.back()->skipTransition();
    ViewCallbackContainer* waiting = &container;
    std::weak_ptr<bool> alive = _alive;
    _screenGrab->GetScreenShot(
        [this, alive, waiting](std::shared_ptr<Engine::RenderTexture> texture) {
            // With the system gone nobody else would destroy the texture, so it is done here
            // before anything of this object is touched.
            if (alive.expired()) {
                if (texture) texture->Destroy();
                return;
            }
            ScreenshotArrived(*waiting, std::move(texture));
        },
        fromCameras ? &cameras : nullptr, BackgroundScale);
}

void UISystem::ScreenshotArrived(ViewCallbackContainer& container, std::shared_ptr<Engine::RenderTexture> texture) {
    // The blur takes two passes, pass 1 into the temporary texture and pass 0 back, because a
    // texture cannot be read and written in the same blit. The result ends up in the texture that
    // came in.
    if (texture && UseBlur && _resources && _resources->materials) {
        const Engine::Material& blur = _resources->materials->blurMaterial();
        auto temp = Engine::RenderTexture::GetTemporary(texture->width(), texture->height(), 0);
        temp->setName("Temp");
        Engine::Graphics::Blit(*texture, *temp, &blur, 1);
        Engine::Graphics::Blit(*temp, *texture, &blur, 0);
        texture->setName("Blurred");
        Engine::RenderTexture::ReleaseTemporary(temp);
    }
    auto* popup = dynamic_cast<PopupBase*>(container.view);
    // The background is set before the push, since the move below leaves texture empty. A null
    // texture is pushed too and keeps the pairing with the popups.
    SetBackground(texture, popup && popup->applyBackgroundTint());
    _backgroundStack.push_back(std::move(texture));
    NextPopup(container);
}

void UISystem::NextPopup(ViewCallbackContainer& container) {
    View* view = container.view;
    const bool backButton = view->showBackButton();
    // The first popup sends the feedback and the screen to the background. A later one covers just
    // the popup below it, as the rest is already there.
    if (_popupStack.empty()) {
        if (_currentIngameFeedback) {
            _currentIngameFeedback->loseFocus();
            _currentIngameFeedback->moveToBackground();
        }
        if (_currentScreen) {
            _currentScreen->moveToBackground();
            if (backButton)
                if (auto* main = dynamic_cast<Menu::IMainScreen*>(_currentScreen->view))
                    main->SetNavigationActive(false, true, nullptr);
        }
    } else {
        ViewCallbackContainer* top = _popupStack.back();
        // The bar of the popup below disappears at once, so the new popup can bring in its own
        // with the normal transition.
        if (top->view->showBackButton()) ShowBackBar(false, true);
        top->moveToBackground();
    }
    if (backButton) ShowBackBar(true, false);
    else ShowBackBar(false, true);
    // On the stack before ShowStep, so that the volume decision already counts this popup.
    _popupStack.push_back(&container);
    // The wait is over before the view loads and shows, so a popup requested during those steps is
    // not dropped.
    _showingPopup = false;
    _waitingPopup = nullptr;
    ShowStep(container, nullptr);
    _popupShown.Publish(view);
}

void UISystem::CloseCurrentPopup() {
    if (_popupStack.empty()) return;
    ViewCallbackContainer* closing = _popupStack.back();
    // Taken off the stack before the hide begins: the steps after the hide treat whatever is left
    // as what comes to the front.
    _popupStack.pop_back();
    setInputAllowed(false);
    HideStep(*closing, [this, closing] { PopupClosedStep(*closing); });
}

void UISystem::CloseAllPopups() {
    // Ends because each call shortens the stack before hiding anything; it does not wait for the
    // hides to finish.
    while (!_popupStack.empty())
        CloseCurrentPopup();
}

void UISystem::CloseCurrentPopupWhile(const std::function<bool(View&)>& predicate) {
    // The number of rounds is fixed at the start, so popups opened in answer to a close cannot
    // keep the loop going. With A, B and C open and a predicate that accepts only C, C closes and
    // the loop stops at B. An empty predicate closes nothing.
    const std::size_t open = _popupStack.size();
    for (std::size_t i = 0; i < open && !_popupStack.empty(); ++i) {
        if (!predicate || !predicate(*_popupStack.back()->view)) return;
        CloseCurrentPopup();
    }
}

void UISystem::PopupClosedStep(ViewCallbackContainer& closing) {
    View* view = closing.view;
    if (_analytics && view)
        _analytics->PopupClosed(view->GetAnalyticsName(), view->GetCauseString(), view->GetResultString());
    if (view) view->OnClosedAsPopup();
    // The stack is read when the hide ends, not when it began. If two popups are closed together
    // and their hides finish later, both find it empty and take the second branch; the repeated
    // release then has no textures left to free.
    if (!_popupStack.empty()) NextPopupNotified(closing);
    else LastPopupClosed(closing);
}

void UISystem::NextPopupNotified(ViewCallbackContainer& closing) {
    setInputAllowed(true);
    ViewCallbackContainer* top = _popupStack.back();
    top->moveToForeground();
    // The last entry belongs to the popup that closed. With popups A and B and textures a and b,
    // closing B destroys b and leaves a at the end, which is set again below for A.
    if (!_backgroundStack.empty()) {
        if (auto& texture = _backgroundStack.back()) {
            texture->Release();
            texture->Destroy();
        }
        _backgroundStack.pop_back();
    }
    auto* popup = dynamic_cast<PopupBase*>(top->view);
    if (!_backgroundStack.empty() && _backgroundStack.back())
        SetBackground(_backgroundStack.back(), popup && popup->applyBackgroundTint());
    else SetBackground(nullptr, false);
    if (popup) SetStatusBarMode(popup->statusBarMode());
    if (top->view->showBackButton()) {
        // Hidden instantly and then shown with its transition, so the bar comes in anew for the
        // popup that is on top again.
        ShowBackBar(false, true);
        ShowBackBar(true, false);
    } else {
        ShowBackBar(false, true);
    }
    // Subscribers are told after background, status bar and back bar have been put in order for
    // the popup now on top.
    _popupClosed.Publish(closing.view);
    UpdateAudio();
}

void UISystem::LastPopupClosed(ViewCallbackContainer& closing) {
    setInputAllowed(true);
    ReleaseBackgrounds();
    if (_currentScreen) {
        if (_currentScreen->view && _currentScreen->view->showBackButton()) ShowBackBar(true, true);
        else ShowBackBar(false, false);
        _currentScreen->moveToForeground();
        if (dynamic_cast<HideoutRoomScreen*>(_currentScreen->view)) SetStatusBarMode(Menu::StatusBarMode::HideoutRoom);
    }
    // HideStep ended the feedback that was running when the close began, so one found here was
    // queued since then.
    if (_currentIngameFeedback) {
        _currentIngameFeedback->moveToForeground();
        _currentIngameFeedback->gainFocus();
    }
    _popupClosed.Publish(closing.view);
    // Sent after the event for the single popup, so a listener to both hears of the popup first.
    _lastPopupClosed.Publish();
    // Done last, so that a popup or screen opened by a subscriber is taken into account.
    UpdateAudio();
}

// --- slide-ins

bool UISystem::currentScreenIsIngame() const {
    return _currentScreen && dynamic_cast<Run::IIngameScreen*>(_currentScreen->view) != nullptr;
}

void UISystem::QueueSlideIn(std::function<ViewCallbackContainer*()> slideIn) {
    // What is queued is a function, not a view; it is called only when its turn comes and may then
    // still give null.
    _slideInQueue.push_back(std::move(slideIn));
    if (_slideInsBlocked) {
        // One waiting routine serves the whole queue, however many entries arrive while slide-ins
        // are blocked.
        if (!_slideInWaiting) {
            _slideInWaiting = true;
            _slideInWaitRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(WaitForSlideInsUnblocked());
        }
        return;
    }
    if (!_showingSlideIns) NextSlideIn();
}

Engine::Routine UISystem::WaitForSlideInsUnblocked() {
    // The weak pointer lives in the routine's frame, so it can be asked even when the system is
    // gone. It is tested before _slideInsBlocked, which is a member and may be read only while the
    // system lives.
    std::weak_ptr<bool> alive = _alive;
    while (!alive.expired() && _slideInsBlocked)
        co_yield nullptr;
    if (alive.expired()) co_return;
    _slideInWaiting = false;
    _slideInWaitRoutine = Engine::RoutineHandle();
    // A chain still running takes the entries queued meanwhile; a second
    // one would show its view while it is showing.
    if (!_showingSlideIns) NextSlideIn();
}

void UISystem::NextSlideIn() {
    // The end of the chain. In a run the override is lifted, and the layer cameras go back to the
    // state last asked for.
    if (_slideInQueue.empty()) {
        _showingSlideIns = false;
        if (currentScreenIsIngame()) SetLayerCamerasOverride(false, _cameraState);
        return;
    }
    _showingSlideIns = true;
    if (UIRoot* root = _root.get()) {
        // Slide-ins need the layer cameras, so if one that matters is off, both are forced on. The
        // first camera counts only in a run, the second on any screen.
        if ((currentScreenIsIngame() && CameraOff(root->cameraUI1())) || CameraOff(root->cameraUI2()))
            SetLayerCamerasOverride(true, true);
    }
    // Taken out of the queue before it is called, so that the function may itself queue more
    // slide-ins.
    auto next = std::move(_slideInQueue.front());
    _slideInQueue.pop_front();
    ViewCallbackContainer* container = next ? next() : nullptr;
    // An entry that gives no container is skipped, and the next one is tried.
    if (!container) {
        NextSlideIn();
        return;
    }
    container->load();
    // When the show ends the same container is hidden, and when that ends the next entry starts,
    // so one slide-in is visible at a time.
    container->show(Guard([this, container] { container->hide(Guard([this] { NextSlideIn(); })); }));
}

// --- layer cameras and their render moments

Engine::Camera* UISystem::cameraUI() const {
    UIRoot* uiRoot = root();
    return uiRoot ? uiRoot->cameraUI() : nullptr;
}

// A missing camera does not count as off, so it cannot trigger the override.
bool UISystem::CameraOff(const Engine::Camera* camera) { return camera && !camera->enabled(); }

void UISystem::SetLayerCamerasActive(bool active) {
    // Remembered even while an override holds. With the override forcing the cameras on, a call
    // with false changes nothing at first; lifting the override then turns them off.
    _cameraState = active;
    if (!_cameraOverride) SetLayerCamerasActiveInternal(active);
}

void UISystem::SetLayerCamerasOverride(bool setOverride, bool state) {
    _cameraOverride = setOverride;
    // When the override is lifted, the state argument is ignored and the remembered state is used.
    SetLayerCamerasActiveInternal(setOverride ? state : _cameraState);
}

void UISystem::SetLayerCamerasActiveInternal(bool active) {
    UIRoot* root = _root.get();
    if (!root) return;
    if (Engine::Camera* camera = root->cameraUI1()) camera->setEnabled(active);
    if (Engine::Camera* camera = root->cameraUI2()) camera->setEnabled(active);
}

void UISystem::HookCallbacks(int layer, Rendering::ICameraCallbackReceiver& receiver) {
    auto& receivers = _cameraCallbacks[layer];
    // A receiver hooked twice to a layer is told once. Only its address is kept, so it must unhook
    // before it is destroyed.
    if (std::find(receivers.begin(), receivers.end(), &receiver) == receivers.end()) receivers.push_back(&receiver);
}

void UISystem::UnhookCallbacks(int layer, Rendering::ICameraCallbackReceiver& receiver) {
    auto found = _cameraCallbacks.find(layer);
    if (found == _cameraCallbacks.end()) return;
    auto& receivers = found->second;
    receivers.erase(std::remove(receivers.begin(), receivers.end(), &receiver), receivers.end());
}

void UISystem::InvokePreRenderCamera(int layer) { InvokeCamera(layer, true); }
void UISystem::InvokePostRenderCamera(int layer) { InvokeCamera(layer, false); }

void UISystem::InvokeCamera(int layer, bool pre) {
    auto found = _cameraCallbacks.find(layer);
    if (found == _cameraCallbacks.end() || found->second.empty()) return;
    // A receiver told here may hook or unhook: the ones of this moment are
    // those hooked when it began. A nested moment (a receiver rendering a
    // camera) tells from a copy of its own.
    if (!_telling.empty()) {
        const std::vector<Rendering::ICameraCallbackReceiver*> nested = found->second;
        for (auto* receiver : nested)
            pre ? receiver->OnPreRenderCamera(layer) : receiver->OnPostRenderCamera(layer);
        return;
    }
    // The list is a member and assign reuses its memory from one moment to the next. While it has
    // entries, it also marks that a moment is running.
    _telling.assign(found->second.begin(), found->second.end());
    for (std::size_t i = 0; i < _telling.size(); ++i) {
        Rendering::ICameraCallbackReceiver* receiver = _telling[i];
        // Looked up again for each receiver, because the one told before may have changed the
        // hooks.
        auto& live = _cameraCallbacks[layer];
        // One unhooked by an earlier receiver of this moment is not told.
        if (std::find(live.begin(), live.end(), receiver) == live.end()) continue;
        pre ? receiver->OnPreRenderCamera(layer) : receiver->OnPostRenderCamera(layer);
    }
    // Emptying the list ends the moment; if it stayed filled, the next one would be taken for a
    // nested one.
    _telling.clear();
}

// --- in-run feedbacks

void UISystem::QueueIngameFeedback(std::function<ViewCallbackContainer*()> feedback) {
    _ingameFeedbackQueue.push_back(std::move(feedback));
    // While a feedback is current the new one only waits; the end of that feedback's show fetches
    // it.
    if (!_currentIngameFeedback) NextIngameFeedback();
}

void UISystem::NextIngameFeedback() {
    // Each start gets a new number, so a late callback from an earlier feedback can be told apart.
    ++_ingameFeedbackTurn;
    while (!_ingameFeedbackQueue.empty()) {
        auto next = std::move(_ingameFeedbackQueue.front());
        _ingameFeedbackQueue.pop_front();
        ViewCallbackContainer* container = next ? next() : nullptr;
        // An entry without a container is passed over within the loop, without ending the queue.
        if (!container) continue;
        _currentIngameFeedback = container;
        // The callback compares this copy with the live counter. If a feedback starts as turn 4
        // and is then ended, the counter is 5, and its callback does nothing.
        const unsigned turn = _ingameFeedbackTurn;
        container->load();
        container->show(Guard([this, turn] {
            // A feedback whose turn ended (hidden at once) moves nothing on.
            if (turn == _ingameFeedbackTurn) NextIngameFeedback();
        }));
        return;
    }
    _currentIngameFeedback = nullptr;
}

void UISystem::EndIngameFeedbackTurn() {
    ViewCallbackContainer* shown = _currentIngameFeedback;
    // Queue, current feedback and turn are all cleared before the view is hidden, so a callback
    // fired by hideInstant finds its turn over and starts nothing.
    _ingameFeedbackQueue.clear();
    _currentIngameFeedback = nullptr;
    ++_ingameFeedbackTurn;
    if (shown) shown->hideInstant();
}

void UISystem::KillIngameFeedback() {
    // Works like EndIngameFeedbackTurn, except that the view is disabled instead of hidden and the
    // kill is counted.
    ++_ingameFeedbackKills;
    ViewCallbackContainer* shown = _currentIngameFeedback;
    _ingameFeedbackQueue.clear();
    _currentIngameFeedback = nullptr;
    ++_ingameFeedbackTurn;
    if (shown) shown->disable();
}

// --- not enough currency

void UISystem::HandleNotEnoughCurrency(std::span<const Economy::CurrencyItem> cost, Engine::RectTransform* buttonRect) {
    (void)buttonRect;
    if (cost.empty()) {
        _log->Error("HandleNotEnoughCurrency without a price: nothing is shown.");
        return;
    }
    auto* notEnough = dynamic_cast<INotEnoughCurrencyPopup*>(&popups().Read("notEnoughCurrencyPopup"));
    if (!notEnough)
        throw Engine::InvalidOperationError("The popup notEnoughCurrencyPopup is no not-enough-currency popup.");
    // The popup itself picks which missing currency matters most. If it names none, or no currency
    // kinds are set, the kind is Other and the popup is shown instead of the shop.
    const std::optional<Economy::CurrencyItem> missing = notEnough->GetPriorityMissingCurrency(cost);
    const Economy::CurrencyKind kind =
        _currencyKinds && missing ? _currencyKinds->KindOf(missing->type()) : Economy::CurrencyKind::Other;
    if (kind == Economy::CurrencyKind::Key || kind == Economy::CurrencyKind::Coin) {
        auto* shop = dynamic_cast<IShopPopup*>(&popups().Read("shopPopup"));
        if (!shop) throw Engine::InvalidOperationError("The popup shopPopup is no shop popup.");
        if (kind == Economy::CurrencyKind::Key) shop->ShowShop(true, true, false);
        else shop->ShowShop(false, false, true);
        return;
    }
    // The span only refers to the caller's items, so the popup is given a list of its own.
    notEnough->ShowForCost(std::vector<Economy::CurrencyItem>(cost.begin(), cost.end()));
}

// --- clearing

void UISystem::Clear() {
    // Forgets the views without hiding them: no hide callbacks run, and no close events or
    // analytics reports are sent.
    _popupStack.clear();
    _currentScreen = nullptr;
    // Left behind, a texture would be paired with a later close.
    ReleaseBackgrounds();
}

// --- onboarding

std::shared_ptr<OnboardingHandle> UISystem::QueueOnboardingSequence(std::shared_ptr<IOnboardingSequence> sequence) {
    auto handle = std::make_shared<OnboardingHandle>(sequence);
    UIRoot* root = _root.get();
    OnboardingView* view = root ? root->onboardingView() : nullptr;
    // The running flag is needed besides the view's own state, since without a root there is no
    // view to ask. Waiting sequences run in the order they were queued.
    if ((view && view->isActive()) || _onboardingRunning) _onboardingQueue.emplace_back(handle, std::move(sequence));
    else
        _onboardingRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(RunOnboarding(handle, std::move(sequence)));
    return handle;
}

Engine::Routine UISystem::RunOnboarding(std::shared_ptr<OnboardingHandle> handle,
                                        std::shared_ptr<IOnboardingSequence> sequence) {
    // Held in the frame for the same reason as in the slide-in wait: the sequence may outlast the
    // system, and no member may be touched after the yield until this has been checked.
    std::weak_ptr<bool> alive = _alive;
    _onboardingRunning = true;
    handle->setState(OnboardingHandle::PlaybackState::Playing);
    UIRoot* root = _root.get();
    if (root && root->onboardingView()) root->onboardingView()->InvokeGainedFocus();
    // A null sequence is allowed: its handle goes from Playing to Done without a wait.
    if (sequence) {
        sequence->Setup(root ? root->onboardingReferences() : nullptr);
        co_yield sequence->Run();
    }
    if (alive.expired()) co_return;
    if (sequence) sequence->OnFinished();
    // Fetched again, because the root may have changed or gone while the sequence ran.
    root = _root.get();
    if (root && root->onboardingView()) root->onboardingView()->InvokeLostFocus();
    handle->setState(OnboardingHandle::PlaybackState::Done);
    // The running flag is cleared only when nobody waits. Otherwise it stays set across the
    // handover, so a sequence queued in between cannot overtake.
    if (_onboardingQueue.empty()) {
        _onboardingRunning = false;
        _onboardingRoutine = Engine::RoutineHandle();
        co_return;
    }
    // Both parts are moved out before the entry is popped, so they stay valid for the routine
    // started with them.
    auto [nextHandle, nextSequence] = std::move(_onboardingQueue.front());
    _onboardingQueue.pop_front();
    _onboardingRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(RunOnboarding(nextHandle, nextSequence));
}

// --- back key

void UISystem::DoUpdate(float) {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) HandleBackButtonPressed();
}

void UISystem::HandleBackButtonPressed() {
    UIRoot* root = _root.get();
    const bool onboarding = root && root->onboardingView() && root->onboardingView()->isActive();
    // Showing and closing views switch input off, so a back press in the middle of a transition is
    // ignored, as is one during onboarding.
    if (!inputAllowed() || onboarding) return;
    // Only the topmost view hears the key: the screen gets it when no popup is open.
    if (!_popupStack.empty()) _popupStack.back()->backButtonPressed();
    else if (_currentScreen) _currentScreen->backButtonPressed();
}

// --- template instances

void UISystem::SetLayer(Layer which, Engine::Transform* root) { _layers[static_cast<int>(which)] = root; }

// A container of the UI root comes first, then the one given to SetLayer or made here before. Only
// if both are missing is a new one created, and without an active scene manager the result is
// null.
Engine::Transform* UISystem::layer(Layer which) {
    if (UIRoot* root = _root.get()) {
        Engine::RectTransform* fromRoot = nullptr;
        switch (which) {
        case Layer::Popups:
            fromRoot = root->popups();
            break;
        case Layer::Screens:
            fromRoot = root->screens();
            break;
        case Layer::SlideIns:
            fromRoot = root->slideins();
            break;
        case Layer::IngameFeedback:
            fromRoot = root->ingameFeedback();
            break;
        }
        if (fromRoot) return fromRoot;
    }
    Engine::Handle<Engine::Transform>& slot = _layers[static_cast<int>(which)];
    if (Engine::Transform* existing = slot.get()) return existing;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return nullptr;
    // Indexed by the value of Layer, so the names must stay in the order of that enumeration.
    static const char* const names[] = {"Popups", "Screens", "SlideIns", "IngameFeedback"};
    Engine::SceneObject* object = scenes->CreateObject(names[static_cast<int>(which)]);
    // The container has to outlive scene changes, as views made for it are kept under it.
    scenes->DontDestroyOnLoad(object);
    slot = object->transform();
    return slot.get();
}

template <class T>
T* UISystem::Create(const T& templateView, Layer which) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) throw Engine::InvalidOperationError("Views are made from templates only while scenes run.");
    T* instance = scenes->Instantiate(templateView, layer(which));
    // The instance is switched off right after it is made, so it stays hidden until it is shown.
    instance->sceneObject()->SetActive(false);
    GiveFont(*instance->sceneObject());
    return instance;
}

PopupBase* UISystem::CreateObject(const PopupBase& templateView) { return Create(templateView, Layer::Popups); }
ScreenBase* UISystem::CreateObject(const ScreenBase& templateView) { return Create(templateView, Layer::Screens); }
SlideInBase* UISystem::CreateObject(const SlideInBase& templateView) { return Create(templateView, Layer::SlideIns); }
InGameFeedbackBase* UISystem::CreateObject(const InGameFeedbackBase& templateView) {
    return Create(templateView, Layer::IngameFeedback);
}

std::unique_ptr<IUISound> UISystem::CreateSound(const std::string& definition) {
    // Without a factory there is no sound and the caller gets null.
    return _soundFactory ? _soundFactory(definition) : nullptr;
}

std::shared_ptr<Engine::Sequence> UISystem::FadeOverlayOut(Engine::Color color, float duration, float startDelay,
                                                           bool forward) {
    UIRoot* uiRoot = root();
    OverlayTransitionController* overlay = uiRoot ? uiRoot->overlayController() : nullptr;
    // Null without a root or an overlay controller, so callers must check before using the
    // sequence; the same holds for FadeOverlayInOut.
    return overlay ? overlay->FadeOverlayOut(color, duration, startDelay, forward) : nullptr;
}

std::shared_ptr<Engine::Sequence> UISystem::FadeOverlayInOut(Engine::Color color, float durationIn, float durationOut,
                                                             float delayBetweenFades, bool forward) {
    UIRoot* uiRoot = root();
    OverlayTransitionController* overlay = uiRoot ? uiRoot->overlayController() : nullptr;
    return overlay ? overlay->FadeOverlayInOut(color, durationIn, durationOut, delayBetweenFades, forward) : nullptr;
}

// Registers the interfaces only; the system has no reflected fields, since its state is built up
// by Init and the calls that follow.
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
