/*
 * Plays a looping tapping-hand hint as coroutines on the global runner, with tweens for alpha,
 * scale and angle. Enabled picks the path: straight into Hint, or through IdleWait, which then
 * starts Hint itself. Hint switches the sprites and waits on the tweens that Fade and Scale
 * return. With no active tween manager those helpers and Rotate set the end value at once and
 * return null, so the same sequence still runs. Routines and tweens use the hand by raw pointer,
 * so the destructor has to stop both.
 */
#include "ui/menu/TapToPlayHand.h"

#include "core/app/RoutineUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/vfx/ParticleSystem.h"

namespace Vellgate::UI::Menu {

namespace {
// One source shared by every hand; the function-local static is constructed on first use.
std::function<int()>& TotalRuns() {
    static std::function<int()> totalRuns;
    return totalRuns;
}
// Calling an empty std::function would throw std::bad_function_call, hence the test.
int RunsNow() { return TotalRuns() ? TotalRuns()() : 0; }
} // namespace

void TapToPlayHand::InitializeType(std::function<int()> totalRuns) { TotalRuns() = std::move(totalRuns); }

void TapToPlayHand::ResetTypeForTests() { TotalRuns() = nullptr; }

// The designer fields are listed by hand, so a new one must be added here as well as in Reflect.
// Routine handles, _started, _startUp and the run count keep their defaults, so a copy begins
// unstarted.
TapToPlayHand::TapToPlayHand(const TapToPlayHand& other)
    : Engine::Behaviour(other), _tapToPlayImage(other._tapToPlayImage), _effect(other._effect),
      _handSprite(other._handSprite), _handPressedSprite(other._handPressedSprite), _idleDelay(other._idleDelay),
      _delayBetweenTaps(other._delayBetweenTaps), _delayBetweenCycles(other._delayBetweenCycles),
      _numberOfTaps(other._numberOfTaps), _fingerAngle(other._fingerAngle), _fingerTapAngle(other._fingerTapAngle),
      _startDelayBeforeFadeIn(other._startDelayBeforeFadeIn), _startDelayBeforeTapping(other._startDelayBeforeTapping),
      _fingerTapScaleFactor(other._fingerTapScaleFactor), _fingerTapScaleDuration(other._fingerTapScaleDuration),
      _downWaitTime(other._downWaitTime), _fadeOutWaitTime(other._fadeOutWaitTime), _fadeInTime(other._fadeInTime),
      _fadeOutTime(other._fadeOutTime), _fadeInEase(other._fadeInEase), _fadeOutEase(other._fadeOutEase),
      _scaleInEase(other._scaleInEase), _scaleOutEase(other._scaleOutEase), _rotateInEase(other._rotateInEase),
      _rotateOutEase(other._rotateOutEase), _waitForIdle(other._waitForIdle) {}

TapToPlayHand::~TapToPlayHand() {
    // The global runner outlives the hand: its routines go with it.
    Vellgate::Core::App::RoutineUtil::StopRoutine(_animateRoutine);
    Vellgate::Core::App::RoutineUtil::StopRoutine(_waitRoutine);
    // The image's object may be gone already (a child is freed before its
    // parent): its tweens are stopped by their keys, never through it.
    if (Engine::TweenManager* tweens = Engine::TweenManager::active()) {
        // The fade's setter captures this, so a fade left running would write through a destroyed
        // hand.
        tweens->Kill(_tapToPlayImage);
        // Null until the first Scale or Rotate, when there is no such tween to kill yet.
        if (_handTransform) tweens->Kill(_handTransform);
    }
}

void TapToPlayHand::Awake() {
    // Baseline for WaitsForIdle: with 3 runs counted here, the rule starts to hold once the source
    // reports 4.
    _numberOfRunsOnStartup = RunsNow();
    if (_tapToPlayImage) _tapToPlayImage->transform()->setLocalEulerAngles({0.0f, 0.0f, _fingerAngle});
}

void TapToPlayHand::Enabled() {
    if (_started) return;
    _started = true;
    // Alpha 0 hides the hand during the idle wait and the start delay, until Hint fades it in.
    if (_tapToPlayImage) _tapToPlayImage->setColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    if (_waitForIdle && WaitsForIdle()) {
        _waitRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(IdleWait());
        return;
    }
    _animateRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(Hint());
    // Set after the test above, so under the base rule the first enabling never takes the idle
    // path.
    _startUp = true;
}

bool TapToPlayHand::WaitsForIdle() const { return _startUp && RunsNow() != _numberOfRunsOnStartup; }

// Clearing _started lets the next Enabled begin anew. A tween already under way is not stopped
// here; Hint kills leftovers before it resets the pose.
void TapToPlayHand::Disabled() {
    Vellgate::Core::App::RoutineUtil::StopRoutine(_animateRoutine);
    Vellgate::Core::App::RoutineUtil::StopRoutine(_waitRoutine);
    _animateRoutine = {};
    _waitRoutine = {};
    _started = false;
}

Engine::Routine TapToPlayHand::IdleWait() {
    co_yield Engine::WaitForSeconds(_idleDelay);
    // Kept in _animateRoutine, as in Enabled, so that Disabled and the destructor can stop the
    // hint whichever path started it.
    _animateRoutine = Vellgate::Core::App::RoutineUtil::StartRoutine(Hint());
}

bool TapToPlayHand::HandActive() const {
    return _tapToPlayImage && _tapToPlayImage->sceneObject()->activeInHierarchy();
}

// Two keys are needed: fades are registered under the image, scale and turn tweens under its
// transform.
void TapToPlayHand::KillTweens() {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens || !_tapToPlayImage) return;
    tweens->Kill(_tapToPlayImage);
    tweens->Kill(_tapToPlayImage->transform());
}

// Like Fade, Scale and Rotate, this uses _tapToPlayImage unchecked; Hint tests it for null before
// calling any of them.
void TapToPlayHand::SetAlpha(float alpha) {
    Engine::Color color = _tapToPlayImage->color();
    color.a = alpha;
    _tapToPlayImage->setColor(color);
}

std::shared_ptr<Engine::Tween> TapToPlayHand::Fade(float alpha, float duration, Engine::Ease ease) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        SetAlpha(alpha);
        return nullptr;
    }
    Engine::Image* image = _tapToPlayImage;
    auto tween =
        tweens->To<float>([image] { return image->color().a; }, [this](float a) { SetAlpha(a); }, alpha, duration);
    tween->SetEase(ease).SetTarget(image);
    return tween;
}

std::shared_ptr<Engine::Tween> TapToPlayHand::Scale(float scale, float duration, Engine::Ease ease) {
    Engine::Transform* hand = _tapToPlayImage->transform();
    // Remembered for the destructor, which can no longer ask the image for its transform.
    _handTransform = hand;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        hand->setLocalScale(Engine::Vector3(scale));
        return nullptr;
    }
    // Reads x alone and writes one value back, so the hand's scale is taken to be uniform.
    auto tween = tweens->To<float>([hand] { return hand->localScale().x; },
                                   [hand](float s) { hand->setLocalScale(Engine::Vector3(s)); }, scale, duration);
    tween->SetEase(ease).SetTarget(hand);
    return tween;
}

std::shared_ptr<Engine::Tween> TapToPlayHand::Rotate(float angle, float duration, Engine::Ease ease) {
    Engine::Transform* hand = _tapToPlayImage->transform();
    _handTransform = hand;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        hand->setLocalEulerAngles({0.0f, 0.0f, angle});
        return nullptr;
    }
    auto tween = tweens->LocalRotate(*hand, {0.0f, 0.0f, angle}, duration);
    tween->SetEase(ease);
    return tween;
}

Engine::Routine TapToPlayHand::Hint() {
    co_yield Engine::WaitForSeconds(_startDelayBeforeFadeIn);
    if (!_tapToPlayImage) co_return;
    // Leftover tweens must go before the pose is reset, or they would overwrite the angle and
    // scale set below.
    KillTweens();
    _tapToPlayImage->transform()->setLocalEulerAngles({0.0f, 0.0f, _fingerAngle});
    _tapToPlayImage->transform()->setLocalScale(Engine::Vector3(1.0f));
    _tapToPlayImage->setSprite(_handSprite);
    if (!HandActive()) co_return;
    if (auto fade = Fade(1.0f, _fadeInTime, _fadeInEase)) co_yield fade;
    while (true) {
        // With the default timings one pass takes about 4.1 s: 1.0 before tapping, 0.5 for the
        // first tap with its pause, 0.4 for the last, 0.1 fading out, 2.0 between cycles and 0.1
        // fading in.
        co_yield Engine::WaitForSeconds(_startDelayBeforeTapping);
        _tapToPlayImage->setSprite(_handSprite);
        for (int tap = 0; tap < _numberOfTaps; ++tap) {
            if (auto press = Scale(_fingerTapScaleFactor, 0.1f, _scaleInEase)) co_yield press;
            (void)Rotate(_fingerTapAngle, _fingerTapScaleDuration, _rotateInEase);
            // The turn started above is not awaited, so it runs during _downWaitTime. If that wait
            // is shorter than _fingerTapScaleDuration, the turn back begins while this one is
            // still running.
            _tapToPlayImage->setSprite(_handPressedSprite);
            if (_effect) _effect->Play();
            co_yield Engine::WaitForSeconds(_downWaitTime);
            _tapToPlayImage->setSprite(_handSprite);
            (void)Rotate(_fingerAngle, _fingerTapScaleDuration, _rotateOutEase);
            if (auto release = Scale(1.0f, _fingerTapScaleDuration, _scaleOutEase)) co_yield release;
            // The last tap is followed by the wait before fading out instead of the gap between
            // taps: with 2 taps the waits are 0.2 and then 0.1.
            co_yield Engine::WaitForSeconds(tap == _numberOfTaps - 1 ? _fadeOutWaitTime : _delayBetweenTaps);
        }
        if (auto fade = Fade(0.0f, _fadeOutTime, _fadeOutEase)) co_yield fade;
        co_yield Engine::WaitForSeconds(_delayBetweenCycles);
        // Tested while the hand is faded out, so a hint that ends here leaves it invisible.
        // _started stays true, so only Disabled followed by Enabled brings it back.
        if (!HandActive()) co_return;
        if (auto fade = Fade(1.0f, _fadeInTime, _fadeInEase)) co_yield fade;
    }
}

// The copy constructor took the template's pointers; the image and effect are replaced by their
// mapped counterparts. The sprites are plain strings and need no mapping.
void TapToPlayHand::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _tapToPlayImage = map.Map(_tapToPlayImage);
    _effect = map.Map(_effect);
}

void TapToPlayHand::Reflect(Engine::TypeBuilder<TapToPlayHand>& t) {
    t.Name("TapToPlayHand")
        .Base<Engine::Behaviour>()
        .Field("_tapToPlayImage", &TapToPlayHand::_tapToPlayImage)
        .Field("_effect", &TapToPlayHand::_effect)
        .Field("_handSprite", &TapToPlayHand::_handSprite)
        .Field("_handPressedSprite", &TapToPlayHand::_handPressedSprite)
        .Field("_idleDelay", &TapToPlayHand::_idleDelay)
        .Field("_delayBetweenTaps", &TapToPlayHand::_delayBetweenTaps)
        .Field("_delayBetweenCycles", &TapToPlayHand::_delayBetweenCycles)
        .Field("_numberOfTaps", &TapToPlayHand::_numberOfTaps)
        .Field("_fingerAngle", &TapToPlayHand::_fingerAngle)
        .Field("_fingerTapAngle", &TapToPlayHand::_fingerTapAngle)
        .Field("_startDelayBeforeFadeIn", &TapToPlayHand::_startDelayBeforeFadeIn)
        .Field("_startDelayBeforeTapping", &TapToPlayHand::_startDelayBeforeTapping)
        .Field("_fingerTapScaleFactor", &TapToPlayHand::_fingerTapScaleFactor)
        .Field("_fingerTapScaleDuration", &TapToPlayHand::_fingerTapScaleDuration)
        .Field("_downWaitTime", &TapToPlayHand::_downWaitTime)
        .Field("_fadeOutWaitTime", &TapToPlayHand::_fadeOutWaitTime)
        .Field("_fadeInTime", &TapToPlayHand::_fadeInTime)
        .Field("_fadeOutTime", &TapToPlayHand::_fadeOutTime)
        .Field("_fadeInEase", &TapToPlayHand::_fadeInEase)
        .Field("_fadeOutEase", &TapToPlayHand::_fadeOutEase)
        .Field("_scaleInEase", &TapToPlayHand::_scaleInEase)
        .Field("_scaleOutEase", &TapToPlayHand::_scaleOutEase)
        .Field("_rotateInEase", &TapToPlayHand::_rotateInEase)
        .Field("_rotateOutEase", &TapToPlayHand::_rotateOutEase)
        .Field("_waitForIdle", &TapToPlayHand::_waitForIdle);
}

} // namespace Vellgate::UI::Menu
