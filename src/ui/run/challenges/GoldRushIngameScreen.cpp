/*
 * Ties the gold-rush HUD to one run at a time. Showing finds the run, its data and its character
 * through the controller, subscribes to them and gives the widgets their first values; Hiding
 * drops the subscriptions and the borrowed run pointers. A coin change travels from the run data's
 * event variable through RefreshCollectedCoins into the label and the goal panel. Loaded fetches
 * the controller that Showing reads, and Init has to supply the event before Showing. The
 * controller provider is shared by the whole class, the subscriptions belong to one screen.
 */
#include "ui/run/challenges/GoldRushIngameScreen.h"

#include "core/app/ApplicationState.h"
#include "core/util/NumberExtensions.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "liveops/events/ICountChallengeEvent.h"
#include "run/ChallengeGameMode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/IRunEvents.h"
#include "run/character/ICharacter.h"
#include "run/level/ILevel.h"
#include "ui/core/BaseLayout.h"
#include "ui/run/CoinBagUI.h"
#include "ui/run/challenges/InGameCountChallengeGoalPanel.h"
#include "ui/run/challenges/MiniMapElement.h"

namespace Vellgate::UI::Run::Challenges {

namespace {

// A function-local static is built on the first call, so InitializeType may run during start-up
// without depending on the order in which globals are constructed.
Engine::Provider<Vellgate::Run::IGameController>& GoldRushControllerProvider() {
    static Engine::Provider<Vellgate::Run::IGameController> provider;
    return provider;
}

} // namespace

// Run state (controller, event, subscriptions) starts empty in the copy, which therefore needs its
// own Loaded and Init. The scene pointers still name the template's objects until OnCloned swaps
// them.
GoldRushIngameScreen::GoldRushIngameScreen(const GoldRushIngameScreen& other)
    : IngameScreenBase(other), _coinBagUI(other._coinBagUI), _coinsCollectedLabel(other._coinsCollectedLabel),
      _coinsCollectedLayout(other._coinsCollectedLayout), _currencyData(other._currencyData),
      _inGameChallengeGoalPanel(other._inGameChallengeGoalPanel), _miniMapElement(other._miniMapElement) {}

// _currencyData is deliberately not mapped here: the clone goes on using the same currency data as
// its template.
void GoldRushIngameScreen::OnCloned(const Engine::CloneMap& map) {
    IngameScreenBase::OnCloned(map);
    _coinBagUI = map.Map(_coinBagUI);
    _coinsCollectedLabel = map.Map(_coinsCollectedLabel);
    _coinsCollectedLayout = map.Map(_coinsCollectedLayout);
    _inGameChallengeGoalPanel = map.Map(_inGameChallengeGoalPanel);
    _miniMapElement = map.Map(_miniMapElement);
}

// Reaches only screens whose Loaded runs afterwards; a loaded screen keeps the controller it
// already fetched.
void GoldRushIngameScreen::InitializeType(Engine::Provider<Vellgate::Run::IGameController> gameControllerProvider) {
    GoldRushControllerProvider() = std::move(gameControllerProvider);
}

void GoldRushIngameScreen::ResetForTests() { GoldRushControllerProvider() = {}; }

// The event is borrowed, so it must stay alive while the screen can be shown. A null argument
// throws before the assignment and leaves an earlier event in place.
void GoldRushIngameScreen::Init(LiveOps::Events::ICountChallengeEvent* challengeEvent) {
    if (!challengeEvent) throw Engine::ArgumentNullError("challengeEvent");
    _challengeEvent = challengeEvent;
}

void GoldRushIngameScreen::Loaded() {
    IngameScreenBase::Loaded();
    // An empty provider leaves the controller null; Showing then still sets up the widgets, but
    // without run data, death or completion events.
    if (auto& provider = GoldRushControllerProvider()) _gameController = provider();
    ShowDebugChunkCanvas(false);
}

void GoldRushIngameScreen::Showing() {
    if (!_challengeEvent) throw Engine::InvalidOperationError(InitMissingMessage);
    // Needed because the subscriptions below are conditional: a slot not refilled this time would
    // otherwise keep listening to the previous run.
    UnsubscribeEvents();
    Vellgate::Run::IRun* run = _gameController ? _gameController->currentRun() : nullptr;
    _currentRunData = _gameController ? _gameController->runData() : nullptr;
    _currentCharacter = run && run->level() ? run->level()->character() : nullptr;

    if (_currentCharacter)
        _death = _currentCharacter->onDeath().Subscribe(
            [this](Vellgate::Run::Character::CollisionType) { OnCharacterDeath(); });
    Economy::CoinParameters* coins = _currencyData ? _currencyData->coinParameters() : nullptr;
    if (_currentRunData && coins)
        _coins = _currentRunData->GetEventVariableForCurrency(*coins).onChanged().Subscribe(
            [this](const int& count) { RefreshCollectedCoins(count, true); });
    // Mirrors the condition above, so subscribedForCoins() tells whether coin changes currently
    // reach this screen.
    _subscribedForCoins = static_cast<bool>(_currentRunData && coins);
    _unfocused = Vellgate::Core::App::ApplicationState::unfocused().Subscribe([this] { ApplicationLostFocus(); });
    if (_currentRunData && _coinBagUI) {
        // The callback holds a handle to the widget and checks it on each pickup, so a destroyed
        // widget is skipped.
        Engine::Handle<CoinBagUI> widget(_coinBagUI);
        _coinBags = _currentRunData->onCoinBagPickedUp().Subscribe([widget](int amount, bool isModified) {
            if (CoinBagUI* shown = widget.get()) shown->OnCoinBagPickedUp(amount, isModified);
        });
    }
    if (_gameController && _gameController->runEvents())
        _runCompleted = _gameController->runEvents()->runCompleted().Subscribe([this] { OnRunCompleted(); });

    if (_coinBagUI) {
        // A landing pays the run the bag was picked up in, and only what it
        // still has pending.
        Vellgate::Run::IRunData* data = _currentRunData;
        // The lambda copies the pointer because Hiding sets _currentRunData to null, and a bag
        // landing after that must still pay its own run. The run data therefore has to outlive any
        // landing still to come.
        _coinBagUI->Init([data](int amount) {
            if (data) data->PayOutPendingCoinBagCoins(amount);
        });
    }
    SetButtonsActive(true);
    // The panel gets its event before RefreshCollectedCoins sends it the first value. That value
    // is a plain 0 without animation, not the run's current count.
    if (_inGameChallengeGoalPanel) _inGameChallengeGoalPanel->Init(_challengeEvent);
    RefreshCollectedCoins(0, false);
    if (_miniMapElement)
        if (auto mode = _challengeEvent->gameMode()) _miniMapElement->Init(mode->miniMapInfo());
    IngameScreenBase::Showing();
}

// Text sizes are compared so that the row is laid out only when needed: 9 to 10 grows the text and
// re-aligns it, 10 to 11 does not.
void GoldRushIngameScreen::RefreshCollectedCoins(int coins, bool animateGoal) {
    if (_coinsCollectedLabel) {
        std::string text = Vellgate::Core::Util::NumberExtensions::ToStringWithThousandSeparator(coins);
        const bool lengthChanged = text.size() != _coinsCollectedLabel->text().size();
        _coinsCollectedLabel->setText(std::move(text));
        if (lengthChanged) {
            ++_rowAlignments;
            if (_coinsCollectedLayout) _coinsCollectedLayout->Align();
        }
    }
    if (_inGameChallengeGoalPanel) _inGameChallengeGoalPanel->UpdateValue(coins, animateGoal);
}

// Reads the run data, not the label, so the result is independent of what is displayed; it is 0
// without run data or coin parameters.
int GoldRushIngameScreen::CoinsCollected() const {
    Economy::CoinParameters* coins = _currencyData ? _currencyData->coinParameters() : nullptr;
    return _currentRunData && coins ? _currentRunData->GetEventVariableForCurrency(*coins).value() : 0;
}

void GoldRushIngameScreen::OnRunCompleted() {
    if (_inGameChallengeGoalPanel) _inGameChallengeGoalPanel->Celebrate(CoinsCollected());
}

// The zero is display only; the run data is not changed here. Dropping the coin subscription keeps
// a later change from overwriting it, while the other subscriptions stay until Hiding.
void GoldRushIngameScreen::OnCharacterDeath() {
    RefreshCollectedCoins(0, true);
    if (_inGameChallengeGoalPanel) _inGameChallengeGoalPanel->Hide(true);
    _coins.Unsubscribe();
    _subscribedForCoins = false;
}

void GoldRushIngameScreen::UnsubscribeEvents() {
    _death.Unsubscribe();
    _coins.Unsubscribe();
    _subscribedForCoins = false;
    _unfocused.Unsubscribe();
    _coinBags.Unsubscribe();
    _runCompleted.Unsubscribe();
}

// The event from Init is kept, so the screen can be shown again without another Init. The run
// pointers are cleared because the next Showing looks them up afresh.
void GoldRushIngameScreen::Hiding() {
    IngameScreenBase::Hiding();
    UnsubscribeEvents();
    _currentRunData = nullptr;
    _currentCharacter = nullptr;
    if (_miniMapElement) _miniMapElement->Cleanup();
}

// Lists the same designer fields as the copy constructor. A new one belongs in both, and also in
// OnCloned if it points into the cloned scene.
void GoldRushIngameScreen::Reflect(Engine::TypeBuilder<GoldRushIngameScreen>& t) {
    t.Name("GoldRushIngameScreen")
        .Base<IngameScreenBase>()
        .Field("_coinBagUI", &GoldRushIngameScreen::_coinBagUI)
        .Field("_coinsCollectedLabel", &GoldRushIngameScreen::_coinsCollectedLabel)
        .Field("_coinsCollectedLayout", &GoldRushIngameScreen::_coinsCollectedLayout)
        .Field("_currencyData", &GoldRushIngameScreen::_currencyData)
        .Field("_inGameChallengeGoalPanel", &GoldRushIngameScreen::_inGameChallengeGoalPanel)
        .Field("_miniMapElement", &GoldRushIngameScreen::_miniMapElement)
        .Method("InitializeType", &GoldRushIngameScreen::InitializeType);
}

} // namespace Vellgate::UI::Run::Challenges
