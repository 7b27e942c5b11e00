#include "ui/run/IngameScreen.h"

#include "core/app/ApplicationState.h"
#include "engine/base/Errors.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "level/IMilestoneManager.h"
#include "ui/core/IUISystem.h"
#include "ui/core/VerticalLayout.h"
#include "ui/run/CoinBagUI.h"
#include "ui/run/HammerCounter.h"
#include "ui/run/IIngameRunHost.h"
#include "ui/run/MilestoneFeedbackAnimator.h"
#include "ui/run/RunFigureTexts.h"
#include "ui/run/TokenCounter.h"
#include "ui/run/VaultDisplay.h"

#include <algorithm>

namespace Vellgate::UI::Run {

namespace {

IngameScreen::MilestoneManagerProvider& MilestoneManagers() {
    static IngameScreen::MilestoneManagerProvider provider;
    return provider;
}

} // namespace

IngameScreen::IngameScreen() = default;

IngameScreen::IngameScreen(const IngameScreen& other)
    : IngameScreenBase(other), _scoreLabel(other._scoreLabel), _distanceLabel(other._distanceLabel),
      _coinsCollectedLabel(other._coinsCollectedLabel), _tutorialLabel(other._tutorialLabel),
      _coinBagUI(other._coinBagUI), _vaultDisplay(other._vaultDisplay), _nextScoreGoalUI(other._nextScoreGoalUI),
      _counterLayout(other._counterLayout), _currencyTargetRect(other._currencyTargetRect),
      _hammerCounter(other._hammerCounter), _tokenCounter(other._tokenCounter),
      _ingamePowerupPayload(other._ingamePowerupPayload), _delayForPowerupCellIfNew(other._delayForPowerupCellIfNew) {}

// A screen destroyed while shown leaves no provider behind; the manager is
// asked for afresh, as it may have gone first at shutdown.
IngameScreen::~IngameScreen() {
    if (!_registeredWith || !MilestoneManagers()) return;
    try {
        if (Level::IMilestoneManager* manager = MilestoneManagers()()) manager->RemoveFeedbackAnimatorProvider(this);
    } catch (...) {
    }
}

void IngameScreen::SetMilestoneManagerProvider(MilestoneManagerProvider provider) {
    MilestoneManagers() = std::move(provider);
}

void IngameScreen::ResetForTests() { MilestoneManagers() = nullptr; }

void IngameScreen::BindNextGoalScore(NextScoreGoalUI::ScoreSource score, std::function<bool()> isTutorialRun) {
    _nextGoalScore = std::move(score);
    _isTutorialRun = std::move(isTutorialRun);
}

IMilestoneFeedbackAnimator* IngameScreen::milestoneFeedbackAnimator() { return _milestoneFeedbackAnimator.get(); }

void IngameScreen::Loaded() {
    IngameScreenBase::Loaded();
    _milestoneFeedbackAnimator =
        std::make_unique<MilestoneFeedbackAnimator>(_vaultDisplay, _counterLayout, _currencyTargetRect, [this] {
            if (_playCoinsFlash) _playCoinsFlash();
        });
    if (_nextScoreGoalUI) _nextScoreGoalUI->Loaded(strings());
    _powerupUi = std::make_unique<IngamePowerupUI>(_ingamePowerupPayload, this);
    ShowDebugChunkCanvas(false);
}

void IngameScreen::Hiding() {
    IngameScreenBase::Hiding();
    _unfocused.Unsubscribe();
    _runCompleted.Unsubscribe();
    if (_nextScoreGoalUI) _nextScoreGoalUI->Hiding();
    if (_powerupUi) _powerupUi->UnhookEvents();
    if (_registeredWith) _registeredWith->RemoveFeedbackAnimatorProvider(this);
    _registeredWith = nullptr;
}

void IngameScreen::BindRunValues(Value score, Value distance, Value coins) {
    _values = {std::move(score), std::move(distance), std::move(coins)};
    _shown = {-1, -1, -1};
    if (sceneObject() && sceneObject()->activeInHierarchy()) Refresh();
}

void IngameScreen::Showing() {
    _unfocused = Vellgate::Core::App::ApplicationState::unfocused().Subscribe([this] { ApplicationLostFocus(); });
    // The getaway finish takes the HUD away; the game-over screen follows.
    if (auto runHost = host()) _runCompleted = runHost->SubscribeRunCompleted([this] { system().HideCurrentScreen(); });
    SetButtonsActive(true);
    IngameScreenBase::Showing();
    if (_tutorialLabel) _tutorialLabel->sceneObject()->SetActive(false);
    _tutorialDuration = 0.0f;
    _shown = {-1, -1, -1};
    Refresh();
    if (_vaultDisplay) _vaultDisplay->Init();
    if (_powerupUi) {
        _powerupUi->Refresh();
        _powerupUi->HookEvents(
            [this](Interactables::Powerup& powerup, IngamePowerupUI::Origin origin) {
                InGameNotificationUI* banner = inGameNotificationUI();
                return banner && banner->OnPowerUpPickedUp(powerup, InGameNotificationUI::RunPickupCounts(), origin);
            },
            _delayForPowerupCellIfNew);
    }
    if (_nextScoreGoalUI) _nextScoreGoalUI->Showing(_nextGoalScore, _isTutorialRun && _isTutorialRun());
    if (Level::IMilestoneManager* manager = MilestoneManagers() ? MilestoneManagers()() : nullptr) {
        if (_registeredWith && _registeredWith != manager) _registeredWith->RemoveFeedbackAnimatorProvider(this);
        manager->SetFeedbackAnimatorProvider(this);
        _registeredWith = manager;
    }
}

void IngameScreen::ApplicationLostFocus() {
    IngameScreenBase::ApplicationLostFocus();
    if (auto runHost = host())
        if (runHost->inNormalOrPauseState()) runHost->SaveResumeRunData();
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
    _vaultDisplay = map.Map(_vaultDisplay);
    _nextScoreGoalUI = map.Map(_nextScoreGoalUI);
    _counterLayout = map.Map(_counterLayout);
    _currencyTargetRect = map.Map(_currencyTargetRect);
    _hammerCounter = map.Map(_hammerCounter);
    _tokenCounter = map.Map(_tokenCounter);
    _ingamePowerupPayload.Map(map);
}

void IngameScreen::Reflect(Engine::TypeBuilder<IngameScreen>& t) {
    t.Name("IngameScreen")
        .Base<IngameScreenBase>()
        .Field("_scoreLabel", &IngameScreen::_scoreLabel)
        .Field("_distanceLabel", &IngameScreen::_distanceLabel)
        .Field("_coinsCollectedLabel", &IngameScreen::_coinsCollectedLabel)
        .Field("_tutorialLabel", &IngameScreen::_tutorialLabel)
        .Field("_coinBagUI", &IngameScreen::_coinBagUI)
        .Field("_vaultDisplay", &IngameScreen::_vaultDisplay)
        .Field("_nextScoreGoalUI", &IngameScreen::_nextScoreGoalUI)
        .Field("_counterLayout", &IngameScreen::_counterLayout)
        .Field("_currencyTargetRect", &IngameScreen::_currencyTargetRect)
        .Field("_hammerCounter", &IngameScreen::_hammerCounter)
        .Field("_tokenCounter", &IngameScreen::_tokenCounter)
        .Field("_ingamePowerupPayload", &IngameScreen::_ingamePowerupPayload)
        .Field("_delayForPowerupCellIfNew", &IngameScreen::_delayForPowerupCellIfNew);
}

} // namespace Vellgate::UI::Run
