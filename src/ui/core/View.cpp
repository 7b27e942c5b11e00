/*
 * Turns the operations in the callback container into state changes, virtual hooks and receiver
 * events. The Do methods tie these together: they set their flags first, then call the view's own
 * hook, then notify the receivers. Show and Hide share one pattern: a provider picks the
 * transition, which either animates and reports back through callbacks or, if there is none,
 * leaves the remaining steps to run at once.
 */
#include "ui/core/View.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "localization/IStrings.h"
#include "ui/core/BaseTransition.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/IViewCallbackReceiver.h"
#include "ui/core/TransitionResources.h"
#include "ui/menu/StatusBarManager.h"

#include <algorithm>
#include <typeindex>

namespace Vellgate::UI::Core {

// Static, so all views share one set of services.
ViewService<Localization::IStrings> View::_strings;
ViewService<IUISystem> View::_system;
ViewService<IUISystemInternal> View::_systemInternal;
ViewService<Menu::StatusBarManager> View::_statusBar;

View::View() = default;

// Receivers, callback container, found components and state flags start fresh, so a copy has to be
// loaded itself. The container in particular must not be shared, as its lambdas are bound to the
// view that built it.
View::View(const View& other)
    : Behaviour(other), _transition(other._transition), _allowInAppPayout(other._allowInAppPayout),
      _lowersVolume(other._lowersVolume), _showBackButton(other._showBackButton) {}

View::~View() = default;

Localization::IStrings& View::strings() { return _strings.get(); }
IUISystem& View::system() { return _system.get(); }
IUISystemInternal& View::systemInternal() { return _systemInternal.get(); }
Menu::StatusBarManager& View::statusBarManager() { return _statusBar.get(); }

void View::ResetServicesForTests() {
    _strings.Reset();
    _system.Reset();
    _systemInternal.Reset();
    _statusBar.Reset();
}

std::string View::GetAnalyticsName() const { return name(); }

TransitionResources& View::transitionResources() { return *ViewServices::Get<TransitionResources>(); }

BaseTransition* View::defaultTransition() const { return transitionResources().defaultTransition(); }

// Not virtual, unlike defaultTransition, so a derived view's override does not change the fallback
// used by GetValidTransition.
BaseTransition* View::baseDefaultTransition() const { return transitionResources().defaultTransition(); }

BaseTransition* View::transition() {
    // The answer is stored in the designer field itself, so copies made afterwards take it over. A
    // null answer is not kept and is asked for again next time.
    if (!_transition) _transition = defaultTransition();
    return _transition;
}

// Built on first use, after which the same object is returned. The lambdas capture this, so the
// container must not be called once the view is gone. ShowTransition, SkipTransition and
// BackButtonPressed are virtual and reach a derived view's override through it.
ViewCallbackContainer& View::internalCallbacks() {
    if (_internalCallbacks) return *_internalCallbacks;
    auto c = std::make_unique<ViewCallbackContainer>();
    c->view = this;
    c->load = [this] { DoLoad(); };
    c->unload = [this] { DoUnload(); };
    c->gainFocus = [this] { DoGainedFocus(); };
    c->loseFocus = [this] { DoLostFocus(); };
    c->backButtonPressed = [this] { BackButtonPressed(); };
    c->hide = [this](std::function<void()> callback) { HideTransition(std::move(callback)); };
    c->show = [this](std::function<void()> callback) { ShowTransition(std::move(callback)); };
    c->showInstant = [this] { ShowInstant(); };
    c->hideInstant = [this] { HideInstant(); };
    c->moveToBackground = [this] { MoveToBackground(); };
    c->moveToForeground = [this] { MoveToForeground(); };
    c->enable = [this] { Enable(); };
    c->disable = [this] { Disable(); };
    c->skipTransition = [this] { SkipTransition(); };
    _internalCallbacks = std::move(c);
    return *_internalCallbacks;
}

void View::Notify(void (IViewCallbackReceiver::*event)()) {
    _tempViewCallbackReceivers = _viewCallbackReceivers;
    // A local copy too: a receiver's reaction may start another event.
    const std::vector<IViewCallbackReceiver*> copy = _tempViewCallbackReceivers;
    // A receiver unregistered during the round is still called in it, so it must stay alive until
    // the loop ends.
    for (IViewCallbackReceiver* receiver : copy)
        (receiver->*event)();
}

void View::DoLoad() {
    Load();
    Notify(&IViewCallbackReceiver::Loaded);
}

void View::DoUnload() {
    Unload();
    Notify(&IViewCallbackReceiver::Unloaded);
}

void View::DoGainedFocus() {
    // Set before the hook and the receivers run, so that hasFocus() already gives the new state to
    // both.
    _hasFocus = true;
    GainedFocus();
    Notify(&IViewCallbackReceiver::GainedFocus);
}

void View::DoLostFocus() {
    _hasFocus = false;
    LostFocus();
    Notify(&IViewCallbackReceiver::LostFocus);
}

void View::DoShowing() {
    _hasFocus = true;
    Showing();
    Notify(&IViewCallbackReceiver::Showing);
}

void View::DoShowed() {
    _showed = true;
    Showed();
    Notify(&IViewCallbackReceiver::Showed);
}

void View::DoHiding() {
    _hasFocus = false;
    _showed = false;
    Hiding();
    Notify(&IViewCallbackReceiver::Hiding);
}

void View::DoHid() {
    Hid();
    Notify(&IViewCallbackReceiver::Hid);
}

// Finds the components and opens the log once; repeated calls return early. It calls only the
// view's own Loaded hook, while the receivers' event comes from DoLoad, so calling Load directly
// does not notify them.
void View::Load() {
    if (_isLoaded) return;
    if (Engine::SceneObject* object = sceneObject()) {
        _canvas = object->GetComponentInChildren<Engine::Canvas>(true);
        _rectTransform = Engine::RectTransform::Of(object);
        _raycaster = object->GetComponentInChildren<Engine::GraphicRaycaster>(true);
        _cgroup = object->GetComponentInChildren<Engine::CanvasGroup>(true);
    }
    _isLoaded = true;
    // typeid on *this yields the most derived type, so each kind of view logs under its own name.
    // A type missing from the registry uses the name typeid gives.
    const Engine::TypeInfo* type = Engine::TypeRegistry::Default().Find(std::type_index(typeid(*this)));
    _log = Vellgate::Core::Logging::Log::Create("View", type ? type->name() : std::string(typeid(*this).name()));
    Loaded();
}

void View::Unload() {
    if (!_isLoaded) return;
    // Disposed explicitly because log() hands out the shared pointer, and another holder could
    // keep the object alive past the reset.
    if (_log) _log->Dispose();
    _isLoaded = false;
    _log.reset();
    Unloaded();
}

void View::Show(const std::function<ITransition*()>& provider, std::function<void()> callback) {
    // Showing is raised before the scene object is activated. If the view was in the background,
    // MoveToForeground then raises GainedFocus, so that event falls between Showing and Showed.
    DoShowing();
    Enable();
    if (_canvas) MoveToForeground();
    ITransition* chosen = provider();
    // Rect() is part of the test because it fills _rectTransform, which is dereferenced below.
    if (chosen && Rect()) {
        // The completion lambda captures this, so the view must outlive the animation. Showed is
        // raised only when the transition calls it.
        chosen->Animate(
            *_rectTransform, std::move(callback), [this] { DoShowed(); }, true);
        return;
    }
    // Nothing to animate: the view is shown as it is.
    if (callback) callback();
    DoShowed();
}

void View::Hide(const std::function<ITransition*()>& provider, std::function<void()> callback) {
    DoHiding();
    ITransition* chosen = provider();
    if (chosen && Rect()) {
        chosen->Animate(
            *_rectTransform, std::move(callback), [this] { DoHid(); }, false);
        return;
    }
    // With no transition the object is deactivated first, so both the continuation and Hid run
    // with the view already inactive.
    Disable();
    if (callback) callback();
    DoHid();
}

// The rectangle is found at load; a view shown before it was loaded finds
// it here, so it still animates.
Engine::RectTransform* View::Rect() {
    if (!_rectTransform && sceneObject()) _rectTransform = Engine::RectTransform::Of(sceneObject());
    return _rectTransform;
}

// Returns null when there is no rectangle, which sends Show and Hide down their immediate path.
// The fallback is not stored, so the view's own transition is tried again on the next call.
ITransition* View::GetValidTransition() {
    if (!Rect()) return nullptr;
    BaseTransition* own = transition();
    if (own && own->Validate(*_rectTransform)) return own;
    return baseDefaultTransition();
}

void View::ShowTransition(std::function<void()> callback) {
    Show([this] { return GetValidTransition(); }, std::move(callback));
}

void View::HideTransition(std::function<void()> callback) {
    Hide([this] { return GetValidTransition(); }, std::move(callback));
}

void View::ShowInstant() {
    Show([this]() -> ITransition* { return Rect() ? baseDefaultTransition() : nullptr; }, nullptr);
}

void View::HideInstant() {
    Hide([this]() -> ITransition* { return Rect() ? transition() : nullptr; }, nullptr);
}

void View::SkipTransition() {
    // A non-null result means Rect() succeeded, so _rectTransform can be dereferenced here.
    if (ITransition* valid = GetValidTransition()) valid->SkipTransition(*_rectTransform);
}

void View::MoveToForeground() {
    if (!_canvas) return;
    _canvas->setEnabled(true);
    if (_raycaster) _raycaster->setEnabled(true);
    if (_cgroup) _cgroup->setEnabled(true);
    // The components are enabled on every call, but focus is raised only on a real change: two
    // calls in a row from the background give one GainedFocus.
    if (_inForeground) return;
    _inForeground = true;
    DoGainedFocus();
}

void View::MoveToBackground() {
    // Without a canvas the view leaves before touching _inForeground, so it keeps counting as in
    // the foreground.
    if (!_canvas) return;
    _canvas->setEnabled(false);
    if (_raycaster) _raycaster->setEnabled(false);
    if (_cgroup) _cgroup->setEnabled(false);
    if (!_inForeground) return;
    _inForeground = false;
    DoLostFocus();
}

void View::Enable() {
    if (Engine::SceneObject* object = sceneObject()) object->SetActive(true);
}

void View::Disable() {
    if (Engine::SceneObject* object = sceneObject()) object->SetActive(false);
}

// Adding a receiver twice has no effect, so each gets an event once, in order of registration.
// Only the address is kept: a receiver must unregister before it is destroyed.
void View::RegisterForCallbacks(IViewCallbackReceiver& receiver) {
    if (std::find(_viewCallbackReceivers.begin(), _viewCallbackReceivers.end(), &receiver) ==
        _viewCallbackReceivers.end())
        _viewCallbackReceivers.push_back(&receiver);
}

void View::UnregisterCallbacks(IViewCallbackReceiver& receiver) { std::erase(_viewCallbackReceivers, &receiver); }

// These four fields are the ones the copy constructor takes over; a new designer field has to be
// added in both places.
void View::Reflect(Engine::TypeBuilder<View>& t) {
    t.Name("View")
        .Base<Engine::Behaviour>()
        .Field("_transition", &View::_transition)
        .Field("_allowInAppPayout", &View::_allowInAppPayout)
        .Field("_lowersVolume", &View::_lowersVolume)
        .Field("_showBackButton", &View::_showBackButton);
}

} // namespace Vellgate::UI::Core
