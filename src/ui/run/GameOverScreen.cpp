#include "ui/run/GameOverScreen.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/run/RunFigureTexts.h"

namespace Vellgate::UI::Run {

GameOverScreen::GameOverScreen(const GameOverScreen& other)
    : Core::Screen(other), _scoreLabel(other._scoreLabel), _distanceLabel(other._distanceLabel),
      _coinLabel(other._coinLabel), _goButton(other._goButton), _mainMenuButton(other._mainMenuButton) {}

void GameOverScreen::Show(Payload payload) {
    _lastPayload = std::move(payload);
    ++_timesShown;
    Core::Screen::Show();
}

void GameOverScreen::Loaded() {
    Core::Screen::Loaded();
    if (_goButton) _goClicked = _goButton->onClick().Subscribe([this] { _goPressed.Publish(); });
    if (_mainMenuButton)
        _mainMenuClicked = _mainMenuButton->onClick().Subscribe([this] { _mainMenuPressed.Publish(); });
}

void GameOverScreen::Showing() {
    Core::Screen::Showing();
    if (!_lastPayload) return;
    const Payload& payload = *_lastPayload;
    if (_scoreLabel) _scoreLabel->setText(RunFigureTexts::Score(strings(), payload.score));
    if (_distanceLabel) _distanceLabel->setText(RunFigureTexts::Distance(payload.runLength));
    if (_coinLabel) _coinLabel->setText(RunFigureTexts::Coins(strings(), payload.coinsEarned));
}

void GameOverScreen::OnCloned(const Engine::CloneMap& map) {
    Core::Screen::OnCloned(map);
    _scoreLabel = map.Map(_scoreLabel);
    _distanceLabel = map.Map(_distanceLabel);
    _coinLabel = map.Map(_coinLabel);
    _goButton = map.Map(_goButton);
    _mainMenuButton = map.Map(_mainMenuButton);
}

void GameOverScreen::Reflect(Engine::TypeBuilder<GameOverScreen>& t) {
    t.Name("GameOverScreen")
        .Base<Core::Screen>()
        .Field("_scoreLabel", &GameOverScreen::_scoreLabel)
        .Field("_distanceLabel", &GameOverScreen::_distanceLabel)
        .Field("_coinLabel", &GameOverScreen::_coinLabel)
        .Field("_goButton", &GameOverScreen::_goButton)
        .Field("_mainMenuButton", &GameOverScreen::_mainMenuButton);
}

} // namespace Vellgate::UI::Run
