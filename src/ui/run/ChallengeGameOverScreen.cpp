#include "ui/run/ChallengeGameOverScreen.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"

namespace Vellgate::UI::Run {

void ChallengeGameOverScreen::Show(ChallengeGameOverPayload payload) {
    _payload = std::move(payload);
    ++_timesShown;
    Core::Screen::Show();
}

void ChallengeGameOverScreen::Loaded() {
    Core::Screen::Loaded();
    if (_mainMenuButton)
        _mainMenuClicked = _mainMenuButton->onClick().Subscribe([this] { _mainMenuPressed.Publish(); });
}

void ChallengeGameOverScreen::OnCloned(const Engine::CloneMap& map) {
    Core::Screen::OnCloned(map);
    _mainMenuButton = map.Map(_mainMenuButton);
}

void ChallengeGameOverScreen::Reflect(Engine::TypeBuilder<ChallengeGameOverScreen>& t) {
    t.Name("ChallengeGameOverScreen")
        .Base<Core::Screen>()
        .Field("_mainMenuButton", &ChallengeGameOverScreen::_mainMenuButton);
}

} // namespace Vellgate::UI::Run
