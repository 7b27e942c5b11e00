/*
 * Runs the hack-ball HUD: score, held balls, goal panel and the timed tap that goes with a throw.
 * StartQuickTimeEvent sweeps an arrow while Update watches for a tap; OnQuickTimeEventClicked
 * stops the arrow and sets _canContinue, which lets the routine finish. OnHackBallHit flies the
 * gained points to the score, and UpdateScore then reads the total from the game mode. Init has to
 * come before Showing. Tween callbacks can run after the screen is gone, so they reach it through
 * an Engine::Handle, and _gameToken marks which tap game is the current one.
 */
#include "ui/run/challenges/HackBallIngameScreen.h"

#include "engine/base/Errors.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"
#include "interactables/ThrowHackBallData.h"
#include "liveops/events/ICountChallengeEvent.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "run/HackBallGameMode.h"
#include "run/HackBallGameOverSequence.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunEvents.h"
#include "run/camera/ICameraShaker.h"
#include "run/character/ICharacter.h"
#include "run/level/ILevel.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/ViewServices.h"
#include "ui/run/ChallengeHudTweens.h"
#include "ui/run/challenges/InGameCountChallengeGoalPanel.h"
#include "ui/run/challenges/MiniMapElement.h"

#include <cmath>

namespace Vellgate::UI::Run::Challenges {

namespace {

struct ClassProviders {
    Engine::Provider<Vellgate::Run::IGameController> gameController;
    HackBallIngameScreen::CameraShakerProvider cameraMachine;
};

// Built on the first call, so it can be filled during start-up whatever the order of global
// construction.
ClassProviders& HackBallProviders() {
    static ClassProviders providers;
    return providers;
}

// The mouse pointer is left out because PrimaryPressedThisFrame covers it; with two fingers down
// and the mouse pressed the result is 2.
int TouchCount() {
    int count = 0;
    for (const Engine::PointerState& pointer : Engine::Input::snapshot().pointers())
        if (pointer.pointerId != Engine::MousePointerId && pointer.down) ++count;
    return count;
}

bool PrimaryPressedThisFrame() {
    const Engine::PointerState* mouse = Engine::Input::snapshot().Pointer(Engine::MousePointerId);
    return mouse && mouse->pressedThisFrame;
}

void AlignLayout(Core::BaseLayout* layout) {
    if (layout) layout->Align();
}

} // namespace

// Takes the designer values only. Mode, event, subscriptions and tweens are not carried over, so a
// copy needs its own Loaded and Init.
HackBallIngameScreen::HackBallIngameScreen(const HackBallIngameScreen& other)
    : IngameScreenBase(other), _scoreLabel(other._scoreLabel), _scoreIcon(other._scoreIcon),
      _scoreImpactParticleSystem(other._scoreImpactParticleSystem), _scoreLayout(other._scoreLayout),
      _inGameChallengeGoalPanel(other._inGameChallengeGoalPanel), _pauseButtonEffect(other._pauseButtonEffect),
      _miniMapElement(other._miniMapElement), _arrowRoot(other._arrowRoot), _arrowXLimit(other._arrowXLimit),
      _quickTimeEventCanvasGroup(other._quickTimeEventCanvasGroup), _fadeInDuration(other._fadeInDuration),
      _fadeOutDuration(other._fadeOutDuration), _screenShakeParams(other._screenShakeParams),
      _throwShakeMultiplier(other._throwShakeMultiplier), _feedbackLabel(other._feedbackLabel),
      _feedbackSequenceLingerDuration(other._feedbackSequenceLingerDuration), _hackBallLayout(other._hackBallLayout),
      _hackBalls(other._hackBalls), _additionalScoreLabel(other._additionalScoreLabel),
      _additionalScoreColorSetter(other._additionalScoreColorSetter), _additionalScoreIcon(other._additionalScoreIcon),
      _additionalScoreLayout(other._additionalScoreLayout),
      _additionalScoreMovingIcon(other._additionalScoreMovingIcon), _movingIconSpeed(other._movingIconSpeed),
      _additionalScoreContainerCanvasGroup(other._additionalScoreContainerCanvasGroup) {}

HackBallIngameScreen::~HackBallIngameScreen() = default;

// Redirects the scene references from the template to the clone. Plain values such as _arrowXLimit
// and the durations are already right after the copy.
void HackBallIngameScreen::OnCloned(const Engine::CloneMap& map) {
    IngameScreenBase::OnCloned(map);
    _scoreLabel = map.Map(_scoreLabel);
    _scoreIcon = map.Map(_scoreIcon);
    _scoreImpactParticleSystem = map.Map(_scoreImpactParticleSystem);
    _scoreLayout = map.Map(_scoreLayout);
    _inGameChallengeGoalPanel = map.Map(_inGameChallengeGoalPanel);
    _pauseButtonEffect = map.Map(_pauseButtonEffect);
    _miniMapElement = map.Map(_miniMapElement);
    _arrowRoot = map.Map(_arrowRoot);
    _quickTimeEventCanvasGroup = map.Map(_quickTimeEventCanvasGroup);
    _feedbackLabel = map.Map(_feedbackLabel);
    _hackBallLayout = map.Map(_hackBallLayout);
    // Iterates by reference so that the entries themselves are replaced; their order matters to
    // UpdateHackBalls.
    for (Engine::SceneObject*& ball : _hackBalls)
        ball = map.Map(ball);
    _additionalScoreLabel = map.Map(_additionalScoreLabel);
    _additionalScoreColorSetter = map.Map(_additionalScoreColorSetter);
    _additionalScoreIcon = map.Map(_additionalScoreIcon);
    _additionalScoreLayout = map.Map(_additionalScoreLayout);
    _additionalScoreMovingIcon = map.Map(_additionalScoreMovingIcon);
    _additionalScoreContainerCanvasGroup = map.Map(_additionalScoreContainerCanvasGroup);
}

// Has to run before Loaded, which reads both providers once for each screen.
void HackBallIngameScreen::InitializeType(Engine::Provider<Vellgate::Run::IGameController> gameControllerProvider,
                                          CameraShakerProvider cameraMachineProvider) {
    HackBallProviders() = {std::move(gameControllerProvider), std::move(cameraMachineProvider)};
}

void HackBallIngameScreen::ResetForTests() { HackBallProviders() = {}; }

// Only the addresses are kept: the event and the mode must outlive their use by this screen,
// including score updates from late callbacks.
void HackBallIngameScreen::Init(LiveOps::Events::ICountChallengeEvent& challengeEvent,
                                Vellgate::Run::HackBallGameMode& gameMode) {
    _challengeEvent = &challengeEvent;
    _gameMode = &gameMode;
}

void HackBallIngameScreen::Loaded() {
    IngameScreenBase::Loaded();
    if (HackBallProviders().gameController) _gameController = HackBallProviders().gameController();
    // Stores the provider itself, not its result, so each shake asks for the shaker that is
    // current at that moment. The controller above is fetched just once.
    _cameraMachine = HackBallProviders().cameraMachine;
    // Looked up once and reused by each tap game; a missing string becomes empty text.
    if (Core::ViewServices::installed()) _tapToThrowString = strings().Get(TapToThrowKey).value_or(std::string());
    ShowDebugChunkCanvas(false);
}

void HackBallIngameScreen::Showing() {
    // Thrown before anything is changed, so a failed Showing leaves the earlier state and
    // subscriptions alone.
    if (!_gameMode || !_challengeEvent) throw Engine::InvalidOperationError(InitMissingMessage);
    _death.Unsubscribe();
    _runCompleted.Unsubscribe();
    _pickedUp.Unsubscribe();
    _thrown.Unsubscribe();
    SetButtonsActive(true);
    Vellgate::Run::IRun* run = _gameController ? _gameController->currentRun() : nullptr;
    if (Vellgate::Run::Character::ICharacter* runner = run && run->level() ? run->level()->character() : nullptr)
        _death = runner->onDeath().Subscribe([this](Vellgate::Run::Character::CollisionType) { OnCharacterDeath(); });
    if (_gameController && _gameController->runEvents())
        _runCompleted = _gameController->runEvents()->runCompleted().Subscribe([this] { OnRunCompleted(); });

    // From here on, whatever an earlier showing left visible is hidden: the tap panel, the
    // feedback text, the gained-score box and its flying icon. For the label only the alpha
    // changes, which keeps its colour.
    if (_quickTimeEventCanvasGroup) _quickTimeEventCanvasGroup->setAlpha(0.0f);
    if (_feedbackLabel) {
        Engine::Color color = _feedbackLabel->color();
        color.a = 0.0f;
        _feedbackLabel->setColor(color);
    }
    if (_additionalScoreContainerCanvasGroup) _additionalScoreContainerCanvasGroup->setAlpha(0.0f);
    if (_additionalScoreMovingIcon) _additionalScoreMovingIcon->sceneObject()->SetActive(false);
    _quickTimeEventAcceptingInput = false;
    _canPause = true;
    // A count-down from a previous death could still be running and would overwrite the fresh
    // score with its own steps.
    if (_scoreCountDown) _scoreCountDown->Kill();

    if (_inGameChallengeGoalPanel) {
        _inGameChallengeGoalPanel->Init(_challengeEvent);
        // Sets the panel to 0 without animation as a starting point; UpdateScore below then sends
        // the real score with animation.
        _inGameChallengeGoalPanel->UpdateValue(0, false);
    }
    UpdateScore();
    SetPauseInteractable(true);
    if (_miniMapElement) _miniMapElement->Init(_gameMode->miniMapInfo());

    // Pickups are announced by a static event of the mode class, throws by this particular mode,
    // hence the different access.
    _pickedUp = Vellgate::Run::HackBallGameMode::hackBallPickedUp().Subscribe([this] { UpdateHackBalls(); });
    _thrown = _gameMode->ballThrown().Subscribe([this] { UpdateHackBalls(); });
    // The events report only changes, so the balls already held are drawn once here.
    UpdateHackBalls();
    IngameScreenBase::Showing();
}

// The screen keeps no total of its own; the mode's game-over sequence owns it. Without a mode the
// score is 0.
int HackBallIngameScreen::Score() const { return _gameMode ? _gameMode->hackBallGameOverSequence().score() : 0; }

// Changes the label alone. The count-down after a death uses it so that its falling numbers do not
// reach the goal panel, as they would through UpdateScore.
void HackBallIngameScreen::ShowScore(int score) {
    if (_scoreLabel) _scoreLabel->setText(std::to_string(score));
    AlignLayout(_scoreLayout);
}

void HackBallIngameScreen::UpdateScore() {
    const int score = Score();
    if (_scoreLabel) _scoreLabel->setText(std::to_string(score));
    if (_inGameChallengeGoalPanel) _inGameChallengeGoalPanel->UpdateValue(score, true);
    AlignLayout(_scoreLayout);
}

// Switches on the first `held` objects: with five objects and three balls, indexes 0 to 2 are
// active and 3 and 4 are not. If more balls are held than there are objects, the surplus is not
// shown.
void HackBallIngameScreen::UpdateHackBalls() {
    const int held = _gameMode ? _gameMode->availableHackBalls() : 0;
    for (std::size_t i = 0; i < _hackBalls.size(); ++i)
        if (_hackBalls[i]) _hackBalls[i]->SetActive(static_cast<int>(i) < held);
    AlignLayout(_hackBallLayout);
}

void HackBallIngameScreen::SetPauseInteractable(bool interactable) {
    if (_pauseButtonEffect) _pauseButtonEffect->setInteractable(interactable);
}

void HackBallIngameScreen::SetArrowX(float x) {
    if (_arrowRoot) _arrowRoot->setAnchoredPosition({x, _arrowRoot->anchoredPosition().y});
}

// Without an arrow object _tapX stands in for its position, so the sweep still has a value to
// start from.
float HackBallIngameScreen::ArrowX() const { return _arrowRoot ? _arrowRoot->anchoredPosition().x : _tapX; }

// Plays one tap game: reset, fade in, sweep, wait for a tap or the end of the sweep, then release
// the pause block. It returns without waiting for that release. The result is read afterwards
// through GetArrowAbsoluteXPosition.
Engine::Routine HackBallIngameScreen::StartQuickTimeEvent(const Interactables::ThrowHackBallData& data) {
    // Starting a game outdates the one before: if that one held token 4 and this takes 5, the
    // older routine's next alive() check fails and it ends without touching the new game's state.
    const unsigned token = ++_gameToken;
    Engine::Handle<HackBallIngameScreen> self(this);
    const auto alive = [&self, token] { return self.get() && self->_gameToken == token; };
    // Copied because the routine suspends below, and the caller's object behind the reference may
    // be gone when it resumes.
    const Interactables::ThrowHackBallData sweep = data;
    SetPauseInteractable(false);
    // A feedback fade-out from the previous throw may still be waiting or running and would pull
    // the new text back to transparent.
    ChallengeHudTweens::Kill(_feedbackLabel);
    if (_feedbackLabel) {
        Engine::Color color = _feedbackLabel->color();
        color.a = 0.0f;
        _feedbackLabel->setColor(color);
        _feedbackLabel->setText(_tapToThrowString);
    }
    // Taps count from here, so already during the fade-in. Such a tap sets _canContinue, the sweep
    // is skipped and the arrow stays at -_arrowXLimit, the farthest point from the centre.
    _quickTimeEventAcceptingInput = true;
    _canPause = false;
    _tapped = false;
    _canContinue = false;
    _tapX = -_arrowXLimit;
    SetArrowX(-_arrowXLimit);
    ChallengeHudTweens::Kill(_quickTimeEventCanvasGroup);
    if (auto label = ChallengeHudTweens::FadeTo(_feedbackLabel, 1.0f, _fadeInDuration)) label->SetIgnoreTimeScale(true);
    if (auto panel = ChallengeHudTweens::FadeTo(_quickTimeEventCanvasGroup, 1.0f, _fadeInDuration)) {
        panel->SetIgnoreTimeScale(true);
        // Only the panel's fade is waited for, not the label's; without a panel the routine goes
        // straight on.
        co_yield panel;
    }
    // The screen may have been destroyed or a newer game started during the wait, so this check
    // must precede any further use of members.
    if (!alive()) co_return;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!_canContinue) {
        if (tweens && sweep.amountOfLoops > 0) {
            Engine::Handle<HackBallIngameScreen> held(this);
            // The start value comes from the arrow, set to -_arrowXLimit above. With a limit of
            // 300 and two yoyo loops it travels from -300 to 300 and back to -300. A negative
            // duration is raised to 0.
            _arrowTween = tweens->To<float>([held] { return held.get() ? held->ArrowX() : 0.0f; },
                                            [held](float x) {
                                                if (HackBallIngameScreen* screen = held.get()) {
                                                    screen->_tapX = x;
                                                    screen->SetArrowX(x);
                                                }
                                            },
                                            _arrowXLimit, std::max(sweep.sliderDuration, 0.0f));
            _arrowTween->SetEase(sweep.ease)
                .SetIgnoreTimeScale(true)
                .SetLoops(sweep.amountOfLoops, Engine::LoopType::Yoyo)
                .OnComplete([held] {
                    // The sweep ran out without a tap: the game ends with _tapped still false,
                    // which counts as the worst position.
                    if (HackBallIngameScreen* screen = held.get()) screen->_canContinue = true;
                });
        } else {
            // Without a tween manager or with no loops there is nothing to wait for, so the game
            // ends at once, untapped.
            _canContinue = true;
        }
    }
    // Ends through a tap or through the sweep's completion. Each resume checks alive() before the
    // loop condition reads a member again.
    while (!_canContinue) {
        co_yield nullptr;
        if (!alive()) co_return;
    }
    if (_arrowTween) _arrowTween->Kill();
    _arrowTween.reset();
    // A tap has already closed the input; this covers a sweep that ended without one.
    _quickTimeEventAcceptingInput = false;
    // Pausing comes back a moment after the game, on unscaled time.
    if (tweens) {
        // The tween animates nothing and serves purely as a timer of PauseBlockAfterGame seconds.
        auto delay = tweens->To<float>([] { return 0.0f; }, [](float) {}, 1.0f, PauseBlockAfterGame);
        delay->SetIgnoreTimeScale(true).OnComplete([self, token] {
            // If another game began within the delay, its token differs and pausing stays blocked
            // until that game ends.
            if (HackBallIngameScreen* screen = self.get(); screen && screen->_gameToken == token) {
                screen->SetPauseInteractable(true);
                screen->_canPause = true;
            }
        });
    } else {
        SetPauseInteractable(true);
        _canPause = true;
    }
}

// Gives the distance from the centre, whichever side the arrow is on: stopped at -120 or 120 it
// returns 120. Without a tap it returns _arrowXLimit, the same as a tap at the very edge.
float HackBallIngameScreen::GetArrowAbsoluteXPosition() const {
    return _tapped ? std::fabs(_arrowRoot ? _arrowRoot->anchoredPosition().x : _tapX) : _arrowXLimit;
}

// Not the base's: the engine's default Update stops ticking the behaviour.
void HackBallIngameScreen::Update() {
    const int touches = TouchCount();
    // A rising count means a new finger: going from one to two is a tap, lifting back to one is
    // not.
    if (_quickTimeEventAcceptingInput && (touches > _prevTouchCount || PrimaryPressedThisFrame()))
        OnQuickTimeEventClicked();
    // Stored on each update, even while input is closed, so a finger already resting on the screen
    // when a game starts is not taken for a tap.
    _prevTouchCount = touches;
}

// Closing the input first limits a game to one tap. Killing the tween leaves the arrow where it
// was, since GetArrowAbsoluteXPosition reads it later; _canContinue frees the waiting routine on
// its next resume.
void HackBallIngameScreen::OnQuickTimeEventClicked() {
    _quickTimeEventAcceptingInput = false;
    _tapped = true;
    _canContinue = true;
    if (_arrowTween) _arrowTween->Kill();
    Shake(_throwShakeMultiplier);
}

void HackBallIngameScreen::Shake(float multiplier) {
    // No strength, no shake (a hit the mode also shows here when another
    // screen played the throw and shook).
    if (multiplier <= 0.0f) return;
    // Counted even when no camera is available to carry the shake out.
    ++_shakes;
    // Overwrites the multiplier from the designer data on this instance; the other shake
    // parameters stay as set.
    _screenShakeParams.shakeStrengthMultiplier = multiplier;
    if (_cameraMachine)
        if (Vellgate::Run::Camera::ICameraShaker* shaker = _cameraMachine()) shaker->DoCameraShake(&_screenShakeParams);
}

// Shows the verdict in the label that held the tap prompt. The fade-out starts only after the
// linger time, and StartQuickTimeEvent kills it if the next game begins sooner.
void HackBallIngameScreen::PlayFeedbackSequence(const Localization::StringIDKey& text) {
    if (!_feedbackLabel) return;
    if (Core::ViewServices::installed()) _feedbackLabel->setText(strings().Get(text).value_or(std::string()));
    (void)ChallengeHudTweens::PunchScale(_feedbackLabel->sceneObject()->transform(), Engine::Vector3(1.0f), 0.2f, 0,
                                         0.0f);
    if (auto fade = ChallengeHudTweens::FadeTo(_feedbackLabel, 0.0f, _fadeOutDuration))
        fade->SetIgnoreTimeScale(true).SetDelay(_feedbackSequenceLingerDuration);
}

// A shake of 0 skips only the camera; the gained points are still shown.
void HackBallIngameScreen::OnHackBallHit(int scoreGained, float shake, const Core::ColorAsset* scoreColor) {
    Shake(shake);
    OnAdditionalScoreGained(scoreGained, scoreColor);
}

// Chains fade-in, a 0.2 second pause, the icon's flight and the landing. The landing re-reads the
// total from the mode instead of adding scoreGained, so a cut-off or repeated animation cannot
// make the displayed score drift.
void HackBallIngameScreen::OnAdditionalScoreGained(int scoreGained, const Core::ColorAsset* scoreColor) {
    if (_scoreGainedSequence) _scoreGainedSequence->Kill();
    _scoreGainedSequence.reset();
    // Set takes a non-const asset, hence the cast; with no colour given the label keeps its
    // previous one.
    if (_additionalScoreColorSetter && scoreColor)
        _additionalScoreColorSetter->Set(const_cast<Core::ColorAsset*>(scoreColor), 1.0f);
    if (_additionalScoreLabel) _additionalScoreLabel->setText(std::to_string(scoreGained));
    AlignLayout(_additionalScoreLayout);
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    Engine::Handle<HackBallIngameScreen> self(this);
    // Captures the handle by value because copies of this lambda are called long after the
    // function has returned.
    const auto landed = [self] {
        HackBallIngameScreen* screen = self.get();
        if (!screen) return;
        if (auto fade = ChallengeHudTweens::FadeTo(screen->_additionalScoreContainerCanvasGroup, 0.0f,
                                                   screen->_fadeOutDuration))
            fade->SetIgnoreTimeScale(true);
        if (screen->_scoreImpactParticleSystem) screen->_scoreImpactParticleSystem->Play();
        screen->UpdateScore();
        // False means a new tap game is already under way and is using the panel, which then must
        // stay visible.
        if (screen->_canContinue)
            if (auto fade =
                    ChallengeHudTweens::FadeTo(screen->_quickTimeEventCanvasGroup, 0.0f, screen->_fadeOutDuration))
                fade->SetIgnoreTimeScale(true);
    };
    auto fadeIn = ChallengeHudTweens::FadeTo(_additionalScoreContainerCanvasGroup, 1.0f, _fadeInDuration);
    // If any piece of the animation is missing, the landing happens immediately, so the score is
    // updated in either case.
    if (!tweens || !fadeIn || !_additionalScoreMovingIcon || !_additionalScoreIcon || !_scoreIcon) {
        landed();
        return;
    }
    _scoreGainedSequence = tweens->CreateSequence();
    _scoreGainedSequence->Append(fadeIn).AppendInterval(0.2f).AppendCallback([self, landed] {
        HackBallIngameScreen* screen = self.get();
        if (!screen) return;
        screen->_additionalScoreMovingIcon->Move(*screen->_additionalScoreIcon, *screen->_scoreIcon,
                                                 screen->_movingIconSpeed, true, landed, true, true, 1.0f, true);
    });
    // Unscaled time lets the sequence advance even if the game's time scale is slowed or zero.
    _scoreGainedSequence->SetIgnoreTimeScale(true);
}

// Making the pause button non-interactable does not cover the back key, so the key is ignored
// separately, during a tap game and the short block after it.
void HackBallIngameScreen::BackButtonPressed() {
    if (_canPause) IngameScreenBase::BackButtonPressed();
}

// Counts the label from the last score down to 0 within a second while the goal panel hides.
// Unsubscribing first means a further death event does not restart it.
void HackBallIngameScreen::OnCharacterDeath() {
    _death.Unsubscribe();
    if (_inGameChallengeGoalPanel) _inGameChallengeGoalPanel->Hide(true);
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    const int from = Score();
    if (!tweens) {
        ShowScore(0);
        return;
    }
    Engine::Handle<HackBallIngameScreen> self(this);
    // Shared between copies of the setter, it remembers the last number written so that label and
    // layout are touched only on a change. From 7, a value of 6.8 rounds to 7 and is skipped, 6.4
    // rounds to 6 and is shown.
    auto shown = std::make_shared<int>(from);
    _scoreCountDown = tweens->To<float>([from] { return static_cast<float>(from); },
                                        [self, shown](float value) {
                                            const int step = static_cast<int>(std::lround(value));
                                            if (HackBallIngameScreen* screen = self.get(); screen && step != *shown) {
                                                *shown = step;
                                                screen->ShowScore(step);
                                            }
                                        },
                                        0.0f, 1.0f);
    // Makes 0 the final text whatever value the last step delivered.
    _scoreCountDown->OnComplete([self] {
        if (HackBallIngameScreen* screen = self.get()) screen->ShowScore(0);
    });
}

// After the finish a death no longer counts: dropping the subscription keeps it from hiding the
// celebrating panel or counting the score down.
void HackBallIngameScreen::OnRunCompleted() {
    if (_inGameChallengeGoalPanel) _inGameChallengeGoalPanel->Celebrate(Score());
    _death.Unsubscribe();
}

// Ends the event subscriptions. The mode and event from Init are kept, so the next Showing passes
// its check without another Init.
void HackBallIngameScreen::Hiding() {
    IngameScreenBase::Hiding();
    _death.Unsubscribe();
    _runCompleted.Unsubscribe();
    _pickedUp.Unsubscribe();
    _thrown.Unsubscribe();
    if (_miniMapElement) _miniMapElement->Cleanup();
}

// Names the designer fields for the engine's type data. A new field also belongs in the copy
// constructor and, if it refers to a scene object, in OnCloned.
void HackBallIngameScreen::Reflect(Engine::TypeBuilder<HackBallIngameScreen>& t) {
    using S = HackBallIngameScreen;
    t.Name("HackBallIngameScreen")
        .Base<IngameScreenBase>()
        .Field("_scoreLabel", &S::_scoreLabel)
        .Field("_scoreIcon", &S::_scoreIcon)
        .Field("_scoreImpactParticleSystem", &S::_scoreImpactParticleSystem)
        .Field("_scoreLayout", &S::_scoreLayout)
        .Field("_inGameChallengeGoalPanel", &S::_inGameChallengeGoalPanel)
        .Field("_pauseButtonEffect", &S::_pauseButtonEffect)
        .Field("_miniMapElement", &S::_miniMapElement)
        .Field("_arrowRoot", &S::_arrowRoot)
        .Field("_arrowXLimit", &S::_arrowXLimit)
        .Field("_quickTimeEventCanvasGroup", &S::_quickTimeEventCanvasGroup)
        .Field("_fadeInDuration", &S::_fadeInDuration)
        .Field("_fadeOutDuration", &S::_fadeOutDuration)
        .Field("_screenShakeParams", &S::_screenShakeParams)
        .Field("_throwShakeMultiplier", &S::_throwShakeMultiplier)
        .Field("_feedbackLabel", &S::_feedbackLabel)
        .Field("_feedbackSequenceLingerDuration", &S::_feedbackSequenceLingerDuration)
        .Field("_hackBallLayout", &S::_hackBallLayout)
        .Field("_hackBalls", &S::_hackBalls)
        .Field("_additionalScoreLabel", &S::_additionalScoreLabel)
        .Field("_additionalScoreColorSetter", &S::_additionalScoreColorSetter)
        .Field("_additionalScoreIcon", &S::_additionalScoreIcon)
        .Field("_additionalScoreLayout", &S::_additionalScoreLayout)
        .Field("_additionalScoreMovingIcon", &S::_additionalScoreMovingIcon)
        .Field("_movingIconSpeed", &S::_movingIconSpeed)
        .Field("_additionalScoreContainerCanvasGroup", &S::_additionalScoreContainerCanvasGroup);
}

} // namespace Vellgate::UI::Run::Challenges
