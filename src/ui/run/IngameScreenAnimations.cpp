// The HUD's multiplier boost animations (the fly-up of the boost icon, the
// bounces while a boost lasts, the finish pop) and the floating labels of
// extra score.

#include "core/app/RoutineUtil.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/core/MovingIcon.h"
#include "ui/run/IngameScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vellgate::UI::Run {

namespace {

// The static looks the property up on the first call only; later glow steps, which come from a
// tween, reuse the id.
int GlowPowerID() {
    static const int id = Engine::Shader::PropertyToID("_GlowPower");
    return id;
}

// Does not clamp t, so a position curve that goes above 1 or below 0 carries the label past its
// end points.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

} // namespace

// With the default values this is 0.075 + 1.15 * 1.15 = 1.3975, and FlyupScale makes 1.3975 * 1.3,
// about 1.817, of it.
float IngameScreen::BounceScale() const {
    return _multiplierAnimationScaleIncrease + _multiplierBaseScale * _multiplierAnimationScale;
}

float IngameScreen::FlyupScale() const { return BounceScale() * BoostPopFactor; }

// One bounce is a rise and a fall of _multiplierAnimationScaleTime each, and only whole bounces
// count: at 0.4 s each way, 10 s left gives 10 / 0.8 = 12.5, so 12. A scale time of zero plans
// none instead of dividing by zero.
int IngameScreen::PlannedBounces(float timeRemaining) const {
    const float step = 2.0f * _multiplierAnimationScaleTime;
    return step > 0.0f ? static_cast<int>(std::trunc(timeRemaining / step)) : 0;
}

void IngameScreen::SetGlow(float glow) {
    if (_multiplierLabel) _multiplierLabel->material().SetFloat(GlowPowerID(), glow);
}

void IngameScreen::OnScoreBoostOrSpeedSuitPowerupStateChanged(ScoreBoostKind kind, BoostState newState,
                                                              BoostState oldState) {
    // A boost that was already running never flies up again here. Pausing stops the bounces, and
    // leaving the pause for an active state starts them again. An ended boost only refreshes the
    // label, because the bounce loop sees boostsInactive itself and plays the finish.
    if (oldState != BoostState::Inactive) {
        if (newState == BoostState::Paused) StopScoreBoostAnimation();
        else if (newState == BoostState::Inactive) RefreshMultiplier();
        else if (oldState == BoostState::Paused) StartScoreBoostAnimation();
        return;
    }
    // The speed suit's fly-ups come with its score-boost increases.
    if (kind == ScoreBoostKind::ScoreBoost) OnScoreBoost();
}

void IngameScreen::OnScoreBoostPowerupRestarted() { OnScoreBoost(); }

void IngameScreen::OnScoreBoost() {
    auto runHost = host();
    // The routine starts only while the HUD is active in the hierarchy, so a boost gained under a
    // hidden HUD plays nothing. Without a host the tier falls back to 0.
    if (sceneObject() && sceneObject()->activeInHierarchy())
        StartRoutine(ScoreBoostFlyup(runHost ? runHost->scoreBoostTier() : 0));
}

void IngameScreen::OnSpeedSuitScoreBoostIncreased() {
    auto runHost = host();
    if (sceneObject() && sceneObject()->activeInHierarchy())
        StartRoutine(ScoreBoostFlyup(runHost ? runHost->speedSuitBoostTier() : 0));
}

void IngameScreen::StartScoreBoostAnimation() {
    // The handle is the guard against a second loop: while it is set, a fly-up that ends here
    // leaves the running loop to go on with its new plan.
    if (_multiplierBoostRoutine || !sceneObject() || !sceneObject()->activeInHierarchy()) return;
    _multiplierBoostRoutine = StartRoutine(ScoreBoostAnimation());
}

void IngameScreen::StopScoreBoostAnimation() {
    if (_multiplierBoostRoutine) StopRoutine(_multiplierBoostRoutine);
    // Clearing the handle is what lets StartScoreBoostAnimation start a loop again after a pause.
    _multiplierBoostRoutine = {};
    if (_scoreMultiplierMovingIcon) _scoreMultiplierMovingIcon->sceneObject()->SetActive(false);
    if (_multiplierGlowTweener) _multiplierGlowTweener->Kill(false);
    _multiplierGlowTweener.reset();
    SetGlow(0.0f);
    if (_scoreMultiplierRoot) {
        // Tweens on the root go before the scale is reset; one still running would write its own
        // scale over the 1 on its next step.
        if (Engine::TweenManager* tweens = Engine::TweenManager::active()) tweens->Kill(_scoreMultiplierRoot);
        _scoreMultiplierRoot->setLocalScale(Engine::Vector3(1.0f));
    }
}

// Raises the glow from 0 to 1 and then lowers it to 0, each over _multiplierAnimationGlowTime, so
// 2 s at the default. With refreshWhenFalling the label is refreshed at the peak. Without an
// active tween manager neither the glow nor that refresh happens.
void IngameScreen::StartGlow(bool refreshWhenFalling) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) return;
    if (_multiplierGlowTweener) _multiplierGlowTweener->Kill(false);
    auto rise = tweens->To<float>([] { return 0.0f; }, [this](float value) { SetGlow(value); }, 1.0f,
                                  _multiplierAnimationGlowTime);
    rise->SetEase(_multiplierAnimationGlowCurve);
    rise->OnComplete([this, refreshWhenFalling] {
        Engine::TweenManager* manager = Engine::TweenManager::active();
        if (!manager) return;
        if (refreshWhenFalling) RefreshMultiplier();
        auto fall = manager->To<float>([] { return 1.0f; }, [this](float value) { SetGlow(value); }, 0.0f,
                                       _multiplierAnimationGlowTime);
        fall->SetEase(_multiplierAnimationGlowCurve);
        // The fall takes the rise's place in the member, so that StopScoreBoostAnimation and a new
        // glow can kill whichever half is running.
        _multiplierGlowTweener = fall;
    });
    _multiplierGlowTweener = rise;
}

// Callers yield on this routine to wait for the scale to arrive. Without a tween manager the scale
// jumps there at once, and without a root nothing happens.
Engine::Routine IngameScreen::ScaleMultiplierTo(float scale) {
    Engine::RectTransform* root = _scoreMultiplierRoot;
    if (!root) co_return;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        root->setLocalScale(Engine::Vector3(scale));
        co_return;
    }
    // The fly-up and the bounce loop scale the same root, so the earlier tween is killed first.
    // SetTarget below is what lets this call and StopScoreBoostAnimation find the tween by its
    // root.
    tweens->Kill(root);
    auto tween = tweens->To<float>([root] { return root->localScale().x; },
                                   [root](float s) { root->setLocalScale(Engine::Vector3(s)); }, scale,
                                   _multiplierAnimationScaleTime);
    tween->SetEase(_multiplierAnimationScaleCurve).SetTarget(root);
    while (tween->isActive())
        co_yield nullptr;
}

Engine::Routine IngameScreen::ScoreBoostFlyup(int tier) {
    Core::MovingIcon* icon = _scoreMultiplierMovingIcon;
    // The icon flies in two legs, from the scale-up source to the source and, after a short rest,
    // on to the destination. If any of the four parts is missing the flight is skipped and the
    // swell starts at once.
    if (icon && _scoreMultiplierIconScaleUpSource && _scoreMultiplierIconSource && _scoreMultiplierIconDestination) {
        auto runHost = host();
        if (runHost) icon->SetIcon(runHost->scoreBoostTierIcon(tier));
        icon->Move(*_scoreMultiplierIconScaleUpSource, *_scoreMultiplierIconSource, _scoreMultiplierIconScaleUpSpeed,
                   false, nullptr, false, false, 1.0f, false);
        while (icon->isAnimating())
            co_yield nullptr;
        co_yield Engine::WaitForSeconds(0.25f);
        icon->Move(*_scoreMultiplierIconSource, *_scoreMultiplierIconDestination, _scoreMultiplierIconSpeed, true,
                   nullptr, true, true, 1.0f, false);
        while (icon->isAnimating())
            co_yield nullptr;
    }
    // Holds the bounce loop while the fly-up scales the root. It must be cleared again before
    // StartScoreBoostAnimation, or the loop would wait at its first bounce.
    _pauseBounce = true;
    RefreshMultiplier();
    StartGlow(false);
    co_yield ScaleMultiplierTo(FlyupScale());
    RefreshMultiplier();
    co_yield ScaleMultiplierTo(_multiplierBaseScale);
    _pauseBounce = false;
    StartScoreBoostAnimation();
}

Engine::Routine IngameScreen::ScoreBoostAnimation() {
    // Asks for the host at each call, since the loop yields between reads and the host may be gone
    // by then; without one, no time is left.
    const auto remaining = [this] {
        auto runHost = host();
        return runHost ? runHost->boostTimeRemaining() : 0.0f;
    };
    const float step = _multiplierAnimationScaleTime;
    int planned = PlannedBounces(remaining());
    int count = 0;
    while (true) {
        // From here on count is the number of the current bounce, starting at 1. When the plan
        // runs out it is one higher than the bounces played: a plan of 3 leaves with 4, a plan of
        // 0 with 1.
        const int old = count++;
        if (old >= planned) break;
        while (_pauseBounce) {
            // A fly-up usually means more boost time, so the plan is made anew from the time left,
            // and the bounce about to play becomes its first.
            planned = PlannedBounces(remaining());
            count = 1;
            co_yield nullptr;
        }
        co_yield ScaleMultiplierTo(BounceScale());
        // One more bounce while time is left.
        if (count == planned && remaining() > 2.0f * step) ++planned;
        // The last planned bounce settles at the normal size of 1; earlier ones stop at the base
        // scale, so the multiplier stays enlarged between bounces.
        co_yield ScaleMultiplierTo(count == planned ? 1.0f : _multiplierBaseScale);
        // Spaced out while much time is left.
        if (remaining() > 8.0f * step) co_yield Engine::WaitForSeconds(step);
        // Keeps the next bounce back while the run is paused or in its death state; a missing host
        // ends the wait, and the check below then ends the loop.
        while (true) {
            auto runHost = host();
            if (!runHost || !runHost->inPauseOrDeathState()) break;
            co_yield nullptr;
        }
        auto runHost = host();
        if (!runHost || runHost->boostsInactive()) break;
    }
    StartGlow(true);
    // The pop grows with the bounce count: with the defaults, count 4 gives 1.3225 + 0.3 = 1.6225.
    // A count of 1 gets the extra factor, (1.3225 + 0.075) * 1.3, about 1.817, the same as the
    // fly-up.
    const float pop = _multiplierAnimationScale * _multiplierBaseScale + _multiplierAnimationScaleIncrease * count;
    co_yield ScaleMultiplierTo(pop * (count == 1 ? BoostPopFactor : 1.0f));
    co_yield ScaleMultiplierTo(1.0f);
    // The handle is dropped first so that StopScoreBoostAnimation does not stop the very routine
    // that is calling it and only does the resetting.
    _multiplierBoostRoutine = {};
    StopScoreBoostAnimation();
}

void IngameScreen::OnAdditionalScoreGained(int scoreGained, bool bonusWasApplied) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_addScoreTemplate || !_addScoreAnchor || !scenes) return;
    Engine::SceneObject* object = scenes->Instantiate(*_addScoreTemplate->sceneObject(), _addScoreAnchor);
    Engine::Label* label = object ? object->GetComponent<Engine::Label>() : nullptr;
    if (!label) return;
    label->setText(std::to_string(scoreGained));
    object->SetActive(true);
    if (bonusWasApplied && _additionalScoreBonusColor) label->setColor(_additionalScoreBonusColor->value());
    object->transform()->setLocalScale(
        Engine::Vector3(1.0f + _addScoreScaleIncrease * _addScoreScaleAnimation.Evaluate(0.0f)));
    Engine::Vector3 local(0.0f);
    auto runHost = host();
    if (std::optional<Engine::Vector2> at =
            runHost ? runHost->runnerScreenFraction(_addScoreOriginCharacter3DYOffset) : std::nullopt) {
        const Engine::Vector2 canvas = system().rootCanvasDimensions();
        const float rx = _addScoreRandom.Range(-_addScoreOrigin2DRandomOffset.x, _addScoreOrigin2DRandomOffset.x);
        const float ry = _addScoreRandom.Range(-_addScoreOrigin2DRandomOffset.y, _addScoreOrigin2DRandomOffset.y);
        // Turns a screen fraction into an offset from the canvas centre: on a canvas 1000 wide,
        // 0.5 gives 0 and 0.75 gives 250, before the random shift. Without a runner position the
        // label starts at the anchor's origin.
        local = Engine::Vector3(at->x * canvas.x - canvas.x * 0.5f + rx, at->y * canvas.y - canvas.y * 0.5f + ry, 0.0f);
    }
    object->transform()->setLocalPosition(local);
    // Read after the local position is set, because the path to the score label is worked out in
    // world space.
    const Engine::Vector3 start = object->transform()->position();
    const Engine::Vector3 score = _scoreLabel ? _scoreLabel->sceneObject()->transform()->position() : start;
    // The label ends at the score's x but only halfway up to it: from y 0 with the score at 10, it
    // ends at 10 - 5 = 5. Without a score label the end equals the start and it stays in place.
    const Engine::Vector3 end(score.x, score.y + (score.y - start.y) * -0.5f, start.z);
    ++*_floatingCount;
    Vellgate::Core::App::RoutineUtil::StartRoutine(LabelScaleAndAlpha(label));
    Vellgate::Core::App::RoutineUtil::StartRoutine(FloatLabel(label, start, end));
}

// Works from copied settings and a handle, so once running it needs nothing from the screen and
// ends when the label is gone. Scale and alpha each stop at their own time, and the loop lasts for
// the longer one.
Engine::Routine IngameScreen::LabelScaleAndAlpha(Engine::Label* shown) {
    Engine::Handle<Engine::Label> label(shown);
    const float scaleTime = _addScoreScaleAnimationTime;
    const float alphaTime = _addScoreAlphaAnimationTime;
    const float increase = _addScoreScaleIncrease;
    const Engine::AnimationCurve scaleCurve = _addScoreScaleAnimation;
    const Engine::AnimationCurve alphaCurve = _addScoreAlphaAnimation;
    float timer = 0.0f;
    while (timer <= std::max(scaleTime, alphaTime)) {
        Engine::Label* held = label.get();
        if (!held) co_return;
        if (timer <= scaleTime && scaleTime > 0.0f)
            held->sceneObject()->transform()->setLocalScale(
                Engine::Vector3(1.0f + increase * scaleCurve.Evaluate(timer / scaleTime)));
        if (timer <= alphaTime && alphaTime > 0.0f) {
            Engine::Color colour = held->color();
            colour.a = alphaCurve.Evaluate(timer / alphaTime);
            held->setColor(colour);
        }
        co_yield nullptr;
        timer += Engine::Time::deltaTime();
    }
}

// Decides how long the label lives: it is destroyed after _addScoreYPosAnimationTime, even if the
// scale or alpha animation is set to last longer.
Engine::Routine IngameScreen::FloatLabel(Engine::Label* shown, Engine::Vector3 start, Engine::Vector3 end) {
    Engine::Handle<Engine::Label> label(shown);
    // Holding the shared counter keeps the decrement at the end valid even if the screen has been
    // destroyed meanwhile.
    std::shared_ptr<int> count = _floatingCount;
    const float time = _addScoreYPosAnimationTime;
    const Engine::AnimationCurve xCurve = _addScoreXPosAnimation;
    const Engine::AnimationCurve yCurve = _addScoreYPosAnimation;
    for (float t = 0.0f; t < 1.0f;) {
        Engine::Label* held = label.get();
        if (!held) break;
        // The clamp makes the last step land exactly on 1, so the label reaches the curves' end
        // values before the loop stops. A time of zero gets there in a single pass.
        t = time > 0.0f ? std::clamp(t + Engine::Time::deltaTime() / time, 0.0f, 1.0f) : 1.0f;
        held->sceneObject()->transform()->setPosition(Engine::Vector3(
            Lerp(start.x, end.x, xCurve.Evaluate(t)), Lerp(start.y, end.y, yCurve.Evaluate(t)), start.z));
        if (t < 1.0f) co_yield nullptr;
    }
    // Reached both when the flight is done and when the label vanished early, so each increment in
    // OnAdditionalScoreGained is matched once.
    --*count;
    if (Engine::Label* held = label.get()) {
        held->sceneObject()->SetActive(false);
        Engine::Object::Destroy(held->sceneObject());
    }
}

} // namespace Vellgate::UI::Run
