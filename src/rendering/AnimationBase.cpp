/*
 * Looks up parameters and default clips and reports missing ones through one shared log. The
 * result is returned as well, so a caller can go on checking after a miss.
 */
#include "rendering/AnimationBase.h"

#include "core/logging/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"

#include <fmt/format.h>

namespace Vellgate::Rendering {

// Created on the first call and shared from then on; initialisation of a function-local static is
// thread-safe.
const std::shared_ptr<Core::Logging::Log>& AnimationBase::log() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("AnimationBase");
    return instance;
}

// Only the hash is known here, so the message cannot give the parameter's name; the animator is
// passed along with the message.
bool AnimationBase::VerifyParameterName(int hash, const Engine::Animator& animator) {
    if (animator.HasParameter(hash)) return true;
    log()->Error(fmt::format("Animation verification could not find a parameter with hash {0}, in the referenced "
                             "animator. Did the animators parameter name change?",
                             hash),
                 &animator);
    return false;
}

bool AnimationBase::VerifyDefaultAnimationClipName(const std::string& nameOfClipToOverride,
                                                   const Engine::AnimatorOverrideController& animatorOverride) {
    if (animatorOverride.HasDefaultClip(nameOfClipToOverride)) return true;
    log()->Error("Animation verification could not find a default animation clip named " + nameOfClipToOverride +
                 ", in the character animator. Did the animators animation name change?");
    return false;
}

} // namespace Vellgate::Rendering
