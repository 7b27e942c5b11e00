#pragma once
// Advances every enabled Animation, then every enabled Animator, in the
// frame's animation phase, in the order they were enabled. Made once by the engine's owner with the loop
// (or advanced by hand with Update); animations enabled while none runs
// stay still until one exists and they are enabled again.
//
// Fails: a second system while one is active throws InvalidOperationError.
// An exception from an animation is logged to the Console and the others
// go on.

#include <cstdint>
#include <vector>

namespace Engine {

class Animation;
class Animator;
class FrameLoop;

class AnimationSystem {
public:
    explicit AnimationSystem(FrameLoop* loop = nullptr);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem* active();

    void Register(Animation& animation);
    void Unregister(Animation& animation);
    void Register(Animator& animator);
    void Unregister(Animator& animator);
    int count() const;

    void Update(float deltaTime);

private:
    FrameLoop* _loop;
    std::uint64_t _hook = 0;
    std::vector<Animation*> _animations; // null where one left during an update
    std::vector<Animator*> _animators;   // the same
    bool _updating = false;
    bool _holes = false;
};

} // namespace Engine
