#pragma once
// What the game-over state (AppGameOverState) adds on entry from a run:
// any in-game feedback on screen is ended. The payload's breadcrumb and
// onboarding key join with their subsystems.

#include <memory>

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::App::States {

class AppState;

class AppGameOverStateFlow {
public:
    void OnEnter(AppState* oldState);

private:
    std::shared_ptr<UI::Core::IUISystem> _ui;
};

} // namespace Vellgate::App::States
