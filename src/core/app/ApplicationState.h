#pragma once
// The application's pause, focus and quit notifications as static events
// that any code can subscribe to without owning a scene object, and the
// current pause and focus state. Behind them is one hidden component on
// the scene object "ApplicationState", kept across scene loads and made on
// the first use of any member.
//
// Events (main thread, in subscription order): paused / resumed when the
// platform pauses or resumes the application (isPaused is updated first),
// focused / unfocused when focus is gained or lost (hasFocus first), quit
// when the application starts to quit (the quitting flag is set first;
// isQuitting stays false while the quit listeners run).
//
// Once the component is gone (destroyed at shutdown), it is never made
// again: every use writes the console warning "[ApplicationState] Cannot
// create instance while quitting", subscriptions do nothing, isPaused and
// hasFocus read false and isQuitting true.
//
// Fails: any use while no engine runs (no frame loop and scene manager)
// throws InvalidOperationError "Can only be used in play mode".
// Subscribing is safe from any thread once the component exists; making
// it is main-thread work.

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Vellgate::Core::App {

class ApplicationState final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "ApplicationState";

    ApplicationState() = default;
    ~ApplicationState() override;

    static Engine::EventView<> paused();
    static Engine::EventView<> resumed();
    static Engine::EventView<> focused();
    static Engine::EventView<> unfocused();
    static Engine::EventView<> quit();

    static bool isPaused();
    static bool hasFocus();
    static bool isQuitting();

    // The component, or null when none exists; makes nothing.
    static ApplicationState* existing();

    // Tests only: forgets the component and clears the quitting flag.
    static void ResetForTests();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static ApplicationState* GetInstance();
    static Engine::EventView<> ViewOr(Engine::Event<> ApplicationState::*member);
    void OnPause(bool value);
    void OnFocus(bool value);
    void OnQuit();

    Engine::Event<> _paused;
    Engine::Event<> _resumed;
    Engine::Event<> _focused;
    Engine::Event<> _unfocused;
    Engine::Event<> _quit;
    bool _isPaused = false;
    bool _hasFocus = true;
    Engine::Subscription _pauseSubscription;
    Engine::Subscription _focusSubscription;
    Engine::Subscription _quitSubscription;
};

} // namespace Vellgate::Core::App
