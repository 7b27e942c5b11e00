/*
 * Runs the challenge game-over screen through its life cycle. Loaded resolves the services and
 * prepares the parts, Showing fills them from the payload and subscribes to what can change,
 * Showed starts the timed routines, and Hiding and Hid stop the attempt timer and drop the
 * subscriptions. The cover fade and the reveal run on a global runner and watch the shared _alive
 * token, while the attempt timer runs on the screen itself. Regained attempts, gained energy,
 * regained focus, expiry and the attempt timer all lead to UpdatePlayButton.
 */
#include "ui/run/challenges/ChallengeGameOverScreen.h"

#include "core/app/RoutineUtil.h"
#include "core/util/TimePeriod.h"
#include "crew/CharacterData.h"
#include "economy/EnergyCurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/base/DateTime.h"
#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"
#include "engine/base/TimeSpan.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "liveops/events/IChallengeEvent.h"
#include "liveops/progression/ISeasonPassService.h"
#include "online/IDateTimeProvider.h"
#include "online/IReviewAppService.h"
#include "run/GoldRushMode.h"
#include "run/HackBallGameMode.h"
#include "run/IGameController.h"
#include "run/NormalRunMode.h"
#include "run/TimeTrialGameMode.h"
#include "ui/core/Countdown.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/menu/StatusBarMode.h"
#include "ui/menu/challenges/ChallengeAttemptsUIHandler.h"
#include "ui/menu/challenges/ChallengeEventPlayButton.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/run/SeasonPassDisplay.h"
#include "ui/run/challenges/ChallengeHeader.h"
#include "ui/run/challenges/ChallengeScoreInformation.h"
#include "ui/run/challenges/ChallengeScoreInformationContainer.h"

#include <cmath>
#include <utility>

namespace Vellgate::UI::Run::Challenges {

namespace {
// Shared by all instances of the screen. Loaded takes the services from here once, so
// InitializeType has to run before it, and a later change does not reach a screen already loaded.
struct GameOverTypeState {
    Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPassService;
    Engine::Provider<::Vellgate::Run::IGameController> gameController;
    Engine::Provider<Online::IDateTimeProvider> dateTimeProvider;
    Engine::Provider<::Vellgate::Run::NormalRunMode> normalRunMode;
    Engine::Provider<Economy::Wallet> wallet;
    Engine::Provider<Online::IReviewAppService> reviewApp;
};
GameOverTypeState& TypeState() {
    static GameOverTypeState state;
    return state;
}
// An empty provider gives null, which is why each service is tested before it is used.
template <class T>
std::shared_ptr<T> ResolveService(const Engine::Provider<T>& provider) {
    return provider ? provider() : nullptr;
}
void ShowObject(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Seconds counted from Showed: the cover is clear after about 0.1 + 0.5 = 0.6, just before the
// score starts to slide in at 0.7.
constexpr float CoverFadeDelay = 0.1f;
constexpr float CoverFadeDuration = 0.5f;
constexpr float RevealDelay = 0.7f;
constexpr float RevealPause = 1.0f;
} // namespace

// The screen is the token's one lasting owner; routines on the global runner hold it weakly and so
// do not keep it alive.
ChallengeGameOverScreen::ChallengeGameOverScreen() : _alive(std::make_shared<bool>(true)) {}

// Copies the serialized fields only. The token is new, because with a shared one the destruction
// of either screen would end the other's routines. Services, subscriptions and routine handles
// start empty and are filled by the copy's own Loaded, Showing and Showed.
ChallengeGameOverScreen::ChallengeGameOverScreen(const ChallengeGameOverScreen& o)
    : Core::ScreenOf<ChallengeGameOverPayload>(o), IChallengeGameOverScreen(),
      _fadeFromBlackOverlayGroup(o._fadeFromBlackOverlayGroup), _challengeHeader(o._challengeHeader),
      _scoreInfoContainer(o._scoreInfoContainer), _seasonPassDisplay(o._seasonPassDisplay),
      _activeCountdown(o._activeCountdown), _characterRenderer(o._characterRenderer),
      _characterTransformSetup(o._characterTransformSetup),
      _crashedCharacterTransformSetup(o._crashedCharacterTransformSetup), _mainMenuButtonRoot(o._mainMenuButtonRoot),
      _mainMenuButton(o._mainMenuButton), _mainMenuGlowEffect(o._mainMenuGlowEffect), _playButton(o._playButton),
      _playButtonOverlay(o._playButtonOverlay), _attemptsUI(o._attemptsUI), _expiredLabel(o._expiredLabel),
      _startAudioDefinition(o._startAudioDefinition), _alive(std::make_shared<bool>(true)) {}

// Releases the token, so a routine still waiting finds it expired even if OnDestroy did not run.
ChallengeGameOverScreen::~ChallengeGameOverScreen() = default;

void ChallengeGameOverScreen::InitializeType(
    Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPassService,
    Engine::Provider<::Vellgate::Run::IGameController> gameController,
    Engine::Provider<Online::IDateTimeProvider> dateTimeProvider,
    Engine::Provider<::Vellgate::Run::NormalRunMode> normalRunMode, Engine::Provider<Economy::Wallet> wallet,
    Engine::Provider<Online::IReviewAppService> reviewApp) {
    // The braces fill the struct by position, so this order has to match the fields of
    // GameOverTypeState.
    TypeState() = {std::move(seasonPassService), std::move(gameController), std::move(dateTimeProvider),
                   std::move(normalRunMode),     std::move(wallet),         std::move(reviewApp)};
}

void ChallengeGameOverScreen::ResetTypeForTests() { TypeState() = {}; }

Menu::StatusBarMode ChallengeGameOverScreen::statusBarMode() const { return Menu::StatusBarMode::PopupWithEnergy; }

std::shared_ptr<LiveOps::Events::IChallengeEvent> ChallengeGameOverScreen::challengeEvent() const {
    // The events live for the application's life: a view of one, not a share.
    return std::shared_ptr<LiveOps::Events::IChallengeEvent>(std::shared_ptr<void>(), payload().challengeEvent);
}

// A crash outranks a record: with runCompleted false, isPersonalBest is not looked at.
ChallengeCompletionState ChallengeGameOverScreen::StateOf(const ChallengeGameOverPayload& shown) {
    if (!shown.runCompleted) return ChallengeCompletionState::Crashed;
    return shown.isPersonalBest ? ChallengeCompletionState::NewBest : ChallengeCompletionState::Completed;
}

// The mode is told by the dynamic type of the event's game mode. Gold rush is the fallback, so a
// null event, a null mode and a mode of another type end there as well; a new challenge mode needs
// its own test above it.
GameOverScreenInternal::ChallengeGameMode
ChallengeGameOverScreen::ModeOf(const LiveOps::Events::IChallengeEvent* challengeEvent) {
    using GameOverScreenInternal::ChallengeGameMode;
    // The const is cast away just to call gameMode(); nothing is changed through this pointer
    // here.
    auto* event = const_cast<LiveOps::Events::IChallengeEvent*>(challengeEvent);
    std::shared_ptr<::Vellgate::Run::ChallengeGameMode> mode = event ? event->gameMode() : nullptr;
    if (dynamic_cast<::Vellgate::Run::TimeTrialGameMode*>(mode.get())) return ChallengeGameMode::TimeTrial;
    if (dynamic_cast<::Vellgate::Run::HackBallGameMode*>(mode.get())) return ChallengeGameMode::HackAttack;
    return ChallengeGameMode::GoldRush;
}

void ChallengeGameOverScreen::Show(ChallengeGameOverPayload value) {
    // Counted before the base shows the screen, so whatever the base triggers already sees the new
    // number.
    ++_timesShown;
    Core::ScreenOf<ChallengeGameOverPayload>::Show(std::move(value));
}

// The order matters in two places: the score container is loaded before ChallengeScoreInformation
// is built on it, and the season pass service is resolved before the season pass display receives
// it. Parts that need strings are set up only when the view services are installed.
void ChallengeGameOverScreen::Loaded() {
    Core::ScreenOf<ChallengeGameOverPayload>::Loaded();
    if (!_startAudioDefinition.empty() && Core::ViewServices::installed())
        _startAudioInstance = Core::View::system().CreateSound(_startAudioDefinition);
    if (_scoreInfoContainer) _scoreInfoContainer->Loaded();
    const GameOverTypeState& services = TypeState();
    _seasonPassService = ResolveService(services.seasonPassService);
    _gameController = ResolveService(services.gameController);
    _dateTimeProvider = ResolveService(services.dateTimeProvider);
    _normalRunMode = ResolveService(services.normalRunMode);
    _wallet = ResolveService(services.wallet);
    _reviewAppService = ResolveService(services.reviewApp);
    if (Core::ViewServices::installed()) {
        if (_challengeHeader) _challengeHeader->Initialize(strings());
        if (_scoreInfoContainer)
            _scoreInformation = std::make_unique<ChallengeScoreInformation>(*_scoreInfoContainer, strings());
        if (_playButton) _playButton->Init(strings());
        if (_seasonPassDisplay) _seasonPassDisplay->Init(_seasonPassService, &strings());
    }
    // Subscribed once per load and kept while the screen is hidden, unlike the subscriptions made
    // in Showing, which Hid drops.
    if (_mainMenuButton) _mainMenuClicked = _mainMenuButton->onClick().Subscribe([this] { GoToEventHubClicked(); });
}

void ChallengeGameOverScreen::Showing() {
    Core::ScreenOf<ChallengeGameOverPayload>::Showing();
    if (!payload().challengeEvent) return;
    if (Core::ViewServices::installed()) statusBarManager().SetStatusBarMode(statusBarMode(), true, false);
    // Opaque from the start, so the parts are filled in behind the cover; FadeCover clears it
    // after Showed.
    if (_fadeFromBlackOverlayGroup) _fadeFromBlackOverlayGroup->setAlpha(1.0f);
    const ChallengeGameOverPayload& shown = payload();
    LiveOps::Events::IChallengeEvent* event = shown.challengeEvent;

    if (_attemptsUI && event) _attemptsUI->SetAttemptArea(challengeEvent());
    // This subscription and the next two capture this and last until Hid; another Showing replaces
    // them by assignment.
    if (_attemptsUI) _attemptsRegained = _attemptsUI->onAttemptsRegained().Subscribe([this] { UpdatePlayButton(); });
    if (_wallet)
        _currencyGained = _wallet->onCurrencyGained().Subscribe(
            [this](Economy::CurrencyParameters& currency, int) { CheckEnergyAndUpdateButtons(currency); });

    // No period means the event is not active, and the screen is shown as expired further down. A
    // period without an end is still active: the countdown gets MinValue, yet the play button
    // stays available.
    std::optional<Vellgate::Core::Util::TimePeriod> period = event ? event->GetActivePeriod() : std::nullopt;
    if (_activeCountdown) {
        // No end: the countdown shows no time left and raises no finished.
        _activeCountdown->setEnd(period && period->end() ? *period->end() : Engine::DateTime::MinValue);
        _countdownFinished = _activeCountdown->finished().Subscribe([this](Core::Countdown&) { OnEventTimeFinish(); });
    }

    const bool seasonPass = _seasonPassService && _seasonPassService->isActiveUnlockedAndOnboarded();
    if (_seasonPassDisplay) {
        _seasonPassDisplay->SetActive(seasonPass);
        if (seasonPass) _seasonPassDisplay->Showing(shown.baseXp, shown.multiplierXp);
    }

    _state = StateOf(shown);
    const GameOverScreenInternal::ChallengeGameMode mode = ModeOf(event);
    // The state was computed just above because the character, the header and the score all depend
    // on it and have to agree.
    SetupCharacterRenderer(shown.associatedCharacter, _state);
    SetChallengeHeader(_state);
    if (_scoreInfoContainer && event) _scoreInfoContainer->SetScoreIcon(event->eventIcon());
    if (_scoreInformation) {
        _scoreInformation->SetScore(shown.score, shown.medalForScore, _state, mode);
        _scoreInformation->SetNextGoal(event ? event->GetNextGoal() : nullptr);
        // Only a total of at least 1 is shown as a reward: 25 becomes "25", while 0 passes no
        // value.
        _scoreInformation->SetSeasonPassXpReward(
            shown.totalXp >= 1 ? std::optional<std::string>(std::to_string(shown.totalXp)) : std::nullopt);
    }
    SetExpired(!period.has_value());
    // Put outside the screen now, so that Reveal can slide them in one after another.
    if (_scoreInfoContainer) _scoreInfoContainer->SetContainersOffScreen();
}

// Starts three independent routines. Fade and reveal get the token since they are not tied to this
// object; the attempt timer is started on the screen and kept in a handle so that Hiding can stop
// it.
void ChallengeGameOverScreen::Showed() {
    Core::ScreenOf<ChallengeGameOverPayload>::Showed();
    if (!payload().challengeEvent) return;
    if (Core::ViewServices::installed()) system().SetSlideInBlocked(false);
    Vellgate::Core::App::RoutineUtil::StartRoutine(FadeCover(_alive));
    if (_startAudioInstance) _startAudioInstance->Play();
    // A timer left from an earlier showing is stopped first, so that one timer at most is held.
    if (_attemptResetRoutine) StopRoutine(_attemptResetRoutine);
    _attemptResetRoutine = StartRoutine(AttemptReset());
    Vellgate::Core::App::RoutineUtil::StartRoutine(Reveal(_alive));
}

void ChallengeGameOverScreen::Hiding() {
    Core::ScreenOf<ChallengeGameOverPayload>::Hiding();
    if (_attemptResetRoutine) StopRoutine(_attemptResetRoutine);
    _attemptResetRoutine = {};
}

void ChallengeGameOverScreen::Hid() {
    // The base goes first, then the character model is removed and the empty assignments end the
    // subscriptions, so a hidden screen no longer reacts to the wallet, the attempts or the
    // countdown.
    Core::ScreenOf<ChallengeGameOverPayload>::Hid();
    if (_characterRenderer) _characterRenderer->Clear();
    _attemptsRegained = {};
    _currencyGained = {};
    _countdownFinished = {};
}

// Something shown on top may have changed the status bar, the energy or the attempts in the
// meantime, so all three are brought up to date.
void ChallengeGameOverScreen::GainedFocus() {
    Core::ScreenOf<ChallengeGameOverPayload>::GainedFocus();
    if (!payload().challengeEvent) return;
    if (Core::ViewServices::installed()) statusBarManager().SetStatusBarMode(statusBarMode(), true, false);
    UpdatePlayButton();
    UpdateAttemptsLabel();
}

// Back does the same as the main menu button, and only while that button is visible; otherwise the
// press does nothing.
void ChallengeGameOverScreen::BackButtonPressed() {
    if (_mainMenuButtonRoot && _mainMenuButtonRoot->activeInHierarchy()) GoToEventHubClicked();
}

void ChallengeGameOverScreen::OnDestroy() {
    // The routines on the global runner see the screen gone from here on.
    *_alive = false;
    Core::ScreenOf<ChallengeGameOverPayload>::OnDestroy();
}

void ChallengeGameOverScreen::GoToEventHubClicked() {
    // The normal run is rebuilt before the press is published, so listeners find the controller
    // already switched. The event hub comes last; a popup that is not found or has another type is
    // skipped.
    if (_gameController && _normalRunMode) _gameController->RebuildRun(*_normalRunMode);
    _mainMenuPressed.Publish();
    // Over the main screen that the menu shows.
    if (Core::ViewServices::installed())
        if (auto* hub = dynamic_cast<Core::Popup*>(system().popups().TryGetBound("eventHubPopup"))) hub->Show();
}

void ChallengeGameOverScreen::SetChallengeHeader(ChallengeCompletionState state) {
    if (_challengeHeader) _challengeHeader->SetCompletionState(state);
}

// Replaces the shown model. The state is checked before the renderer is touched, so a value
// outside the enum throws and leaves the old model in place. No character or no template leaves
// the renderer empty, but a template without a UIAnimatable component throws, so each character's
// UI model has to carry one.
void ChallengeGameOverScreen::SetupCharacterRenderer(const Crew::CharacterData* character,
                                                     ChallengeCompletionState state) {
    if (state != ChallengeCompletionState::Crashed && state != ChallengeCompletionState::Completed &&
        state != ChallengeCompletionState::NewBest)
        throw Engine::ArgumentOutOfRangeError("completed");
    if (!_characterRenderer) return;
    _characterRenderer->Clear();
    const Engine::SceneObject* model = character ? character->uiTemplate() : nullptr;
    if (!model) return;
    Engine::SceneObject* instance = _characterRenderer->InstantiateAndAddObject(
        *model,
        state == ChallengeCompletionState::Crashed ? &_crashedCharacterTransformSetup : &_characterTransformSetup);
    auto* animation = instance ? instance->GetComponent<Presentation::UIAnimatable>() : nullptr;
    if (!animation) throw Engine::InvalidOperationError("The character's UI model has no UI animation.");
    switch (state) {
    case ChallengeCompletionState::Crashed:
        animation->PlayDefeatedIdleAnimation();
        break;
    case ChallengeCompletionState::Completed:
        animation->PlaySmallCelebrationAnimation(false);
        break;
    case ChallengeCompletionState::NewBest:
        animation->PlayBigCelebrationAnimation();
        break;
    }
}

void ChallengeGameOverScreen::SetExpired(bool expired) {
    _expired = expired;
    if (_mainMenuGlowEffect) {
        if (expired) _mainMenuGlowEffect->StartGlow();
        else _mainMenuGlowEffect->StopGlow();
    }
    // The button learns of the expiry before it is updated, so the update below works with the new
    // state.
    if (_playButton) _playButton->SetExpired(expired);
    UpdatePlayButton();
    // The attempts and the expired label with its overlay exclude each other: one side is shown
    // exactly when the other is hidden.
    if (_attemptsUI && _attemptsUI->sceneObject()) _attemptsUI->sceneObject()->SetActive(!expired);
    ShowObject(_expiredLabel, expired);
    ShowObject(_playButtonOverlay, expired);
}

void ChallengeGameOverScreen::UpdateAttemptsLabel() {
    if (_attemptsUI && payload().challengeEvent) _attemptsUI->SetAttemptArea(challengeEvent());
}

void ChallengeGameOverScreen::UpdatePlayButton() {
    // Counts requests, also those that find no button or no event.
    ++_playButtonUpdates;
    if (_playButton && payload().challengeEvent) _playButton->UpdatePlayButton(challengeEvent());
}

void ChallengeGameOverScreen::CheckEnergyAndUpdateButtons(Economy::CurrencyParameters& currency) {
    // The cast tells energy from the other currencies; gains of those leave the button alone.
    if (dynamic_cast<Economy::EnergyCurrencyParameters*>(&currency)) UpdatePlayButton();
}

// The token is taken by value, so it is kept in the coroutine's frame and outlives the caller.
// After each wait it is tested before a member is read, since the screen may have gone meanwhile.
Engine::Routine ChallengeGameOverScreen::FadeCover(std::weak_ptr<bool> alive) {
    co_yield Engine::WaitForSeconds(CoverFadeDelay);
    for (float elapsed = 0.0f; elapsed < CoverFadeDuration;) {
        if (alive.expired() || !*alive.lock() || !_fadeFromBlackOverlayGroup) co_return;
        elapsed += Engine::Time::deltaTime();
        // Half way, at 0.25 of 0.5 seconds, alpha is 0.5. A long last frame may carry elapsed past
        // the end, for instance to 0.52; the clamp then gives exactly 0.
        _fadeFromBlackOverlayGroup->setAlpha(1.0f - Engine::Clamp01(elapsed / CoverFadeDuration));
        if (elapsed < CoverFadeDuration) co_yield nullptr;
    }
}

// Plays the results in a fixed order: score, goal, reward, a pause, the season pass count-up and
// finally the review request. The token is tested again after the waits, before the screen's
// members are used.
Engine::Routine ChallengeGameOverScreen::Reveal(std::weak_ptr<bool> alive) {
    // Capturing by reference works because the parameter lives in the coroutine's frame as long as
    // the lambda does.
    auto gone = [&alive] {
        std::shared_ptr<bool> token = alive.lock();
        return !token || !*token;
    };
    // Read before the first wait, so the reward slide uses the value of this showing without going
    // back to the payload.
    const bool eventCompleted = payload().eventCompleted;
    co_yield Engine::WaitForSeconds(RevealDelay);
    if (gone() || !_scoreInfoContainer) co_return;
    // An empty optional means there is nothing to slide, and the routine goes straight on; for the
    // goal it waits one frame instead.
    if (std::optional<Engine::Routine> slide = _scoreInfoContainer->SlideInScore()) co_yield std::move(*slide);
    if (gone()) co_return;
    if (std::optional<Engine::Routine> slide = _scoreInfoContainer->SlideInGoal()) co_yield std::move(*slide);
    else co_yield nullptr;
    if (gone()) co_return;
    if (std::optional<Engine::Routine> slide = _scoreInfoContainer->SlideInReward(eventCompleted))
        co_yield std::move(*slide);
    // No test is needed before this pause, since it touches nothing of the screen.
    co_yield Engine::WaitForSeconds(RevealPause);
    if (gone()) co_return;
    // Asked again rather than remembered from Showing, as the season may have ended during the
    // slides.
    if (_seasonPassDisplay && _seasonPassService && _seasonPassService->isActiveUnlockedAndOnboarded())
        co_yield _seasonPassDisplay->AnimateXpCountUp();
    if (gone()) co_return;
    if (_reviewAppService) _reviewAppService->TryShowReviewAppPopup();
}

// Waits for the event's next attempt refresh, then updates the label and the button once. Without
// an event or a clock it updates at once.
Engine::Routine ChallengeGameOverScreen::AttemptReset() {
    LiveOps::Events::IChallengeEvent* event = payload().challengeEvent;
    if (event && _dateTimeProvider) {
        const double left = (event->nextAttemptsRefresh() - _dateTimeProvider->utcNow()).totalSeconds();
        // Up to the next whole second: the refresh has passed by then.
        const float wait = left > 0.0 ? static_cast<float>(std::ceil(left)) : 0.0f;
        if (wait > 0.0f) co_yield Engine::WaitForSeconds(wait);
    }
    UpdateAttemptsLabel();
    UpdatePlayButton();
    // Emptied at the end, so Hiding and the next Showed do not stop a routine that has finished.
    _attemptResetRoutine = {};
}

// Remaps the pointers to the clone's own parts. The two transform setups and the audio definition
// are plain values and need no mapping; a new pointer field does.
void ChallengeGameOverScreen::OnCloned(const Engine::CloneMap& map) {
    Core::ScreenOf<ChallengeGameOverPayload>::OnCloned(map);
    _fadeFromBlackOverlayGroup = map.Map(_fadeFromBlackOverlayGroup);
    _challengeHeader = map.Map(_challengeHeader);
    _scoreInfoContainer = map.Map(_scoreInfoContainer);
    _seasonPassDisplay = map.Map(_seasonPassDisplay);
    _activeCountdown = map.Map(_activeCountdown);
    _characterRenderer = map.Map(_characterRenderer);
    _mainMenuButtonRoot = map.Map(_mainMenuButtonRoot);
    _mainMenuButton = map.Map(_mainMenuButton);
    _mainMenuGlowEffect = map.Map(_mainMenuGlowEffect);
    _playButton = map.Map(_playButton);
    _playButtonOverlay = map.Map(_playButtonOverlay);
    _attemptsUI = map.Map(_attemptsUI);
    _expiredLabel = map.Map(_expiredLabel);
}

void ChallengeGameOverScreen::Reflect(Engine::TypeBuilder<ChallengeGameOverScreen>& t) {
    using S = ChallengeGameOverScreen;
    // The base is registered as ScreenBase, not as the ScreenOf template the class derives from.
    // InitializeType is registered as well, so it can be reached by name.
    t.Name("ChallengeGameOverScreen")
        .Base<Core::ScreenBase>()
        .Field("_fadeFromBlackOverlayGroup", &S::_fadeFromBlackOverlayGroup)
        .Field("_challengeHeader", &S::_challengeHeader)
        .Field("_scoreInfoContainer", &S::_scoreInfoContainer)
        .Field("_seasonPassDisplay", &S::_seasonPassDisplay)
        .Field("_activeCountdown", &S::_activeCountdown)
        .Field("_characterRenderer", &S::_characterRenderer)
        .Field("_characterTransformSetup", &S::_characterTransformSetup)
        .Field("_crashedCharacterTransformSetup", &S::_crashedCharacterTransformSetup)
        .Field("_mainMenuButtonRoot", &S::_mainMenuButtonRoot)
        .Field("_mainMenuButton", &S::_mainMenuButton)
        .Field("_mainMenuGlowEffect", &S::_mainMenuGlowEffect)
        .Field("_playButton", &S::_playButton)
        .Field("_playButtonOverlay", &S::_playButtonOverlay)
        .Field("_attemptsUI", &S::_attemptsUI)
        .Field("_expiredLabel", &S::_expiredLabel)
        .Field("_startAudioDefinition", &S::_startAudioDefinition)
        .Method("InitializeType", &S::InitializeType);
}

} // namespace Vellgate::UI::Run::Challenges
