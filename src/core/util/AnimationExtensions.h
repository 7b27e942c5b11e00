#pragma once
// Plays a legacy animation clip either with the animation's own playback
// (on the game's scaled time) or stepped by the unscaled frame time, so a
// clip can run while the game is paused.
//
// Play returns a routine for the caller to run. With useTimeScale it only
// starts the clip and ends; onComplete is never called in that mode.
// Otherwise the routine drives the clip's normalised time itself once a
// frame (at the end of the frame) until a non-looping clip reaches its end,
// then waits one more frame and calls onComplete. A looping clip never
// completes; stopping the clip from outside ends the routine the same way.
// If the animation is destroyed meanwhile the routine ends without calling
// onComplete.
//
// Fails: a clipName the animation has no clip for throws
// ArgumentError("clipName") from Play itself.

#include <functional>
#include <string>

namespace Engine {
class Animation;
class Routine;
} // namespace Engine

namespace Vellgate::Core::Util {

class AnimationExtensions {
public:
    static Engine::Routine Play(Engine::Animation& animation, std::string clipName, bool useTimeScale,
                                std::function<void()> onComplete = nullptr);
};

} // namespace Vellgate::Core::Util
