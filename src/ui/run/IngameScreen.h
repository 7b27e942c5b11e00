#pragma once
// The in-run screen of the normal run (the screen registry's
// normalRunIngame): the HUD of every normal run. It never polls the run:
// while it is shown it follows the run host's (IIngameRunHost) score,
// coins, distance, base multiplier, keycard, the two score-raising
// powerups, extra score and micro missions through their change events,
// subscribed in Showing and all removed in Hiding (also when the run's
// completion or a screen change hides it), so the old run's events change
// nothing afterwards.
//
// - Score and coins: the total after "Score" and "CurrencyCoins" (with
//   thousands groups, a thin space); the label is left untouched when the
//   score equals the one shown; the layout around it is re-aligned when
//   the text's length changed.
// - Multiplier: "ScoreMultiplierXFormat" filled with the base multiplier
//   plus the score boost, truncated, on every synchronized label; the
//   bonus colour while an additive multiplier bonus is active.
// - Keycard indicator: shown at x 105 at once, or slid to -16.5 over
//   0.5 s (out-back, overshoot 2); hidden by scaling to 0 (then
//   inactive). Its active flag is its state, kept from run to run.
// - Tutorial hints: the text fades in over 20 % of its time, stays 40 %
//   and fades out over 40 %; the arrow rises 200 from (0, -150), its alpha
//   rising from 0.3 to 1 over the first 30 % of the time and then falling
//   from 0.7 to 0.
// - The multiplier's boost animations and the floating extra-score labels
//   (IngameScreenAnimations.cpp).
// - The micro-mission panel (MicroMissionUI, made at each showing).
// - Side counters: a hammer or token pickup moves its counter to the top
//   of the column (unless it is still counting) and counts it up; a
//   picked-up vault counts the vault display up.
// - A lost focus pauses as the base does, then saves the run's resume
//   record in the normal and pause states (never in the death state).
//
// The coin-bag widget, the side counters' first totals and the next-goal
// widget are bound by whoever shows the screen (the run state).
//
// Fails: ShowTutorialHint with a hint other than Text or Arrow throws
// ArgumentOutOfRangeError("hint").

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/run/IIngameRunHost.h"
#include "ui/run/IMilestoneFeedbackAnimatorProvider.h"
#include "ui/run/IngamePowerupUI.h"
#include "ui/run/IngameScreenBase.h"
#include "ui/run/NextScoreGoalUI.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
class RectTransform;
class Routine;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Level {
class IMilestoneManager;
}

namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
class MovingIcon;
class SynchronizedLabels;
class VerticalLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run {

class CoinBagUI;
class HammerCounter;
class SideCounter;
class TokenCounter;

class MicroMissionUI;
class MicroMissionUIElement;
class MilestoneFeedbackAnimator;
class VaultDisplay;
enum class TutorialHint { Arrow = 0, Text = 1 };

// The HUD's designer data of its labels, keycard, tutorial arrow, micro
// missions and animations (defaults as a fresh screen has them).
struct IngameScreenDesign {
    Core::BaseLayout* _coinsCollectedLayout = nullptr;
    Core::BaseLayout* _scoreLayout = nullptr;
    Engine::Label* _multiplierLabel = nullptr;
    Core::SynchronizedLabels* _multiplierSynchronizedLabels = nullptr;
    Engine::RectTransform* _scoreMultiplierRoot = nullptr;
    Core::ColorAsset* _multiplierBonusColor = nullptr;
    Engine::RectTransform* _keycard = nullptr;
    Engine::RectTransform* _tutorialArrowAnchor = nullptr;
    Engine::Image* _tutorialArrow = nullptr;
    MicroMissionUIElement* _microMissionsPanel = nullptr;

    // The multiplier's boost animations.
    float _multiplierAnimationGlowTime = 1.0f;
    Engine::AnimationCurve _multiplierAnimationGlowCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _multiplierAnimationScale = 1.15f;
    float _multiplierBaseScale = 1.15f;
    float _multiplierAnimationScaleIncrease = 0.075f;
    float _multiplierAnimationScaleTime = 0.4f;
    Engine::AnimationCurve _multiplierAnimationScaleCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Core::MovingIcon* _scoreMultiplierMovingIcon = nullptr;
    Engine::RectTransform* _scoreMultiplierIconScaleUpSource = nullptr;
    Engine::RectTransform* _scoreMultiplierIconSource = nullptr;
    Engine::RectTransform* _scoreMultiplierIconDestination = nullptr;
    float _scoreMultiplierIconSpeed = 1.0f;
    float _scoreMultiplierIconScaleUpSpeed = 1.0f;

    // The floating extra-score labels.
    Engine::RectTransform* _addScoreAnchor = nullptr;
    Engine::Label* _addScoreTemplate = nullptr;
    Core::ColorAsset* _additionalScoreBonusColor = nullptr;
    float _addScoreOriginCharacter3DYOffset = 1.2f;
    Engine::Vector2 _addScoreOrigin2DRandomOffset{25.0f, 25.0f};
    float _addScoreScaleIncrease = 0.0f;
    Engine::AnimationCurve _addScoreScaleAnimation = Engine::AnimationCurve::Constant(0, 1, 0);
    float _addScoreScaleAnimationTime = 0.7f;
    Engine::AnimationCurve _addScoreYPosAnimation = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _addScoreYPosAnimationTime = 0.7f;
    Engine::AnimationCurve _addScoreXPosAnimation = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _addScoreAlphaAnimation = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    float _addScoreAlphaAnimationTime = 0.7f;
};

class IngameScreen : public IngameScreenBase, public IMilestoneFeedbackAnimatorProvider, public IngameScreenDesign {
public:
    using MilestoneManagerProvider = std::function<Level::IMilestoneManager*()>;

    struct ShownText {
        float duration;
        std::string text;
    };

    IngameScreen();
    IngameScreen(const IngameScreen& other);
    ~IngameScreen() override;

    Engine::Label* _scoreLabel = nullptr;
    Engine::Label* _distanceLabel = nullptr;
    Engine::Label* _coinsCollectedLabel = nullptr;
    Engine::Label* _tutorialLabel = nullptr;
    CoinBagUI* _coinBagUI = nullptr;
    VaultDisplay* _vaultDisplay = nullptr;
    NextScoreGoalUI* _nextScoreGoalUI = nullptr;
    Core::VerticalLayout* _counterLayout = nullptr;
    Engine::RectTransform* _currencyTargetRect = nullptr;
    // The side counters; the run's hammers and tokens reach them from
    // whoever shows the HUD.
    HammerCounter* _hammerCounter = nullptr;
    TokenCounter* _tokenCounter = nullptr;
    // The powerup column; a powerup the banner announces first joins it
    // _delayForPowerupCellIfNew seconds of real time later.
    IngamePowerupUI::Payload _ingamePowerupPayload;
    float _delayForPowerupCellIfNew = 1.0f;

    static void SetMilestoneManagerProvider(MilestoneManagerProvider provider);
    static void ResetForTests();
    // The run's score for the next-goal widget, and whether this is the
    // tutorial run (read at each showing).
    void BindNextGoalScore(NextScoreGoalUI::ScoreSource score, std::function<bool()> isTutorialRun);
    // The coin counter's pulse (the counters' widget, when it exists).
    void SetCoinsFlash(std::function<void()> playCoinsFlash) { _playCoinsFlash = std::move(playCoinsFlash); }
    IMilestoneFeedbackAnimator* milestoneFeedbackAnimator() override;
    IngamePowerupUI* powerupUi() const { return _powerupUi.get(); }

    // Keycard x when shown at once, and where the slide ends.
    static constexpr float KeycardShownX = 105.0f;
    static constexpr float KeycardSlideX = -16.5f;
    static constexpr float KeycardAnimationTime = 0.5f;
    // The tutorial arrow's rise.
    static constexpr float ArrowFadeInShare = 0.3f;
    static constexpr float ArrowStartHeight = -150.0f;
    static constexpr float ArrowMoveDistance = 200.0f;
    static constexpr float ArrowStartAlpha = 0.3f;
    // The fly-up's and the lone finish's extra swell.
    static constexpr float BoostPopFactor = 1.3f;

    virtual void ShowTutorialText(float duration, std::string text);
    void ShowTutorialHint(TutorialHint hint, float hintDuration, float arrowRotation, std::string hintText);
    void ShowTutorialArrow(float duration, float rotation);

    // The reactions to the run (public for the run state's own calls).
    void RefreshCollectedCoins(int coins);
    void RefreshScore(int newScore);
    void RefreshDistance(int distance);
    void RefreshMultiplier();
    void OnBaseMultiplier(float multiplier);
    void OnKeycardAvailabilityChanged(bool state, bool immediate);
    // A hammer or a token picked up (the run's new total): the counter
    // moves to the top of the column unless it is still counting, counts
    // up, and the column is re-aligned.
    void OnHammerPickedUp(int count);
    void OnTokenCount(int count);
    // The run's vault flag changed: the vault display counts up.
    void OnVaultPickedUp(bool pickedUp);
    void OnAdditionalScoreGained(int scoreGained, bool bonusWasApplied);
    void AlignCounters();
    Engine::RectTransform* currencyTargetRect() const { return _currencyTargetRect; }

    // The multiplier's boost animations.
    void OnScoreBoostOrSpeedSuitPowerupStateChanged(ScoreBoostKind kind, BoostState newState, BoostState oldState);
    void OnScoreBoostPowerupRestarted();
    void OnScoreBoost();
    void OnSpeedSuitScoreBoostIncreased();
    void StartScoreBoostAnimation();
    void StopScoreBoostAnimation();
    void SetGlow(float glow);
    // The fly-up's swell and a bounce's height with the designer's values.
    float BounceScale() const;
    float FlyupScale() const;
    // Bounces a boost with timeRemaining seconds left plans.
    int PlannedBounces(float timeRemaining) const;
    bool scoreBoostAnimating() const { return static_cast<bool>(_multiplierBoostRoutine); }
    // The floating labels alive now.
    int floatingScoreLabels() const { return *_floatingCount; }

    const std::vector<ShownText>& shownTexts() const { return _shownTexts; }
    // Whether the tutorial text is up.
    bool tutorialTextShown() const;

    // Pauses as the base does; then, in the normal or the pause state, saves
    // the run's resume record (not in the death state).
    void ApplicationLostFocus() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<IngameScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hiding() override;
    void LateUpdate() override;

private:
    void FadeTutorialText(float deltaTime);
    Engine::Routine TutorialArrow(float duration);
    Engine::Routine ScoreBoostFlyup(int tier);
    Engine::Routine ScoreBoostAnimation();
    Engine::Routine ScaleMultiplierTo(float scale);
    void StartGlow(bool refreshWhenFalling);
    Engine::Routine FloatLabel(Engine::Label* label, Engine::Vector3 start, Engine::Vector3 end);
    Engine::Routine LabelScaleAndAlpha(Engine::Label* label);
    void CountPickup(SideCounter* counter, int count);

    int _lastShownScore = -1;
    int _shownCoins = -1;
    int _shownDistance = -1;
    std::size_t _scoreLength = 0;
    std::size_t _coinsLength = 0;
    Engine::Color _originalMultiplierColor = Engine::Color::White;
    std::vector<Engine::Subscription> _runSubscriptions;
    std::unique_ptr<MicroMissionUI> _microMissionsUi;
    Engine::RoutineHandle _tutorialArrowRoutine;
    Engine::RoutineHandle _multiplierBoostRoutine;
    std::shared_ptr<Engine::Tween> _multiplierGlowTweener;
    std::shared_ptr<Engine::Tween> _keycardTween;
    bool _pauseBounce = false;
    std::shared_ptr<int> _floatingCount = std::make_shared<int>(0);
    Engine::Random _addScoreRandom{75};
    std::vector<ShownText> _shownTexts;
    float _tutorialDuration = 0.0f;
    float _tutorialElapsed = 0.0f;
    std::unique_ptr<MilestoneFeedbackAnimator> _milestoneFeedbackAnimator;
    std::unique_ptr<IngamePowerupUI> _powerupUi;
    std::function<void()> _playCoinsFlash;
    NextScoreGoalUI::ScoreSource _nextGoalScore;
    std::function<bool()> _isTutorialRun;
    Level::IMilestoneManager* _registeredWith = nullptr;
    Engine::Subscription _unfocused;
    Engine::Subscription _runCompleted;
};

} // namespace Vellgate::UI::Run
