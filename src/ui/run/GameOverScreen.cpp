#include "ui/run/GameOverScreen.h"

#include "core/app/RoutineUtil.h"
#include "core/util/NumberExtensions.h"
#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ViewRegistry.h"
#include "ui/menu/BuyEnergyOrChallengeAttemptPopup.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/run/IGameOverScreenHost.h"
#include "ui/run/RunFigureTexts.h"

namespace Vellgate::UI::Run {

namespace {

Engine::Provider<IGameOverScreenHost>& hostProvider() {
    static Engine::Provider<IGameOverScreenHost> provider;
    return provider;
}

std::shared_ptr<IGameOverScreenHost> Host() { return hostProvider() ? hostProvider()() : nullptr; }

void SetActive(Engine::Button* button, bool active) {
    if (button && button->sceneObject()) button->sceneObject()->SetActive(active);
}

} // namespace

GameOverScreen::GameOverScreen(const GameOverScreen& other)
    : Core::Screen(other), _scoreLabel(other._scoreLabel), _distanceLabel(other._distanceLabel),
      _coinLabel(other._coinLabel), _headerTransform(other._headerTransform), _normalCoinColor(other._normalCoinColor),
      _modifiedCoinColor(other._modifiedCoinColor), _doubleCoinColor(other._doubleCoinColor),
      _doubleCoinsButton(other._doubleCoinsButton), _coinCountStartDelay(other._coinCountStartDelay),
      _countUpMinDuration(other._countUpMinDuration), _countUpMaxDuration(other._countUpMaxDuration),
      _countUpMinCoinAmount(other._countUpMinCoinAmount), _countUpMaxCoinAmount(other._countUpMaxCoinAmount),
      _mainButtonRoot(other._mainButtonRoot), _normalHeaderYPos(other._normalHeaderYPos),
      _energyHeaderYPos(other._energyHeaderYPos), _goButton(other._goButton),
      _numberOfRunsBeforeQuickStartActivate(other._numberOfRunsBeforeQuickStartActivate),
      _mainMenuButton(other._mainMenuButton) {}

void GameOverScreen::InitializeType(Engine::Provider<IGameOverScreenHost> host) { hostProvider() = std::move(host); }

void GameOverScreen::ResetTypeForTests() { hostProvider() = nullptr; }

void GameOverScreen::Show(Payload payload) {
    _lastPayload = std::move(payload);
    ++_timesShown;
    Core::Screen::Show();
}

void GameOverScreen::Loaded() {
    Core::Screen::Loaded();
    if (_goButton) _goClicked = _goButton->onClick().Subscribe([this] { RestartClicked(); });
    if (_mainMenuButton) _mainMenuClicked = _mainMenuButton->onClick().Subscribe([this] { GoToMainScreenClicked(); });
    if (_doubleCoinsButton)
        _doubleCoinsClicked = _doubleCoinsButton->onClick().Subscribe([this] { DoubleCoinPressed(); });
}

Menu::StatusBarMode GameOverScreen::statusBarMode() const {
    auto host = Host();
    return host && host->energyEnabled() ? Menu::StatusBarMode::PopupWithEnergy : Menu::StatusBarMode::None;
}

void GameOverScreen::ApplyStatusBarMode() { statusBarManager().SetStatusBarMode(statusBarMode(), true, false); }

void GameOverScreen::Showing() {
    Core::Screen::Showing();
    ApplyStatusBarMode();
    const bool energy = statusBarMode() == Menu::StatusBarMode::PopupWithEnergy;
    if (_headerTransform) _headerTransform->setAnchoredPosition({0.0f, energy ? _energyHeaderYPos : _normalHeaderYPos});
    SetActive(_doubleCoinsButton, true);
    _hasDoubledCoins = false;
    _adRequest = 0;
    if (!_lastPayload) return;
    const Payload& payload = *_lastPayload;
    if (_coinLabel) {
        Core::ColorAsset* color = payload.bonusCoins < 1 ? _normalCoinColor : _modifiedCoinColor;
        if (color) _coinLabel->setColor(color->value());
    }
    if (_scoreLabel) _scoreLabel->setText(RunFigureTexts::Score(strings(), payload.score));
    if (_distanceLabel) _distanceLabel->setText(RunFigureTexts::Distance(payload.runLength));
    SetCoinLabel(payload.coinsEarned);
}

void GameOverScreen::GainedFocus() {
    Core::Screen::GainedFocus();
    ApplyStatusBarMode();
}

void GameOverScreen::SetCoinLabel(int amount) {
    if (_coinLabel) _coinLabel->setText(Vellgate::Core::Util::NumberExtensions::ToStringWithThousandSeparator(amount));
}

void GameOverScreen::RestartClicked() {
    auto host = Host();
    if (!host) return;
    const bool skipIntro = host->totalRuns() > _numberOfRunsBeforeQuickStartActivate;
    if (host->TryStartNewRun(skipIntro)) {
        statusBarManager().SetStatusBarMode(Menu::StatusBarMode::None, true, false);
        return;
    }
    system().popups().Get<Menu::BuyEnergyOrChallengeAttemptPopup>("buyEnergyOrChallengeAttemptPopup").Show();
}

void GameOverScreen::GoToMainScreenClicked() { _systemInternal->ShowScreen(&_systemInternal->mainScreen()); }

void GameOverScreen::BackButtonPressed() {
    if (_mainButtonRoot && !_mainButtonRoot->activeInHierarchy()) return;
    GoToMainScreenClicked();
}

void GameOverScreen::DoubleCoinPressed() {
    auto host = Host();
    if (!host || !_lastPayload || _hasDoubledCoins || _adRequest != 0) return;
    const unsigned request = ++_adRequests;
    _adRequest = request;
    host->TryPlayVideo(DoubleCoinSource, [this, request](bool watched) {
        // One answer per request, and none once the coins are doubled.
        if (_adRequest != request) return;
        _adRequest = 0;
        if (!watched || _hasDoubledCoins || !_lastPayload) return;
        auto paying = Host();
        if (!paying) return;
        _hasDoubledCoins = true;
        const int coins = _lastPayload->coinsEarned;
        paying->EarnCoins(DoubleCoinSource, coins);
        SetActive(_doubleCoinsButton, false);
        FinishCoinCountUp();
        _coinCountRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(CoinCountUp(coins, 2 * coins));
    });
}

float GameOverScreen::CountUpDuration(int amount) const {
    const float t = Engine::InverseLerp(static_cast<float>(_countUpMinCoinAmount), _countUpMaxCoinAmount,
                                        static_cast<float>(amount));
    return Engine::Lerp(_countUpMinDuration, _countUpMaxDuration, t);
}

Engine::Routine GameOverScreen::CoinCountUp(int from, int to) {
    auto host = Host();
    Economy::CurrencyParameters* coins = host ? host->coinCurrency() : nullptr;
    const int before = host ? host->coinBalance() - to : 0;
    _countTarget = to;
    if (_coinLabel && _doubleCoinColor) _coinLabel->setColor(_doubleCoinColor->value());
    Menu::StatusBarManager& bar = statusBarManager();
    bar.SetManualUpdateMode(true);
    _manualStatusBar = true;
    if (coins) bar.SetCurrencyDisplayAmount(coins, before + from);
    for (float waited = 0.0f; waited < _coinCountStartDelay; waited += Engine::Time::deltaTime())
        co_yield nullptr;
    const float duration = CountUpDuration(to - from);
    for (float elapsed = 0.0f; elapsed < duration;) {
        elapsed += Engine::Time::deltaTime();
        const int value = Engine::RoundToInt(Engine::Lerp(static_cast<float>(from), static_cast<float>(to),
                                                          duration > 0.0f ? elapsed / duration : 1.0f));
        if (coins) bar.SetCurrencyDisplayAmount(coins, before + value);
        SetCoinLabel(value);
        co_yield nullptr;
    }
    SetCoinLabel(to);
    bar.SetManualUpdateMode(false);
    _manualStatusBar = false;
    bar.Refresh();
}

void GameOverScreen::FinishCoinCountUp() {
    if (_coinCountRoutine.IsRunning()) Vellgate::Core::App::RoutineUtil::StopRoutine(_coinCountRoutine);
    _coinCountRoutine = {};
    if (!_manualStatusBar) return;
    SetCoinLabel(_countTarget);
    Menu::StatusBarManager& bar = statusBarManager();
    bar.SetManualUpdateMode(false);
    _manualStatusBar = false;
    bar.Refresh();
}

void GameOverScreen::Hiding() {
    Core::Screen::Hiding();
    FinishCoinCountUp();
    // A video answer after the screen has gone pays nothing.
    _adRequest = 0;
}

void GameOverScreen::OnCloned(const Engine::CloneMap& map) {
    Core::Screen::OnCloned(map);
    _scoreLabel = map.Map(_scoreLabel);
    _distanceLabel = map.Map(_distanceLabel);
    _coinLabel = map.Map(_coinLabel);
    _headerTransform = map.Map(_headerTransform);
    _doubleCoinsButton = map.Map(_doubleCoinsButton);
    _mainButtonRoot = map.Map(_mainButtonRoot);
    _goButton = map.Map(_goButton);
    _mainMenuButton = map.Map(_mainMenuButton);
}

void GameOverScreen::Reflect(Engine::TypeBuilder<GameOverScreen>& t) {
    t.Name("GameOverScreen")
        .Base<Core::Screen>()
        .Field("_scoreLabel", &GameOverScreen::_scoreLabel)
        .Field("_distanceLabel", &GameOverScreen::_distanceLabel)
        .Field("_coinLabel", &GameOverScreen::_coinLabel)
        .Field("_headerTransform", &GameOverScreen::_headerTransform)
        .Field("_normalCoinColor", &GameOverScreen::_normalCoinColor)
        .Field("_modifiedCoinColor", &GameOverScreen::_modifiedCoinColor)
        .Field("_doubleCoinColor", &GameOverScreen::_doubleCoinColor)
        .Field("_doubleCoinsButton", &GameOverScreen::_doubleCoinsButton)
        .Field("_coinCountStartDelay", &GameOverScreen::_coinCountStartDelay)
        .Field("_countUpMinDuration", &GameOverScreen::_countUpMinDuration)
        .Field("_countUpMaxDuration", &GameOverScreen::_countUpMaxDuration)
        .Field("_countUpMinCoinAmount", &GameOverScreen::_countUpMinCoinAmount)
        .Field("_countUpMaxCoinAmount", &GameOverScreen::_countUpMaxCoinAmount)
        .Field("_mainButtonRoot", &GameOverScreen::_mainButtonRoot)
        .Field("_normalHeaderYPos", &GameOverScreen::_normalHeaderYPos)
        .Field("_energyHeaderYPos", &GameOverScreen::_energyHeaderYPos)
        .Field("_goButton", &GameOverScreen::_goButton)
        .Field("_numberOfRunsBeforeQuickStartActivate", &GameOverScreen::_numberOfRunsBeforeQuickStartActivate)
        .Field("_mainMenuButton", &GameOverScreen::_mainMenuButton)
        .Method("InitializeType", &GameOverScreen::InitializeType);
}

} // namespace Vellgate::UI::Run
