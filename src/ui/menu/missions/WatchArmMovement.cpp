/*
 * Turns a watch hand in endless quarter steps by chaining tweens, each of which starts the next
 * when it completes. Setup starts a waiting routine, the routine calls Turn, and Turn calls itself
 * through the tween's completion. The run counter ties these together: Kill raises it, and any
 * callback carrying an older number does nothing. Setup and StopAndReset both go through Kill
 * first, so at most one chain is live for a hand.
 */
#include "ui/menu/missions/WatchArmMovement.h"

#include "core/app/RoutineUtil.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace Vellgate::UI::Menu::Missions {

namespace {

// On the global runner, so it holds the hand by handle: a hand destroyed
// meanwhile ends the wait, and a later Setup (a new run) makes it moot.
Engine::Routine WatchStartAfterDelay(Engine::Handle<WatchArmMovement> hand, float delay, std::function<bool()> current,
                                     std::function<void()> start) {
    if (delay > 0.0f) {
        Engine::WaitForSeconds wait(delay);
        co_yield std::move(wait);
    }
    // A destroyed hand or a missing transform counts as ready, as otherwise the routine would wait
    // forever.
    Engine::WaitUntil ready([hand] {
        WatchArmMovement* h = hand.get();
        return !h || !h->_watchArmTransform || h->_watchArmTransform->sceneObject()->activeInHierarchy();
    });
    co_yield std::move(ready);
    // The handle must be tested first: current and start both hold a raw this, which is valid only
    // while the hand lives.
    if (hand && current()) start();
}

} // namespace

// The tween, routine handle, run number and start rotation are left out. Sharing the tween would
// let one hand's Kill stop the other's turning.
WatchArmMovement::WatchArmMovement(const WatchArmMovement& o)
    : Engine::Behaviour(o), _watchArmTransform(o._watchArmTransform), _animationStartDelay(o._animationStartDelay),
      _animationDuration(o._animationDuration), _startOnEnable(o._startOnEnable) {}

WatchArmMovement::~WatchArmMovement() { Kill(); }

// Must run before Setup or StopAndReset, which write this rotation back; until then it is zero.
void WatchArmMovement::Awake() {
    if (_watchArmTransform) _startRotation = _watchArmTransform->localEulerAngles();
}

void WatchArmMovement::OnEnable() {
    if (_startOnEnable) Setup();
}

void WatchArmMovement::OnDisable() { StopAndReset(); }

// Raising the run number first makes pending callbacks stale: if a routine began with run 4, the
// counter is now 5 and its check fails.
void WatchArmMovement::Kill() {
    ++_run;
    if (_tween) _tween->Kill();
    _tween.reset();
    if (_waiting) Vellgate::Core::App::RoutineUtil::StopRoutine(_waiting);
    _waiting = {};
}

void WatchArmMovement::Setup() {
    Kill();
    if (_watchArmTransform) _watchArmTransform->setLocalEulerAngles(_startRotation);
    // Taken after Kill has raised the counter, so this run's number matches until the next Kill.
    const unsigned run = _run;
    _waiting = Vellgate::Core::App::RoutineUtil::StartRoutine(WatchStartAfterDelay(
        Engine::Handle<WatchArmMovement>(this), _animationStartDelay, [this, run] { return _run == run; },
        [this] {
            // The wait is over, so the handle is cleared and a later Kill does not try to stop
            // this routine.
            _waiting = {};
            Turn(0);
        }));
}

void WatchArmMovement::StopAndReset() {
    Kill();
    if (_watchArmTransform) _watchArmTransform->setLocalEulerAngles(_startRotation);
}

void WatchArmMovement::Turn(int quarter) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens || !_watchArmTransform) return;
    // Each quarter is the shortest way from the last: a turn of −90 degrees.
    const Engine::Handle<Engine::RectTransform> arm = _watchArmTransform;
    const Engine::Vector3 start = _startRotation;
    // Quarter 1 goes from −90 to −180. Quarter 3 ends at −360, the same pose as 0, so the wrap to
    // quarter 0 shows no jump.
    const float from = -90.0f * static_cast<float>(quarter);
    // The value is shared by the tween's getter and setter, so neither needs the component to
    // exist.
    auto angle = std::make_shared<float>(from);
    _tween = tweens->To<float>([angle] { return *angle; },
                               [arm, start, angle](float v) {
                                   *angle = v;
                                   if (arm) arm->setLocalEulerAngles(Engine::Vector3(start.x, start.y, start.z + v));
                               },
                               from - 90.0f, _animationDuration);
    _tween->SetEase(Engine::Ease::OutElastic, Amplitude);
    const unsigned run = _run;
    const Engine::Handle<WatchArmMovement> self(this);
    _tween->OnComplete([self, run, quarter] {
        if (WatchArmMovement* hand = self.get(); hand && hand->_run == run) hand->Turn((quarter + 1) % 4);
    });
}

void WatchArmMovement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _watchArmTransform = map.Map(_watchArmTransform);
}

void WatchArmMovement::Reflect(Engine::TypeBuilder<WatchArmMovement>& t) {
    using W = WatchArmMovement;
    t.Name("WatchArmMovement")
        .Base<Engine::Behaviour>()
        .Field("_watchArmTransform", &W::_watchArmTransform)
        .Field("_animationStartDelay", &W::_animationStartDelay)
        .Field("_animationDuration", &W::_animationDuration)
        .Field("_startOnEnable", &W::_startOnEnable);
}

} // namespace Vellgate::UI::Menu::Missions
