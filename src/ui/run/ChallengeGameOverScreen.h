#pragma once
// The screen that ends every challenge run (the screen registry's
// challengeGameOver). Least form: Show keeps the payload it was shown with
// and shows the screen through the UI system; its main-menu button
// (_mainMenuButton, also the back key) is reported, and the menu state
// leads the player back to the main screen. The challenge game-over issue
// gives it the header, score, medal, next goal, XP bar, countdown,
// attempts and the play button.
//
// Events: mainMenuPressed() on that press.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "ui/core/Screen.h"
#include "ui/run/ChallengeGameOverPayload.h"

#include <optional>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

class ChallengeGameOverScreen : public Core::Screen {
public:
    ChallengeGameOverScreen() = default;
    // A copy (an instantiated template) takes the designer data only.
    ChallengeGameOverScreen(const ChallengeGameOverScreen& other)
        : Core::Screen(other), _mainMenuButton(other._mainMenuButton) {}

    Engine::Button* _mainMenuButton = nullptr;

    virtual void Show(ChallengeGameOverPayload payload);

    const std::optional<ChallengeGameOverPayload>& payload() const { return _payload; }
    int timesShown() const { return _timesShown; }
    Engine::EventView<> mainMenuPressed() { return _mainMenuPressed.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeGameOverScreen>& t);

protected:
    void Loaded() override;
    void BackButtonPressed() override { _mainMenuPressed.Publish(); }

private:
    std::optional<ChallengeGameOverPayload> _payload;
    int _timesShown = 0;
    Engine::Event<> _mainMenuPressed;
    Engine::Subscription _mainMenuClicked;
};

} // namespace Vellgate::UI::Run
