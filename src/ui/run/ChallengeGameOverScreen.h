#pragma once
// The screen that ends every challenge run (the screen registry's
// challengeGameOver). Least form: Show(payload) shows the screen with its
// payload; its main-menu button
// (_mainMenuButton, also the back key) is reported, and the menu state
// leads the player back to the main screen. The challenge game-over issue
// gives it the header, score, medal, next goal, XP bar, countdown,
// attempts and the play button.
//
// Events: mainMenuPressed() on that press.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "ui/core/ScreenOf.h"
#include "ui/run/ChallengeGameOverPayload.h"

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

class ChallengeGameOverScreen : public Core::ScreenOf<ChallengeGameOverPayload> {
public:
    ChallengeGameOverScreen() = default;
    // A copy (an instantiated template) takes the designer data only.
    ChallengeGameOverScreen(const ChallengeGameOverScreen& other)
        : Core::ScreenOf<ChallengeGameOverPayload>(other), _mainMenuButton(other._mainMenuButton) {}

    Engine::Button* _mainMenuButton = nullptr;

    virtual void Show(ChallengeGameOverPayload payload);

    // The payload of the latest show; none before the first.
    const ChallengeGameOverPayload* lastPayload() const { return _timesShown > 0 ? &payload() : nullptr; }
    int timesShown() const { return _timesShown; }
    Engine::EventView<> mainMenuPressed() { return _mainMenuPressed.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeGameOverScreen>& t);

protected:
    void Loaded() override;
    void BackButtonPressed() override { _mainMenuPressed.Publish(); }

private:
    int _timesShown = 0;
    Engine::Event<> _mainMenuPressed;
    Engine::Subscription _mainMenuClicked;
};

} // namespace Vellgate::UI::Run
