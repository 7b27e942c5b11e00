/*
 * Each LateUpdate makes one pass: drop dead handles, pick a target if there is none, turn the
 * head, then advance the sweep. _scanObject links the steps: ChooseTarget points it at a queued
 * Scannable or at the member _dummy, and TurnOffScanner clears it along with the handle, the
 * progress and the glow. The trigger callbacks edit the queue and may clear the target, but leave
 * the choice of the next one to LateUpdate. The clock comes from a provider shared by the scanners
 * and asked anew at each use.
 */
#include "rendering/LaserScanner.h"

#include "core/util/HRandom.h"
#include "engine/base/MathUtil.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "rendering/IWorldRun.h"
#include "rendering/VFX.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Rendering {

namespace {

constexpr float IdleAngleRange = 45.0f;
constexpr float IdleAngleSpacing = 30.0f;
constexpr float IdleDistanceRange = 4.0f;
constexpr float IdleWaitMin = 0.5f;
constexpr float IdleWaitMax = 2.0f;
// With the default turn speed of 360 degrees a second the head returns to rest at 72.
constexpr float RestTurnFactor = 0.2f;

std::function<IWorldRun*()>& WorldRunProvider() {
    // Held inside a function so that it exists at the first use, whatever the order in which
    // static objects are built.
    static std::function<IWorldRun*()> provider;
    return provider;
}

IWorldRun* WorldRun() { return WorldRunProvider() ? WorldRunProvider()() : nullptr; }

bool GlowPlaying(const VFX* effect) { return effect && effect->isPlaying(); }

} // namespace

void LaserScanner::InitializeType(std::function<IWorldRun*()> worldRun) { WorldRunProvider() = std::move(worldRun); }

void LaserScanner::ResetTypeForTests() { WorldRunProvider() = nullptr; }

float LaserScanner::GameTime() const {
    IWorldRun* run = WorldRun();
    return run ? run->gameTime() : Engine::Time::time();
}

float LaserScanner::TimeScale() const {
    IWorldRun* run = WorldRun();
    return run ? run->gameTimeScale() : 1.0f;
}

void LaserScanner::ScheduleIdle() { _nextScanTime = GameTime() + Core::Util::HRandom::Range(IdleWaitMin, IdleWaitMax); }

void LaserScanner::OnCloned(const Engine::CloneMap& map) {
    _body = map.Map(_body);
    _head = map.Map(_head);
    _scanner = map.Map(_scanner);
    _self = map.Map(_self);
    _scanningEffect = map.Map(_scanningEffect);
    // The queue and target belong to the source object; a copied _scanObject could even point at
    // the source's own _dummy.
    _scanQueue.clear();
    _scanObject = nullptr;
    _scanHandle = nullptr;
}

void LaserScanner::Awake() {
    // Read once, before Sweep begins to overwrite the local scale; a later reading would include
    // the stretch.
    if (_scanner) _scannerWorldScale = _scanner->lossyScale();
}

void LaserScanner::OnEnable() {
    _scanQueue.clear();
    _scanObject = nullptr;
    _scanHandle = nullptr;
    if (GlowPlaying(_scanningEffect)) _scanningEffect->Stop();
    ScheduleIdle();
}

bool LaserScanner::TurnHead(Engine::Vector3 direction, float maxTurnAngle) {
    const Engine::Vector3 up = _head->up();
    const Engine::Vector3 flat = Engine::ProjectOnPlane(direction, up);
    const float angle = Engine::SignedAngle(_head->forward(), flat, up);
    // With 50 degrees to go and a limit of 6 the head turns 6 and reports false; with -4 to go it
    // turns the full -4 and reports true.
    const float turn = Engine::Sign(angle) * std::min(std::fabs(angle), maxTurnAngle);
    _head->setRotation(Engine::AngleAxis(turn, up) * _head->rotation());
    return maxTurnAngle >= std::fabs(angle);
}

void LaserScanner::TurnOffScanner() {
    _scanObject = nullptr;
    _scanHandle = nullptr;
    _scanProgress = 0.0f;
    if (GlowPlaying(_scanningEffect)) _scanningEffect->Stop();
}

void LaserScanner::ForgetDestroyed() {
    // Has to run before ChooseTarget, which calls through the queued handles without a null check.
    _scanQueue.erase(std::remove_if(_scanQueue.begin(), _scanQueue.end(),
                                    [](const Engine::Handle<Scannable>& h) { return h.get() == nullptr; }),
                     _scanQueue.end());
    // A target destroyed without leaving the trigger ends its scan.
    if (_scanObject && _scanObject != &_dummy && !_scanHandle.get()) TurnOffScanner();
}

void LaserScanner::ChooseTarget() {
    if (!_scanQueue.empty()) {
        auto it = std::find_if(_scanQueue.begin(), _scanQueue.end(),
                               [](const Engine::Handle<Scannable>& h) { return h.get()->isPriorityTarget(); });
        if (it == _scanQueue.end()) it = _scanQueue.begin();
        _scanHandle = *it;
        _scanObject = it->get();
        // The chosen target leaves the queue, so after its scan ends it is not picked again unless
        // it re-enters the trigger.
        _scanQueue.erase(it);
        return;
    }
    if (GameTime() < _nextScanTime || !_body) return;
    float angle = 0.0f;
    // Draws again until the spot is far enough from the last one. After 0 only -45..-30 and 30..45
    // pass; the range is 90 wide and at most 60 is barred, so a valid angle remains. The initial
    // 180 lets the first draw through.
    do {
        angle = Core::Util::HRandom::Range(-IdleAngleRange, IdleAngleRange);
    } while (std::fabs(angle - _lastDummyAngle) < IdleAngleSpacing);
    _lastDummyAngle = angle;
    const float distance = Core::Util::HRandom::Range(_maxDistance - IdleDistanceRange, _maxDistance);
    const Engine::Vector3 centre =
        _body->position() + Engine::AngleAxis(angle, Engine::Vec3::Up) * (_body->forward() * distance);
    _dummy.box = Engine::Bounds(centre, Engine::Vector3(2.0f));
    _scanObject = &_dummy;
    _scanHandle = nullptr;
}

void LaserScanner::LateUpdate() {
    if (!_head) return;
    ForgetDestroyed();
    if (!_scanObject && _scanDuration > 0.0f) ChooseTarget();
    const float step = Engine::Time::deltaTime() * TimeScale();
    const float maxTurn = step * _turnSpeed;
    if (!_scanObject) {
        if (GlowPlaying(_scanningEffect)) _scanningEffect->Stop();
        if (_body) TurnHead(_body->forward(), RestTurnFactor * maxTurn);
        return;
    }
    const Engine::Bounds target = _scanObject->bounds();
    // TurnHead stands first in the condition because the head must turn every frame, even when the
    // effect is unset or already playing.
    if (TurnHead(target.center - _head->position(), maxTurn) && _scanningEffect && !_scanningEffect->isPlaying())
        _scanningEffect->Play(0.0f);
    // Checked before Sweep, so a sweep that reaches 1 keeps its last pose for that frame and is
    // ended or restarted in the next.
    if (_scanProgress >= 1.0f) {
        if (_scanObject->isPriorityTarget()) {
            _scanProgress = 0.0f;
        } else {
            TurnOffScanner();
            ScheduleIdle();
            return;
        }
    }
    // While the head is still turning to a new target and the glow is off, progress waits.
    if (!GlowPlaying(_scanningEffect)) return;
    Sweep(step);
}

void LaserScanner::Sweep(float step) {
    // A step of 0.02 with a duration of 1 adds 0.02; a frame longer than the whole duration adds
    // no more than 1.
    _scanProgress += Engine::Clamp01(step / _scanDuration);
    const Engine::Bounds target = _scanObject->bounds();
    const Engine::Vector3 scannerPosition = _scanner ? _scanner->position() : _head->position();
    const Engine::Vector3 v = target.center - scannerPosition;
    const float distance = Engine::Magnitude(v);
    if (distance >= _maxDistance) {
        TurnOffScanner();
        ScheduleIdle();
        return;
    }
    if (!_scanner) return;
    const Engine::Vector3 right = _head->right();
    const float centreAngle = Engine::SignedAngle(_head->forward(), Engine::ProjectOnPlane(v, right), right);
    // Half the angle the target's height fills as seen from the laser: an upward extent of 1 at
    // distance 10 gives about 5.7 degrees.
    const float half = Engine::Atan(target.extents.y / distance) * Engine::Rad2Deg;
    // Rises and falls once per sweep: progress 0.25 gives 0.5, 0.5 gives 1, 0.75 gives 0.5 again
    // and 1 gives 0.
    const float p = _scanProgress < 0.5f ? 2.0f * _scanProgress : 1.0f - 2.0f * (_scanProgress - 0.5f);
    _scanner->setLocalRotation(Engine::Euler(centreAngle - half + 2.0f * half * p, 0.0f, 0.0f));
    // Dividing by the scale stored in Awake turns world sizes into local ones: a half width of 1
    // at a stored x scale of 2 gives 1.
    _scanner->setLocalScale({2.0f * target.extents.x / _scannerWorldScale.x, 1.0f, distance / _scannerWorldScale.z});
}

void LaserScanner::OnTriggerEnter(Engine::Collider& other) {
    if (&other == _self) return;
    Engine::SceneObject* object = other.sceneObject();
    Scannable* scannable = object ? object->GetComponent<Scannable>() : nullptr;
    if (!scannable) return;
    // One object can enter with several colliders, so it is queued only once.
    for (const auto& queued : _scanQueue)
        if (queued.get() == scannable) return;
    _scanQueue.emplace_back(scannable);
    if (!_scanObject) return;
    // The newcomer is already queued here, so clearing the target is enough for the next
    // LateUpdate to find it. The interrupted ordinary target is not put back.
    if ((scannable->isPriorityTarget() && !_scanObject->isPriorityTarget()) || _scanObject == &_dummy) TurnOffScanner();
}

void LaserScanner::OnTriggerExit(Engine::Collider& other) {
    if (&other == _self) return;
    Engine::SceneObject* object = other.sceneObject();
    Scannable* scannable = object ? object->GetComponent<Scannable>() : nullptr;
    if (!scannable) return;
    _scanQueue.erase(std::remove_if(_scanQueue.begin(), _scanQueue.end(),
                                    [scannable](const Engine::Handle<Scannable>& h) { return h.get() == scannable; }),
                     _scanQueue.end());
    // The current target was taken out of the queue when chosen, so the erase above cannot reach
    // it and its scan is ended separately.
    if (_scanObject == scannable) TurnOffScanner();
}

void LaserScanner::Reflect(Engine::TypeBuilder<LaserScanner>& t) {
    t.Name("LaserScanner")
        .Base<Engine::Behaviour>()
        .Field("_scanDuration", &LaserScanner::_scanDuration)
        .Field("_turnSpeed", &LaserScanner::_turnSpeed)
        .Field("_maxDistance", &LaserScanner::_maxDistance);
}

} // namespace Vellgate::Rendering
