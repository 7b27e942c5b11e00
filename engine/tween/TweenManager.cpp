/*
 * Holds the tweens in one list: the creating calls append to it, and only the end of Update
 * removes from it. Kill and KillAll merely stop tweens, so stopped entries can stay listed until
 * that sweep, and every query filters them out through Runs. With a loop, a phase hook calls
 * Update; without one, the owner must. One file-wide pointer holds the active manager from
 * construction to destruction.
 */
#include "engine/tween/TweenManager.h"

#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

#include <algorithm>

namespace Engine {

namespace {
TweenManager* activeManager = nullptr;
constexpr std::size_t InitialCapacity = 64;
} // namespace

TweenManager::TweenManager(FrameLoop* loop) : _loop(loop) {
    // Throwing before the pointer is set leaves the running manager registered, since the
    // destructor does not run for an object whose constructor threw.
    if (activeManager) throw InvalidOperationError("A TweenManager is already running.");
    activeManager = this;
    _tweens.reserve(InitialCapacity);
    if (_loop)
        _hook = _loop->AddPhaseHook(FramePhase::Tweens, 0,
                                    [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
    // A manager may outlive its loop (one kept by static state): the hook
    // went with the loop then.
    if (_loop && _hook && FrameLoop::active() == _loop) _loop->RemovePhaseHook(_hook);
    if (activeManager == this) activeManager = nullptr;
}

TweenManager* TweenManager::active() { return activeManager; }

// Callers run this before building a tween, so a refused one never enters the list. Zero is an
// accepted duration.
void TweenManager::Check(bool getter, bool setter, float duration) {
    if (!getter) throw ArgumentNullError("getter");
    if (!setter) throw ArgumentNullError("setter");
    if (!std::isfinite(duration) || duration < 0.0f)
        throw ArgumentOutOfRangeError("duration", "The duration must be finite and not negative.");
}

void TweenManager::Add(std::shared_ptr<Tween> tween) { _tweens.push_back(std::move(tween)); }

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence);
    return sequence;
}

std::shared_ptr<Tween> TweenManager::LocalMove(Transform& transform, Vector3 endPosition, float duration) {
    // There is no getter or setter here, so only the duration is really checked.
    Check(true, true, duration);
    auto tween = std::make_shared<TransformTween>(transform, TransformTween::Kind::LocalMove, endPosition, duration);
    Add(tween);
    return tween;
}

std::shared_ptr<Tween> TweenManager::LocalRotate(Transform& transform, Vector3 endEulerAngles, float duration) {
    Check(true, true, duration);
    auto tween =
        std::make_shared<TransformTween>(transform, TransformTween::Kind::LocalRotate, endEulerAngles, duration);
    Add(tween);
    return tween;
}

namespace {
// A tween inside a sequence is advanced by that sequence; counting it here as well would advance
// it twice.
bool Runs(const std::shared_ptr<Tween>& t) { return t->isActive() && !t->inSequence(); }
} // namespace

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // A callback that calls Update gets no nested pass, so the list cannot shrink under the loop
    // below.
    if (_updating) return;
    _updating = true;
    // Tweens added by callbacks land beyond count and wait for next frame.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The raw pointer stays good when a callback appends and the vector reallocates, because
        // the tween itself lives behind a shared_ptr.
        Tween* tween = _tweens[i].get();
        if (!tween->_active || tween->_inSequence) continue;
        try {
            // A tween's own clock wins over the ignore-time-scale switch. With a delta of 0.02 and
            // a tween time scale of 0.5 the tween advances by 0.01.
            const float step = tween->_clock             ? tween->_clock()
                               : tween->_ignoreTimeScale ? unscaledDeltaTime
                                                         : deltaTime;
            tween->Advance(step * tween->_timeScale);
        } catch (const std::exception& e) {
            // Only the failing tween stops; the loop goes on with the next one.
            tween->_active = false;
            Console::LogException(e);
        } catch (...) {
            tween->_active = false;
            Console::LogException(std::current_exception());
        }
    }
    // Drops finished, killed and sequenced tweens in one pass; erase_if keeps the order of the
    // rest, and so the creation order.
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !Runs(t); });
    _updating = false;
}

int TweenManager::Kill(const void* target, bool complete) {
    int killed = 0;
    // By index: completing may run callbacks that start new tweens.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        // The size is read afresh on each turn, so a matching tween started by a completion
        // callback is reached by this same loop and counted too.
        Tween* tween = _tweens[i].get();
        if (Runs(_tweens[i]) && tween->_target == target) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        Tween* tween = _tweens[i].get();
        if (Runs(_tweens[i])) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [target](const std::shared_ptr<Tween>& t) { return Runs(t) && t->_target == target; });
}

int TweenManager::activeCount() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const std::shared_ptr<Tween>& t) { return Runs(t); }));
}

} // namespace Engine
