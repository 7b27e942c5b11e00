#pragma once
// Runs every tween: advances them in creation order in the frame's tween
// phase (after routines, before animation), and forgets them once they are
// finished or killed. A tween created during the phase first advances in
// the next frame. Steady state allocates nothing per frame.
//
// Tweens are found by target (Tween::SetTarget) for Kill and IsTweening;
// tweens inside a sequence are left to their sequence.
//
// Fails: a second manager while one is active throws InvalidOperationError;
// To with a null getter or setter throws ArgumentNullError("getter" /
// "setter"); a negative or non-finite duration (also of LocalMove and
// LocalRotate) throws
// ArgumentOutOfRangeError("duration"). Exceptions from tween callbacks are
// logged to the Console and kill that tween.

#include "engine/base/Errors.h"
#include "engine/base/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/ValueTween.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class FrameLoop;

class TweenManager {
public:
    // Without a loop the manager is advanced by calling Update.
    explicit TweenManager(FrameLoop* loop = nullptr);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager* active();

    // An empty sequence, run by this manager; parts added to it leave the
    // manager's own list.
    std::shared_ptr<Sequence> CreateSequence();

    template <class T>
    std::shared_ptr<Tween> To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);

    // Tweens of a transform's local position, or of its local rotation to
    // Euler angles in degrees (the shortest way); their target is the
    // transform.
    std::shared_ptr<Tween> LocalMove(Transform& transform, Vector3 endPosition, float duration);
    std::shared_ptr<Tween> LocalRotate(Transform& transform, Vector3 endEulerAngles, float duration);

    // Kills the active tweens of target (without completing them unless
    // told); returns how many.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    int activeCount() const;

    // One advance of every tween by the scaled or unscaled delta.
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    void Add(std::shared_ptr<Tween> tween);
    static void Check(bool getter, bool setter, float duration);

    FrameLoop* _loop;
    std::uint64_t _hook = 0;
    std::vector<std::shared_ptr<Tween>> _tweens;
    bool _updating = false;
};

template <class T>
std::shared_ptr<Tween> TweenManager::To(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                                        float duration) {
    Check(static_cast<bool>(getter), static_cast<bool>(setter), duration);
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration);
    Add(tween);
    return tween;
}

} // namespace Engine
