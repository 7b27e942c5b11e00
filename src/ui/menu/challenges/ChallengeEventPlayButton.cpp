/*
 * Starts a challenge run from a popup's button and colours that button by whether a start looks
 * possible. Services arrive in two steps: InitializeType stores providers for the whole type, then
 * Init takes the services from them into the button and hooks up the click. UpdatePlayButton
 * refreshes the look and also stores the event that a later press will use. OnPlayClicked checks
 * the attempts itself but does not read the energy amount, so a lack of energy shows up there as a
 * failed start.
 */
#include "ui/menu/challenges/ChallengeEventPlayButton.h"

#include "economy/IEnergyService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Button.h"
#include "liveops/events/IChallengeEvent.h"
#include "localization/IStrings.h"
#include "online/IReviewAppService.h"
#include "run/ChallengeGameMode.h"
#include "run/IGameController.h"
#include "run/NormalRunMode.h"
#include "run/RunIntro.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusBarMode.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"

#include <utility>

namespace Vellgate::UI::Menu::Challenges {

namespace {
// InitializeType fills this by position, so the member order has to match the order of its
// initializer list.
struct PlayButtonTypeState {
    Engine::Provider<::Vellgate::Run::IGameController> gameController;
    Engine::Provider<Economy::IEnergyService> energyService;
    Engine::Provider<Core::IUISystem> uiSystem;
    Engine::Provider<StatusBarManager> statusBarManager;
    Engine::Provider<::Vellgate::Run::NormalRunMode> normalRunMode;
    Engine::Provider<Online::IReviewAppService> reviewService;
};
PlayButtonTypeState& PlayButtonState() {
    static PlayButtonTypeState state;
    return state;
}
// An unset provider gives null, which the methods here treat as a service that is not there.
template <class T>
std::shared_ptr<T> TakePlayButtonService(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}
} // namespace

// The services, the event and the click subscription start empty and _isExpired starts false, so a
// clone needs its own Init before it reacts to presses.
ChallengeEventPlayButton::ChallengeEventPlayButton(const ChallengeEventPlayButton& o)
    : Engine::Behaviour(o), _buttonEffect(o._buttonEffect), _buttonLayout(o._buttonLayout),
      _enoughEnergyButtonColors(o._enoughEnergyButtonColors),
      _notEnoughEnergyButtonColors(o._notEnoughEnergyButtonColors), _playLabel(o._playLabel) {}

void ChallengeEventPlayButton::InitializeType(Engine::Provider<::Vellgate::Run::IGameController> gameController,
                                              Engine::Provider<Economy::IEnergyService> energyService,
                                              Engine::Provider<Core::IUISystem> uiSystem,
                                              Engine::Provider<StatusBarManager> statusBarManager,
                                              Engine::Provider<::Vellgate::Run::NormalRunMode> normalRunMode,
                                              Engine::Provider<Online::IReviewAppService> reviewService) {
    PlayButtonState() = {std::move(gameController),   std::move(energyService), std::move(uiSystem),
                         std::move(statusBarManager), std::move(normalRunMode), std::move(reviewService)};
}

void ChallengeEventPlayButton::ResetTypeForTests() { PlayButtonState() = {}; }

// A repeated call fetches the services and sets the label again, while _clickSubscribed keeps the
// first click subscription in place.
void ChallengeEventPlayButton::Init(const Localization::IStrings& strings) {
    _gameController = TakePlayButtonService(PlayButtonState().gameController);
    _energyService = TakePlayButtonService(PlayButtonState().energyService);
    _uiSystem = TakePlayButtonService(PlayButtonState().uiSystem);
    _statusBarManager = TakePlayButtonService(PlayButtonState().statusBarManager);
    _normalRunMode = TakePlayButtonService(PlayButtonState().normalRunMode);
    _reviewService = TakePlayButtonService(PlayButtonState().reviewService);
    // The designer's key, else the popup's own play text.
    if (_playLabel.stringID.key().empty() && _playLabel.textLabel)
        _playLabel.textLabel->setText(strings.Get("StartRunButton").value_or(""));
    else _playLabel.SetLabel(&strings);
    // Runs after the label is set, so the layout sees the new text.
    if (_buttonLayout) _buttonLayout->Align();
    if (_buttonEffect && _buttonEffect->_button && !_clickSubscribed) {
        _clicked = _buttonEffect->_button->onClick().Subscribe([this] { OnPlayClicked(); });
        _clickSubscribed = true;
    }
}

bool ChallengeEventPlayButton::clickable() const {
    if (_isExpired || !_challengeEvent) return false;
    // With 3 free attempts and 3 made the difference is 0 and the answer is no, whatever the
    // energy.
    if (_challengeEvent->freeAttemptsAmount() - _challengeEvent->attemptsMadeToday() <= 0) return false;
    // An absent or switched-off energy service counts as enough energy.
    return !_energyService || !_energyService->enabled() || _energyService->energyAmount() > 0;
}

// SetExpired only stores its flag, so it has to be called before this for the button to show the
// change.
void ChallengeEventPlayButton::UpdatePlayButton(std::shared_ptr<LiveOps::Events::IChallengeEvent> challengeEvent) {
    _challengeEvent = std::move(challengeEvent);
    if (!_buttonEffect) return;
    _buttonEffect->setInteractable(!_isExpired);
    _buttonEffect->setColors(clickable() ? _enoughEnergyButtonColors : _notEnoughEnergyButtonColors);
    _buttonEffect->UpdateButtonState();
}

void ChallengeEventPlayButton::OnPlayClicked() {
    // Cleared before the checks, so even a press that goes no further resets the condition.
    if (_reviewService) _reviewService->setShowReviewAppPopupConditionTriggered(false);
    if (_isExpired || !_challengeEvent || !_gameController) return;
    // A second tap once the first has started the run (same frame, before
    // the screen has gone) would rebuild it and pay energy and an attempt again.
    if (_gameController->isInRun()) return;
    // This extra reference keeps the same event alive to the end of the press, even if closing the
    // popups replaces or releases _challengeEvent.
    std::shared_ptr<LiveOps::Events::IChallengeEvent> event = _challengeEvent;
    const int left = event->freeAttemptsAmount() - event->attemptsMadeToday();
    std::shared_ptr<::Vellgate::Run::ChallengeGameMode> mode = event->gameMode();
    // The run is rebuilt for the challenge even when no attempt is left, which is why the branch
    // below has to put the normal mode back.
    if (mode) _gameController->RebuildRun(*mode);
    // Tested left to right, so TryStartNewRun, which spends energy when it succeeds, is not
    // reached without a mode or an attempt.
    if (!mode || left < 1 || !_gameController->TryStartNewRun(::Vellgate::Run::RunIntro::Challenge, true)) {
        if (_normalRunMode) _gameController->RebuildRun(*_normalRunMode);
        // If the popup is not bound, the press ends here with the normal run restored and no offer
        // shown.
        if (_uiSystem && _uiSystem->popups().IsBound("buyEnergyOrChallengeAttemptPopup"))
            _uiSystem->popups()
                .Get<BuyEnergyOrChallengeAttemptPopup>("buyEnergyOrChallengeAttemptPopup")
                .ShowFor(event);
        return;
    }
    if (_uiSystem) CloseShownPopups(*_uiSystem);
    // Counted only once the start has succeeded, so a failed start costs no attempt.
    event->IncrementAttempts();
    if (_statusBarManager) _statusBarManager->SetStatusBarMode(StatusBarMode::None, true, false);
}

// The two colour sets are not remapped, so a clone keeps using the same ones as its template.
void ChallengeEventPlayButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _buttonEffect = map.Map(_buttonEffect);
    _buttonLayout = map.Map(_buttonLayout);
    _playLabel.OnCloned(map);
}

void ChallengeEventPlayButton::Reflect(Engine::TypeBuilder<ChallengeEventPlayButton>& t) {
    using B = ChallengeEventPlayButton;
    t.Name("ChallengeEventPlayButton")
        .Base<Engine::Behaviour>()
        .Field("_buttonEffect", &B::_buttonEffect)
        .Field("_buttonLayout", &B::_buttonLayout)
        .Field("_enoughEnergyButtonColors", &B::_enoughEnergyButtonColors)
        .Field("_notEnoughEnergyButtonColors", &B::_notEnoughEnergyButtonColors)
        .Field("_playLabel", &B::_playLabel)
        .Field("_isExpired", &B::_isExpired)
        .Method("InitializeType", &B::InitializeType);
}

} // namespace Vellgate::UI::Menu::Challenges
