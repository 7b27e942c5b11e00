/*
 * Runs the HUD of a normal run: figures, pickup counters, keycard, powerup column and tutorial
 * hints. Loaded builds the helpers that last as long as the screen; Showing subscribes to the run
 * host and then pushes the present values through the same Refresh methods the events call; Hiding
 * ends the subscriptions and registrations. The last shown values and text lengths are remembered,
 * which saves needless text and layout work. The tutorial text is faded from LateUpdate, the arrow
 * is moved by a routine and the keycard by tweens, so these run independently of each other.
 */
#include "ui/run/IngameScreen.h"

#include "core/app/ApplicationState.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/IMilestoneManager.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/SynchronizedLabels.h"
#include "ui/core/VerticalLayout.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/run/CoinBagUI.h"
#include "ui/run/HammerCounter.h"
#include "ui/run/IIngameRunHost.h"
#include "ui/run/MicroMissionUI.h"
#include "ui/run/MicroMissionUIElement.h"
#include "ui/run/MilestoneFeedbackAnimator.h"
#include "ui/run/RunFigureTexts.h"
#include "ui/run/TokenCounter.h"
#include "ui/run/VaultDisplay.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Run {

namespace {

// One provider for all screens, empty until it is set. Calling an empty std::function throws, so
// each use tests it first.
IngameScreen::MilestoneManagerProvider& MilestoneManagers() {
    static IngameScreen::MilestoneManagerProvider provider;
    return provider;
}

// Writes a count's text; re-aligns the layout around it when the text's
// length changed.
void ShowCount(Engine::Label* label, Core::BaseLayout* layout, std::size_t& length, std::string text) {
    if (!label) return;
    // Taken before the text is moved away. If the text is plain digits, 99 to 100 goes from length
    // 2 to 3 and aligns the layout, while 100 to 101 does not.
    const std::size_t newLength = text.size();
    label->setText(std::move(text));
    if (newLength != length && layout) layout->Align();
    length = newLength;
}

} // namespace

// Defined here, where the helper classes held by unique_ptr are complete types.
IngameScreen::IngameScreen() = default;

// Members of this class not in the list start with their defaults, so a copy has no subscriptions,
// helpers or registration of its own yet. The copied pointers still name the source's objects
// until OnCloned maps them.
IngameScreen::IngameScreen(const IngameScreen& other)
    : IngameScreenBase(other), IMilestoneFeedbackAnimatorProvider(other), IngameScreenDesign(other),
      _scoreLabel(other._scoreLabel), _distanceLabel(other._distanceLabel),
      _coinsCollectedLabel(other._coinsCollectedLabel), _tutorialLabel(other._tutorialLabel),
      _coinBagUI(other._coinBagUI), _vaultDisplay(other._vaultDisplay), _nextScoreGoalUI(other._nextScoreGoalUI),
      _counterLayout(other._counterLayout), _currencyTargetRect(other._currencyTargetRect),
      _hammerCounter(other._hammerCounter), _tokenCounter(other._tokenCounter),
      _ingamePowerupPayload(other._ingamePowerupPayload), _delayForPowerupCellIfNew(other._delayForPowerupCellIfNew) {}

// A screen destroyed while shown leaves no provider behind; the manager is
// asked for afresh, as it may have gone first at shutdown.
IngameScreen::~IngameScreen() {
    // _registeredWith serves only as a flag here and is not dereferenced.
    if (!_registeredWith || !MilestoneManagers()) return;
    // A destructor is noexcept by default, so an exception leaving it would end the program.
    try {
        if (Level::IMilestoneManager* manager = MilestoneManagers()()) manager->RemoveFeedbackAnimatorProvider(this);
    } catch (...) {
    }
}

// The provider is looked up at each use, so existing screens meet a new one at their next Showing
// or at their destruction.
void IngameScreen::SetMilestoneManagerProvider(MilestoneManagerProvider provider) {
    MilestoneManagers() = std::move(provider);
}

void IngameScreen::ResetForTests() { MilestoneManagers() = nullptr; }

// Both functions are only stored here and take effect at the next Showing, which asks
// isTutorialRun afresh each time.
void IngameScreen::BindNextGoalScore(NextScoreGoalUI::ScoreSource score, std::function<bool()> isTutorialRun) {
    _nextGoalScore = std::move(score);
    _isTutorialRun = std::move(isTutorialRun);
}

// Null until Loaded has run; the screen keeps ownership.
IMilestoneFeedbackAnimator* IngameScreen::milestoneFeedbackAnimator() { return _milestoneFeedbackAnimator.get(); }

void IngameScreen::Loaded() {
    IngameScreenBase::Loaded();
    // Must be read before RefreshMultiplier first recolours the label, as this is the colour it
    // goes back to when there is no bonus.
    if (_multiplierLabel) _originalMultiplierColor = _multiplierLabel->color();
    // The callback looks at _playCoinsFlash when it is called, so that function may be set after
    // Loaded.
    _milestoneFeedbackAnimator =
        std::make_unique<MilestoneFeedbackAnimator>(_vaultDisplay, _counterLayout, _currencyTargetRect, [this] {
            if (_playCoinsFlash) _playCoinsFlash();
        });
    if (_addScoreTemplate) _addScoreTemplate->sceneObject()->SetActive(false);
    if (_nextScoreGoalUI) _nextScoreGoalUI->Loaded(strings());
    // The column reads its class's sources while it is constructed, so
    // IngamePowerupUI::InitializeType has to come before this.
    _powerupUi = std::make_unique<IngamePowerupUI>(_ingamePowerupPayload, this);
    ShowDebugChunkCanvas(false);
}

// Prepares the HUD for a run. Without a run host the host's subscriptions are skipped, the coins,
// score and distance keep their last text and the multiplier shows 1.
void IngameScreen::Showing() {
    if (_tutorialLabel) _tutorialLabel->sceneObject()->SetActive(false);
    _tutorialDuration = 0.0f;
    auto runHost = host();
    // Drops what an earlier Showing left, so no event is handled twice.
    _runSubscriptions.clear();
    if (runHost) {
        _runSubscriptions.push_back(runHost->SubscribeCoins([this](int coins) { RefreshCollectedCoins(coins); }));
        _runSubscriptions.push_back(runHost->SubscribeScore([this](int score) { RefreshScore(score); }));
        _runSubscriptions.push_back(runHost->SubscribeDistance([this](int meters) { RefreshDistance(meters); }));
        _runSubscriptions.push_back(
            runHost->SubscribeBaseScoreMultiplier([this](float value) { OnBaseMultiplier(value); }));
        ScoreBoostEvents boosts;
        boosts.stateChanged = [this](ScoreBoostKind kind, BoostState newState, BoostState oldState) {
            OnScoreBoostOrSpeedSuitPowerupStateChanged(kind, newState, oldState);
        };
        boosts.scoreBoostRestarted = [this] { OnScoreBoostPowerupRestarted(); };
        boosts.speedSuitScoreBoostIncreased = [this] { OnSpeedSuitScoreBoostIncreased(); };
        // Each subscription is moved into the common list, so that one clear() in Hiding ends them
        // all.
        for (Engine::Subscription& subscription : runHost->SubscribeScoreBoosts(std::move(boosts)))
            _runSubscriptions.push_back(std::move(subscription));
    }
    _unfocused = Vellgate::Core::App::ApplicationState::unfocused().Subscribe([this] { ApplicationLostFocus(); });
    if (runHost) {
        _runSubscriptions.push_back(
            runHost->SubscribeKeycard([this](bool available) { OnKeycardAvailabilityChanged(available, false); }));
        // Puts the keycard straight into its present state; only later changes, which pass false,
        // are animated.
        OnKeycardAvailabilityChanged(runHost->hasKeycard(), true);
    }
    if (_scoreMultiplierRoot) _scoreMultiplierRoot->setLocalScale(Engine::Vector3(1.0f));
    if (_powerupUi) {
        _powerupUi->Refresh();
        _powerupUi->HookEvents(
            [this](Interactables::Powerup& powerup, IngamePowerupUI::Origin origin) {
                // The banner is looked up at each pickup. Without one the answer is false, and the
                // powerup's cell appears at once.
                InGameNotificationUI* banner = inGameNotificationUI();
                return banner && banner->OnPowerUpPickedUp(powerup, InGameNotificationUI::RunPickupCounts(), origin);
            },
            _delayForPowerupCellIfNew);
    }
    if (Level::IMilestoneManager* manager = MilestoneManagers() ? MilestoneManagers()() : nullptr) {
        // If the provider now gives another manager, this screen is first withdrawn from the old
        // one, so that only one holds it.
        if (_registeredWith && _registeredWith != manager) _registeredWith->RemoveFeedbackAnimatorProvider(this);
        manager->SetFeedbackAnimatorProvider(this);
        _registeredWith = manager;
    }
    if (runHost) {
        _runSubscriptions.push_back(runHost->SubscribeAdditionalScore(
            [this](int gained, bool bonus) { OnAdditionalScoreGained(gained, bonus); }));
    }
    if (runHost) {
        _runSubscriptions.push_back(runHost->SubscribeHammerPickedUp([this](int count) { OnHammerPickedUp(count); }));
        _runSubscriptions.push_back(runHost->SubscribeTokenPickedUp([this](int count) { OnTokenCount(count); }));
    }
    // Runs before the vault subscription is made, so a pickup finds the display initialised.
    if (_vaultDisplay) _vaultDisplay->Init();
    if (runHost)
        _runSubscriptions.push_back(runHost->SubscribeVaultPickedUp([this](bool value) { OnVaultPickedUp(value); }));
    // The getaway finish takes the HUD away; the game-over screen follows.
    if (runHost) _runCompleted = runHost->SubscribeRunCompleted([this] { system().HideCurrentScreen(); });
    if (runHost) {
        // Shows the present figures without waiting for an event. RefreshScore and RefreshDistance
        // ignore a value that is already on screen.
        RefreshCollectedCoins(runHost->coins());
        RefreshScore(runHost->score());
        RefreshDistance(runHost->distance());
    }
    // Outside the host test on purpose: it has a fallback value for a missing host.
    RefreshMultiplier();
    // Made anew at each Showing and destroyed in Hiding, unlike the powerup column. Its callback
    // asks for the host when called and does nothing if there is none.
    _microMissionsUi =
        std::make_unique<MicroMissionUI>(MicroMissionUI::MissionsPayload{_microMissionsPanel}, runHost, [this] {
            if (auto held = host()) held->MicroMissionPowerupPickedUp();
        });
    _microMissionsUi->HookEvents();
    statusBarManager().SetStatusBarMode(Menu::StatusBarMode::None, false, false);
    SetButtonsActive(true);
    // A missing _isTutorialRun counts as no tutorial run.
    if (_nextScoreGoalUI) _nextScoreGoalUI->Showing(_nextGoalScore, _isTutorialRun && _isTutorialRun());
    IngameScreenBase::Showing();
}

// Mirrors Showing: the base class goes first here and last there.
void IngameScreen::Hiding() {
    IngameScreenBase::Hiding();
    _runSubscriptions.clear();
    _unfocused.Unsubscribe();
    _runCompleted.Unsubscribe();
    if (_registeredWith) _registeredWith->RemoveFeedbackAnimatorProvider(this);
    // Tells the destructor that there is nothing left to withdraw.
    _registeredWith = nullptr;
    if (_microMissionsUi) _microMissionsUi->UnhookEvents();
    _microMissionsUi.reset();
    // Only unhooked, as Loaded builds the column once and the next Showing hooks it up again.
    if (_powerupUi) _powerupUi->UnhookEvents();
    StopScoreBoostAnimation();
    if (_nextScoreGoalUI) _nextScoreGoalUI->Hiding();
}

void IngameScreen::ApplicationLostFocus() {
    IngameScreenBase::ApplicationLostFocus();
    if (auto runHost = host())
        if (runHost->inNormalOrPauseState()) runHost->SaveResumeRunData();
}

void IngameScreen::RefreshCollectedCoins(int coins) {
    // Unlike score and distance, an unchanged number of coins is written again. The value is
    // remembered even without a label.
    _shownCoins = coins;
    ShowCount(_coinsCollectedLabel, _coinsCollectedLayout, _coinsLength, RunFigureTexts::Coins(strings(), coins));
}

void IngameScreen::RefreshScore(int newScore) {
    // The remembered score outlives Hiding, as does the label's text, so the two stay in step when
    // the screen is shown again.
    if (newScore == _lastShownScore) return;
    _lastShownScore = newScore;
    ShowCount(_scoreLabel, _scoreLayout, _scoreLength, RunFigureTexts::Score(strings(), newScore));
}

void IngameScreen::RefreshDistance(int distance) {
    // Without a label _shownDistance stays as it is, so it holds only distances that were really
    // written.
    if (!_distanceLabel || distance == _shownDistance) return;
    _shownDistance = distance;
    _distanceLabel->setText(RunFigureTexts::Distance(distance));
}

void IngameScreen::RefreshMultiplier() {
    auto runHost = host();
    // The boost is added to the base and not multiplied with it: 5 and 2.5 give 7.5, which is
    // shown as 7.
    const float multiplier = runHost ? runHost->baseScoreMultiplier() + runHost->scoreBoost() : 1.0f;
    const int shown = static_cast<int>(std::trunc(multiplier));
    // If the strings have no such format, the labels keep their former text.
    if (_multiplierSynchronizedLabels)
        if (std::optional<std::string> format = strings().Get(Localization::StringID::ScoreMultiplierXFormat))
            _multiplierSynchronizedLabels->setText(Engine::Format(*format, shown));
    if (!_multiplierLabel) return;
    // The bonus effects are asked only when there is a bonus colour to show.
    const int bonus = runHost && _multiplierBonusColor ? runHost->additiveScoreMultiplierBonus() : 0;
    // The colour asset is dereferenced only for a bonus of at least 1, which the line above gives
    // only when the asset exists.
    _multiplierLabel->setColor(bonus < 1 ? _originalMultiplierColor : _multiplierBonusColor->value());
}

void IngameScreen::OnBaseMultiplier(float multiplier) {
    (void)multiplier;
    // The event's value is not used, because the figure shown also includes the score boost; both
    // parts are read from the host.
    RefreshMultiplier();
}

void IngameScreen::OnHammerPickedUp(int count) { CountPickup(_hammerCounter, count); }

void IngameScreen::OnTokenCount(int count) { CountPickup(_tokenCounter, count); }

// Shared by the hammer and token counters; a counter that is not set is ignored.
void IngameScreen::CountPickup(SideCounter* counter, int count) {
    if (!counter) return;
    // Only a counter that sits in the column changes its place.
    Engine::Transform* place = counter->sceneObject()->transform();
    // A counter that is still animating keeps its place, so quick pickups do not make it jump. The
    // test comes before Refresh and so sees the counter as the previous pickup left it.
    if (!counter->isAnimating() && _counterLayout && place->parent() == _counterLayout->sceneObject()->transform())
        place->SetAsFirstSibling();
    counter->Refresh(count);
    // Aligned last, after both the order and the count have changed.
    AlignCounters();
}

// Whatever the new value: the flag only ever turns on during a run.
void IngameScreen::OnVaultPickedUp(bool pickedUp) {
    (void)pickedUp;
    if (_vaultDisplay) _vaultDisplay->AddVault();
}

// Shows or hides the keycard, at once or animated. The object's own active flag is the record of
// what is shown, so a call with the same state returns before it touches a tween.
void IngameScreen::OnKeycardAvailabilityChanged(bool state, bool immediate) {
    if (!_keycard || state == _keycard->sceneObject()->activeSelf()) return;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Stops a slide or shrink still under way, which would otherwise go on writing to the keycard.
    // It is found by the target that SetTarget gives each tween below.
    if (tweens) tweens->Kill(_keycard);
    _keycardTween.reset();
    // A local copy lets the tween functions capture the pointer alone and not the screen.
    Engine::RectTransform* keycard = _keycard;
    if (state) {
        // A former hide leaves the scale at 0, which would keep the keycard invisible.
        keycard->setLocalScale(Engine::Vector3(1.0f));
        keycard->sceneObject()->SetActive(true);
        Engine::Vector2 at = keycard->anchoredPosition();
        // Without a tween manager the change is applied at once, so the keycard still ends in the
        // right state.
        if (immediate || !tweens) {
            keycard->setAnchoredPosition({KeycardShownX, at.y});
            return;
        }
        // Only x is animated; y is read again at each step, so a change of it from elsewhere is
        // kept.
        _keycardTween = tweens->To<float>([keycard] { return keycard->anchoredPosition().x; },
                                          [keycard](float x) {
                                              keycard->setAnchoredPosition({x, keycard->anchoredPosition().y});
                                          },
                                          KeycardSlideX, KeycardAnimationTime);
        // OutBack runs a little past the end value and then settles back on it.
        _keycardTween->SetEase(Engine::Ease::OutBack, 2.0f).SetTarget(keycard);
        return;
    }
    if (immediate || !tweens) {
        keycard->setLocalScale(Engine::Vector3(0.0f));
        keycard->sceneObject()->SetActive(false);
        return;
    }
    _keycardTween = tweens->To<float>([keycard] { return keycard->localScale().x; },
                                      [keycard](float s) { keycard->setLocalScale(Engine::Vector3(s)); }, 0.0f,
                                      KeycardAnimationTime);
    // The object is switched off only when the shrinking has finished, as an inactive object would
    // not show it.
    _keycardTween->SetTarget(keycard).OnComplete([keycard] { keycard->sceneObject()->SetActive(false); });
}

void IngameScreen::AlignCounters() {
    if (_counterLayout) _counterLayout->Align();
}

void IngameScreen::LateUpdate() { FadeTutorialText(Engine::Time::deltaTime()); }

// Starts a new text from the beginning; one still on screen is replaced together with its timing.
void IngameScreen::ShowTutorialText(float duration, std::string text) {
    // Recorded even when there is no label. The text is copied here because it is moved into the
    // label below.
    _shownTexts.push_back({duration, text});
    if (!_tutorialLabel) return;
    _tutorialLabel->setText(std::move(text));
    // A negative duration counts as 0, which the last line of this method handles.
    _tutorialDuration = std::max(duration, 0.0f);
    _tutorialElapsed = 0.0f;
    Engine::Color colour = _tutorialLabel->color();
    // Starts transparent, so the text does not flash at its former opacity before the first fade
    // step.
    colour.a = 0.0f;
    _tutorialLabel->setColor(colour);
    _tutorialLabel->sceneObject()->SetActive(true);
    // With a duration of 0 FadeTutorialText returns early and would never hide the label, so it is
    // hidden here.
    if (_tutorialDuration <= 0.0f) _tutorialLabel->sceneObject()->SetActive(false);
}

void IngameScreen::FadeTutorialText(float deltaTime) {
    // The duration test also keeps the division below away from 0.
    if (!_tutorialLabel || !_tutorialLabel->sceneObject()->activeSelf() || _tutorialDuration <= 0.0f) return;
    _tutorialElapsed += deltaTime;
    // With a duration of 5, an elapsed 0.5 gives t = 0.1 and alpha 0.5, 2 gives 0.4 and alpha 1,
    // and 4 gives 0.8 and alpha 0.5.
    const float t = _tutorialElapsed / _tutorialDuration;
    // Leaves before the alpha is worked out, which would turn negative beyond t = 1.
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
    // Asks the whole hierarchy, so an active label below an inactive parent does not count as
    // shown.
    return _tutorialLabel && _tutorialLabel->sceneObject()->activeInHierarchy();
}

void IngameScreen::ShowTutorialHint(TutorialHint hint, float hintDuration, float arrowRotation, std::string hintText) {
    switch (hint) {
    case TutorialHint::Text:
        ShowTutorialText(hintDuration, std::move(hintText));
        return;
    case TutorialHint::Arrow:
        ShowTutorialArrow(hintDuration, arrowRotation);
        return;
    }
    // Reached only with a value outside the enumeration, as both cases return.
    throw Engine::ArgumentOutOfRangeError("hint");
}

void IngameScreen::ShowTutorialArrow(float duration, float rotation) {
    if (!_tutorialArrowAnchor) return;
    Engine::Vector3 angles = _tutorialArrowAnchor->localEulerAngles();
    // Only z is replaced, so the anchor keeps its tilt about the other two axes.
    angles.z = rotation;
    _tutorialArrowAnchor->setLocalEulerAngles(angles);
    _tutorialArrowAnchor->sceneObject()->SetActive(true);
    // Two routines would move the same arrow, and the older one would switch the anchor off while
    // the newer still runs.
    if (_tutorialArrowRoutine) StopRoutine(_tutorialArrowRoutine);
    _tutorialArrowRoutine = StartRoutine(TutorialArrow(duration));
}

// Moves and fades the arrow a step each frame, then hides its anchor. The duration is taken by
// value, so it lives in the routine's own frame across the yields.
Engine::Routine IngameScreen::TutorialArrow(float duration) {
    // Either the arrow or its rect may be null; the routine then still waits out its time and
    // hides the anchor.
    auto* arrow = _tutorialArrow ? Engine::RectTransform::Of(_tutorialArrow->sceneObject()) : nullptr;
    const auto place = [this, arrow](float y, float alpha) {
        if (arrow) arrow->setAnchoredPosition({0.0f, y});
        if (_tutorialArrow) _tutorialArrow->setColor(Engine::Color(1.0f, 1.0f, 1.0f, alpha));
    };
    // Sets the starting pose at once, so the arrow does not appear where an interrupted run left
    // it.
    place(ArrowStartHeight, ArrowStartAlpha);
    // With a duration of 0 or less the body is never entered, so there is no division by 0 and the
    // anchor is hidden straight away.
    for (float elapsed = 0.0f; elapsed < duration;) {
        const float p = elapsed / duration;
        const float alpha = p < ArrowFadeInShare
                                ? ArrowStartAlpha + (1.0f - ArrowStartAlpha) * (p / ArrowFadeInShare)
                                : ArrowStartAlpha + (1.0f - ArrowStartAlpha) * (1.0f - p / (1.0f - ArrowFadeInShare));
        // The height grows evenly with p: halfway through, the arrow has moved half of
        // ArrowMoveDistance.
        place(ArrowStartHeight + p * ArrowMoveDistance, alpha);
        co_yield nullptr;
        // Added after the yield, so the time counted is that of the frame in which the routine
        // goes on.
        elapsed += Engine::Time::deltaTime();
    }
    if (_tutorialArrowAnchor) _tutorialArrowAnchor->sceneObject()->SetActive(false);
    if (arrow) arrow->setAnchoredPosition({0.0f, ArrowStartHeight});
    // Clears the handle, so the next ShowTutorialArrow does not try to stop a routine that has
    // ended.
    _tutorialArrowRoutine = {};
}

// Points the copied references at the clone's own objects. A new scene reference must be added
// here, or the clone would go on driving the original's object. The colour assets are left out, so
// original and clone share them.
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
    // The payload maps its own references and leaves its templates alone.
    _ingamePowerupPayload.Map(map);
    _coinsCollectedLayout = map.Map(_coinsCollectedLayout);
    _scoreLayout = map.Map(_scoreLayout);
    _multiplierLabel = map.Map(_multiplierLabel);
    _multiplierSynchronizedLabels = map.Map(_multiplierSynchronizedLabels);
    _scoreMultiplierRoot = map.Map(_scoreMultiplierRoot);
    _keycard = map.Map(_keycard);
    _tutorialArrowAnchor = map.Map(_tutorialArrowAnchor);
    _tutorialArrow = map.Map(_tutorialArrow);
    _microMissionsPanel = map.Map(_microMissionsPanel);
    _scoreMultiplierMovingIcon = map.Map(_scoreMultiplierMovingIcon);
    _scoreMultiplierIconScaleUpSource = map.Map(_scoreMultiplierIconScaleUpSource);
    _scoreMultiplierIconSource = map.Map(_scoreMultiplierIconSource);
    _scoreMultiplierIconDestination = map.Map(_scoreMultiplierIconDestination);
    _addScoreAnchor = map.Map(_addScoreAnchor);
    _addScoreTemplate = map.Map(_addScoreTemplate);
}

// Each text name repeats the member's own. A field missing from this list is unknown to the
// builder, so a new design field needs an entry here as well as a mapping in OnCloned if it refers
// to the scene.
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
        .Field("_delayForPowerupCellIfNew", &IngameScreen::_delayForPowerupCellIfNew)
        .Field("_coinsCollectedLayout", &IngameScreen::_coinsCollectedLayout)
        .Field("_scoreLayout", &IngameScreen::_scoreLayout)
        .Field("_multiplierLabel", &IngameScreen::_multiplierLabel)
        .Field("_multiplierSynchronizedLabels", &IngameScreen::_multiplierSynchronizedLabels)
        .Field("_scoreMultiplierRoot", &IngameScreen::_scoreMultiplierRoot)
        .Field("_multiplierBonusColor", &IngameScreen::_multiplierBonusColor)
        .Field("_keycard", &IngameScreen::_keycard)
        .Field("_tutorialArrowAnchor", &IngameScreen::_tutorialArrowAnchor)
        .Field("_tutorialArrow", &IngameScreen::_tutorialArrow)
        .Field("_microMissionsPanel", &IngameScreen::_microMissionsPanel)
        .Field("_multiplierAnimationGlowTime", &IngameScreen::_multiplierAnimationGlowTime)
        .Field("_multiplierAnimationGlowCurve", &IngameScreen::_multiplierAnimationGlowCurve)
        .Field("_multiplierAnimationScale", &IngameScreen::_multiplierAnimationScale)
        .Field("_multiplierBaseScale", &IngameScreen::_multiplierBaseScale)
        .Field("_multiplierAnimationScaleIncrease", &IngameScreen::_multiplierAnimationScaleIncrease)
        .Field("_multiplierAnimationScaleTime", &IngameScreen::_multiplierAnimationScaleTime)
        .Field("_multiplierAnimationScaleCurve", &IngameScreen::_multiplierAnimationScaleCurve)
        .Field("_scoreMultiplierMovingIcon", &IngameScreen::_scoreMultiplierMovingIcon)
        .Field("_scoreMultiplierIconScaleUpSource", &IngameScreen::_scoreMultiplierIconScaleUpSource)
        .Field("_scoreMultiplierIconSource", &IngameScreen::_scoreMultiplierIconSource)
        .Field("_scoreMultiplierIconDestination", &IngameScreen::_scoreMultiplierIconDestination)
        .Field("_scoreMultiplierIconSpeed", &IngameScreen::_scoreMultiplierIconSpeed)
        .Field("_scoreMultiplierIconScaleUpSpeed", &IngameScreen::_scoreMultiplierIconScaleUpSpeed)
        .Field("_addScoreAnchor", &IngameScreen::_addScoreAnchor)
        .Field("_addScoreTemplate", &IngameScreen::_addScoreTemplate)
        .Field("_additionalScoreBonusColor", &IngameScreen::_additionalScoreBonusColor)
        .Field("_addScoreOriginCharacter3DYOffset", &IngameScreen::_addScoreOriginCharacter3DYOffset)
        .Field("_addScoreOrigin2DRandomOffset", &IngameScreen::_addScoreOrigin2DRandomOffset)
        .Field("_addScoreScaleIncrease", &IngameScreen::_addScoreScaleIncrease)
        .Field("_addScoreScaleAnimation", &IngameScreen::_addScoreScaleAnimation)
        .Field("_addScoreScaleAnimationTime", &IngameScreen::_addScoreScaleAnimationTime)
        .Field("_addScoreYPosAnimation", &IngameScreen::_addScoreYPosAnimation)
        .Field("_addScoreYPosAnimationTime", &IngameScreen::_addScoreYPosAnimationTime)
        .Field("_addScoreXPosAnimation", &IngameScreen::_addScoreXPosAnimation)
        .Field("_addScoreAlphaAnimation", &IngameScreen::_addScoreAlphaAnimation)
        .Field("_addScoreAlphaAnimationTime", &IngameScreen::_addScoreAlphaAnimationTime);
}

} // namespace Vellgate::UI::Run
