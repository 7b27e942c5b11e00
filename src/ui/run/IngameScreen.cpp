#include "ui/run/IngameScreen.h"

#include "engine/base/Errors.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "ui/run/CoinBagUI.h"
#include "ui/run/RunFigureTexts.h"

#include <algorithm>

namespace Vellgate::UI::Run {

IngameScreen::IngameScreen(const IngameScreen& other)
    : IngameScreenBase(other), _scoreLabel(other._scoreLabel), _distanceLabel(other._distanceLabel),
      _coinsCollectedLabel(other._coinsCollectedLabel), _tutorialLabel(other._tutorialLabel),
      _coinBagUI(other._coinBagUI) {}

void IngameScreen::BindRunValues(Value score, Value distance, Value coins) {
    _values = {std::move(score), std::move(distance), std::move(coins)};
    _shown = {-1, -1, -1};
    if (sceneObject() && sceneObject()->activeInHierarchy()) Refresh();
}

void IngameScreen::Showing() {
    IngameScreenBase::Showing();
    if (_tutorialLabel) _tutorialLabel->sceneObject()->SetActive(false);
    _tutorialDuration = 0.0f;
    _shown = {-1, -1, -1};
    Refresh();
}

void IngameScreen::Refresh() {
    Engine::Label* labels[3] = {_scoreLabel, _distanceLabel, _coinsCollectedLabel};
    for (std::size_t i = 0; i < _values.size(); ++i) {
        if (!_values[i] || !labels[i]) continue;
        const int value = _values[i]();
        if (value == _shown[i]) continue;
        _shown[i] = value;
        switch (i) {
        case 0:
            labels[i]->setText(RunFigureTexts::Score(strings(), value));
            break;
        case 1:
            labels[i]->setText(RunFigureTexts::Distance(value));
            break;
        default:
            labels[i]->setText(RunFigureTexts::Coins(strings(), value));
            break;
        }
    }
}

void IngameScreen::LateUpdate() {
    Refresh();
    FadeTutorialText(Engine::Time::deltaTime());
}

void IngameScreen::ShowTutorialText(float duration, std::string text) {
    _shownTexts.push_back({duration, text});
    if (!_tutorialLabel) return;
    _tutorialLabel->setText(std::move(text));
    _tutorialDuration = std::max(duration, 0.0f);
    _tutorialElapsed = 0.0f;
    Engine::Color colour = _tutorialLabel->color();
    colour.a = 0.0f;
    _tutorialLabel->setColor(colour);
    _tutorialLabel->sceneObject()->SetActive(true);
    if (_tutorialDuration <= 0.0f) _tutorialLabel->sceneObject()->SetActive(false);
}

void IngameScreen::FadeTutorialText(float deltaTime) {
    if (!_tutorialLabel || !_tutorialLabel->sceneObject()->activeSelf() || _tutorialDuration <= 0.0f) return;
    _tutorialElapsed += deltaTime;
    const float t = _tutorialElapsed / _tutorialDuration;
    if (t >= 1.0f) {
        _tutorialLabel->sceneObject()->SetActive(false);
        return;
    }
    // In over the first fifth, held for two fifths, out over the last two.
    const float alpha = t < 0.2f ? t / 0.2f : t < 0.6f ? 1.0f : (1.0f - t) / 0.4f;
    Engine::Color colour = _tutorialLabel->color();
    colour.a = alpha;
    _tutorialLabel->setColor(colour);
}

bool IngameScreen::tutorialTextShown() const {
    return _tutorialLabel && _tutorialLabel->sceneObject()->activeInHierarchy();
}

void IngameScreen::ShowTutorialHint(TutorialHint hint, float hintDuration, float arrowRotation, std::string hintText) {
    (void)arrowRotation;
    switch (hint) {
    case TutorialHint::Text:
        ShowTutorialText(hintDuration, std::move(hintText));
        return;
    case TutorialHint::Arrow:
        return;
    }
    throw Engine::ArgumentOutOfRangeError("hint");
}

void IngameScreen::OnCloned(const Engine::CloneMap& map) {
    IngameScreenBase::OnCloned(map);
    _scoreLabel = map.Map(_scoreLabel);
    _distanceLabel = map.Map(_distanceLabel);
    _coinsCollectedLabel = map.Map(_coinsCollectedLabel);
    _tutorialLabel = map.Map(_tutorialLabel);
    _coinBagUI = map.Map(_coinBagUI);
}

void IngameScreen::Reflect(Engine::TypeBuilder<IngameScreen>& t) {
    t.Name("IngameScreen")
        .Base<IngameScreenBase>()
        .Field("_scoreLabel", &IngameScreen::_scoreLabel)
        .Field("_distanceLabel", &IngameScreen::_distanceLabel)
        .Field("_coinsCollectedLabel", &IngameScreen::_coinsCollectedLabel)
        .Field("_tutorialLabel", &IngameScreen::_tutorialLabel)
        .Field("_coinBagUI", &IngameScreen::_coinBagUI);
}

} // namespace Vellgate::UI::Run
