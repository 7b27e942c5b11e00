#pragma once
// The menu around the intro chunk (level's IIntroMenu), over the UI system
// and the application state machine: the main menu shows while the
// current screen is the main screen on its main page (a main screen that
// holds no pages yet is all main page), no popup is open and the
// application is in its menu state.
//
// Events: menuChanged() after every popup shown or closed, page change of
// the main screen and application state change. The services are held
// for the context's life.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "level/chunks/IIntroMenu.h"

#include <memory>

namespace Vellgate::Core::States {
template <class T>
class IStateMachine;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::App::States {

class AppState;

class IntroMenuContext final : public Level::IIntroMenu {
public:
    IntroMenuContext(std::shared_ptr<UI::Core::IUISystem> ui,
                     std::shared_ptr<Core::States::IStateMachine<AppState>> machine);
    ~IntroMenuContext() override;

    bool isMainMenuShowing() const override;
    Engine::EventView<> menuChanged() override { return _menuChanged.view(); }

private:
    std::shared_ptr<UI::Core::IUISystem> _ui;
    std::shared_ptr<Core::States::IStateMachine<AppState>> _machine;
    Engine::Event<> _menuChanged;
    Engine::Subscription _popupShown;
    Engine::Subscription _popupClosed;
    Engine::Subscription _pageChanged;
    Engine::Subscription _stateChanged;
};

} // namespace Vellgate::App::States
