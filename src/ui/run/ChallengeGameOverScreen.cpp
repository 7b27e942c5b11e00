/*
 * Passes the main-menu press on: the button's click, once Loaded has subscribed to it, and the
 * back key both publish the same event, so listeners need not tell them apart.
 */
#include "ui/run/ChallengeGameOverScreen.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"

#include <utility>

namespace Vellgate::UI::Run {

void ChallengeGameOverScreen::Show(ChallengeGameOverPayload value) {
    // Counted first, so lastPayload() is no longer null for anything that runs inside the base
    // Show.
    ++_timesShown;
    Core::ScreenOf<ChallengeGameOverPayload>::Show(std::move(value));
}

void ChallengeGameOverScreen::Loaded() {
    Core::ScreenOf<ChallengeGameOverPayload>::Loaded();
    if (_mainMenuButton)
        _mainMenuClicked = _mainMenuButton->onClick().Subscribe([this] { _mainMenuPressed.Publish(); });
}

void ChallengeGameOverScreen::OnCloned(const Engine::CloneMap& map) {
    Core::ScreenOf<ChallengeGameOverPayload>::OnCloned(map);
    _mainMenuButton = map.Map(_mainMenuButton);
}

void ChallengeGameOverScreen::Reflect(Engine::TypeBuilder<ChallengeGameOverScreen>& t) {
    t.Name("ChallengeGameOverScreen")
        .Base<Core::ScreenBase>()
        .Field("_mainMenuButton", &ChallengeGameOverScreen::_mainMenuButton);
}

} // namespace Vellgate::UI::Run
