/*
 * Keeps the lists of enabled Animation and Animator components and advances them once per Update.
 * With a loop, a hook in the animation phase calls Update with the frame's delta time; without one
 * the owner calls it. Components may come and go while they are being advanced, so removal then
 * only leaves a null, and Update clears the nulls when both passes are done.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

#include <algorithm>

namespace Engine {

namespace {
AnimationSystem* activeSystem = nullptr;
} // namespace

AnimationSystem::AnimationSystem(FrameLoop* loop) : _loop(loop) {
    // This check comes before the hook is added, so a refused second system leaves nothing behind
    // in the loop.
    if (activeSystem) throw InvalidOperationError("An AnimationSystem is already running.");
    activeSystem = this;
    _animations.reserve(64);
    // The hook captures this, which is why the destructor has to remove it while the loop is still
    // the active one.
    if (_loop) _hook = _loop->AddPhaseHook(FramePhase::Animation, 0, [this] { Update(Time::deltaTime()); });
}

AnimationSystem::~AnimationSystem() {
    // A system may outlive its loop (one kept by static state): the hook
    // went with the loop then.
    if (_loop && _hook && FrameLoop::active() == _loop) _loop->RemovePhaseHook(_hook);
    if (activeSystem == this) activeSystem = nullptr;
}

AnimationSystem* AnimationSystem::active() { return activeSystem; }

void AnimationSystem::Register(Animation& animation) {
    // The search keeps one entry per component, so registering twice does not advance it twice in
    // a frame.
    if (std::find(_animations.begin(), _animations.end(), &animation) == _animations.end())
        _animations.push_back(&animation);
}

void AnimationSystem::Unregister(Animation& animation) {
    auto it = std::find(_animations.begin(), _animations.end(), &animation);
    if (it == _animations.end()) return;
    // Erasing during an update would shift the later entries under the loop's index. With A, B, C
    // and A leaving at index 0, B would move to 0 and be skipped.
    if (_updating) {
        *it = nullptr;
        _holes = true;
    } else {
        _animations.erase(it);
    }
}

void AnimationSystem::Register(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) _animators.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
    auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it == _animators.end()) return;
    if (_updating) {
        *it = nullptr;
        _holes = true;
    } else {
        _animators.erase(it);
    }
}

// Counts the Animation components only, without the nulls left during an update.
int AnimationSystem::count() const {
    return static_cast<int>(std::count_if(_animations.begin(), _animations.end(), [](Animation* a) { return a; }));
}

void AnimationSystem::Update(float deltaTime) {
    // An Update called from within a running one does nothing.
    if (_updating) return;
    _updating = true;
    // The size is taken before the pass, so an Animation enabled during it waits for the next
    // Update. Entries are reached by index because such an addition can reallocate the vector.
    const std::size_t n = _animations.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animation* a = _animations[i];
        // A destroyed one waits for its OnDisable at the end of the frame.
        if (!a || !a->alive()) continue;
        try {
            a->Advance(deltaTime);
        } catch (const std::exception& e) {
            Console::LogException(e, a);
        }
    }
    // Taken only now, so an Animator enabled by the Animation pass is still advanced in this
    // Update.
    const std::size_t m = _animators.size();
    for (std::size_t i = 0; i < m; ++i) {
        Animator* a = _animators[i];
        if (!a || !a->alive()) continue;
        try {
            a->Advance(deltaTime);
        } catch (const std::exception& e) {
            Console::LogException(e, a);
        }
    }
    if (_holes) {
        std::erase(_animations, nullptr);
        std::erase(_animators, nullptr);
    }
    _holes = false;
    _updating = false;
}

} // namespace Engine
