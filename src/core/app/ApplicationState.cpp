/*
 * Turns the frame loop's pause, focus and quit notifications into static events backed by one
 * component. The events and state queries reach it through GetInstance(), which makes it on first
 * use; Awake() then reads the loop's current state and subscribes. Two atomics are shared by all
 * of this: the instance pointer, and the quitting flag that bars a new instance once the old one
 * is gone.
 */
#include "core/app/ApplicationState.h"

#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <atomic>

namespace Vellgate::Core::App {

namespace {

std::atomic<ApplicationState*> instance{nullptr};
std::atomic<bool> quitting{false};

// What a subscription gets when there is no component: an event nobody
// ever raises.
Engine::Event<>& inertEvent() {
    // Never deleted, so views of it stay valid even while other statics are being destroyed at
    // exit.
    static Engine::Event<>* event = new Engine::Event<>();
    return *event;
}

} // namespace

ApplicationState::~ApplicationState() {
    // A failed exchange overwrites its first argument, hence the local copy. The slot is cleared
    // only if it still holds this component, so a different registered instance is left alone.
    ApplicationState* self = this;
    instance.compare_exchange_strong(self, nullptr);
}

ApplicationState* ApplicationState::GetInstance() {
    if (!Engine::FrameLoop::active() || !Engine::SceneManager::active())
        throw Engine::InvalidOperationError("Can only be used in play mode");
    // Checked before the quitting flag, so quit listeners can still use the events and state of a
    // component that is alive.
    if (auto* existing = instance.load()) return existing;
    if (quitting.load()) {
        Engine::Console::LogWarning(std::string("[ApplicationState] ") + "Cannot create instance while quitting");
        return nullptr;
    }
    auto* object = Engine::SceneObject::Create(ObjectName);
    auto* component = object->AddComponent<ApplicationState>();
    Engine::Object::DontDestroyOnLoad(object);
    instance.store(component);
    return component;
}

void ApplicationState::Awake() {
    auto* loop = Engine::FrameLoop::active();
    if (!loop) return;
    // The loop's present values are read first because the subscriptions only report later
    // changes. Without a loop the defaults stay: not paused, focused.
    _isPaused = loop->isPaused();
    _hasFocus = loop->hasFocus();
    _pauseSubscription = loop->applicationPaused().Subscribe([this](bool value) { OnPause(value); });
    _focusSubscription = loop->applicationFocused().Subscribe([this](bool value) { OnFocus(value); });
    _quitSubscription = loop->applicationQuitting().Subscribe([this] { OnQuit(); });
}

// Sets the quitting flag only if this component was still the registered one. After ResetForTests
// the slot is null, so destroying the forgotten component leaves the flag false and a new one can
// be made.
void ApplicationState::OnDestroy() {
    _pauseSubscription.Unsubscribe();
    _focusSubscription.Unsubscribe();
    _quitSubscription.Unsubscribe();
    ApplicationState* self = this;
    // Only shutdown destroys this object; whatever asks afterwards must not
    // make a new one in a world that is being torn down.
    if (instance.compare_exchange_strong(self, nullptr)) quitting.store(true);
}

void ApplicationState::OnPause(bool value) {
    _isPaused = value;
    (value ? _paused : _resumed).Publish();
}

void ApplicationState::OnFocus(bool value) {
    _hasFocus = value;
    (value ? _focused : _unfocused).Publish();
}

void ApplicationState::OnQuit() {
    quitting.store(true);
    _quit.Publish();
}

// Takes a pointer to member because the component may not exist until GetInstance() has run; the
// event is picked from it afterwards.
Engine::EventView<> ApplicationState::ViewOr(Engine::Event<> ApplicationState::*member) {
    auto* state = GetInstance();
    return state ? (state->*member).view() : inertEvent().view();
}

Engine::EventView<> ApplicationState::paused() { return ViewOr(&ApplicationState::_paused); }
Engine::EventView<> ApplicationState::resumed() { return ViewOr(&ApplicationState::_resumed); }
Engine::EventView<> ApplicationState::focused() { return ViewOr(&ApplicationState::_focused); }
Engine::EventView<> ApplicationState::unfocused() { return ViewOr(&ApplicationState::_unfocused); }
Engine::EventView<> ApplicationState::quit() { return ViewOr(&ApplicationState::_quit); }

bool ApplicationState::isPaused() {
    auto* state = GetInstance();
    return state && state->_isPaused;
}

bool ApplicationState::hasFocus() {
    auto* state = GetInstance();
    return state && state->_hasFocus;
}

// Derived from the lookup, not from the flag: with the flag set but the component alive the answer
// is false. Asking can therefore create the component.
bool ApplicationState::isQuitting() { return GetInstance() == nullptr; }

ApplicationState* ApplicationState::existing() { return instance.load(); }

void ApplicationState::ResetForTests() {
    instance.store(nullptr);
    quitting.store(false);
}

} // namespace Vellgate::Core::App
