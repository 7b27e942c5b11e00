#include "core/util/AnimationExtensions.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/base/Errors.h"
#include "engine/loop/Time.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Handle.h"

namespace Vellgate::Core::Util {

namespace {

// The animation is held by handle and its state looked up by name every
// step: either may go away between frames.
Engine::Routine PlayUnscaled(Engine::Handle<Engine::Animation> animation, std::string clipName,
                             std::function<void()> onComplete) {
    if (Engine::Animation* a = animation.get()) a->Play(clipName);
    float progress = 0.0f;
    for (;;) {
        Engine::Animation* a = animation.get();
        if (!a) co_return;
        Engine::AnimationState* state = a->GetState(clipName);
        if (!state || !state->enabled()) break;
        progress += Engine::Time::unscaledDeltaTime();
        state->setNormalizedTime(state->length() > 0.0f ? progress / state->length() : 1.0f);
        a->Sample();
        if (progress >= state->length()) {
            if (state->effectiveWrapMode() == Engine::WrapMode::Loop) progress = 0.0f;
            else a->Stop(clipName);
        }
        co_yield Engine::Yield::EndOfFrame;
    }
    co_yield nullptr;
    if (!animation.get()) co_return;
    if (onComplete) onComplete();
}

Engine::Routine PlayScaled(Engine::Handle<Engine::Animation> animation, std::string clipName) {
    if (Engine::Animation* a = animation.get()) a->Play(clipName);
    co_return;
}

} // namespace

Engine::Routine AnimationExtensions::Play(Engine::Animation& animation, std::string clipName, bool useTimeScale,
                                          std::function<void()> onComplete) {
    if (!animation.GetState(clipName))
        throw Engine::ArgumentError("The animation has no clip named '" + clipName + "'.", "clipName");
    if (useTimeScale) return PlayScaled(Engine::Handle<Engine::Animation>(&animation), std::move(clipName));
    return PlayUnscaled(Engine::Handle<Engine::Animation>(&animation), std::move(clipName), std::move(onComplete));
}

} // namespace Vellgate::Core::Util
