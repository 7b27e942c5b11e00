#pragma once
// The base of the runner's and the guard's animation components: checks
// that the animator still has the parameters and default clips the code
// names, and logs what is missing (it only logs; the trigger or clip is
// then simply skipped at run time). Subclasses list what they use in the
// two Verify overrides.

#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>

namespace Engine {
class Animator;
class AnimatorOverrideController;
} // namespace Engine

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Rendering {

class AnimationBase : public Engine::Behaviour {
public:
    virtual void VerifyAllParameterNames() {}
    virtual void VerifyAllDefaultAnimationClipNames() {}

    // False (and logged) when the animator has no parameter of that hash.
    static bool VerifyParameterName(int hash, const Engine::Animator& animator);
    // False (and logged) when the override's controller has no clip of that name.
    static bool VerifyDefaultAnimationClipName(const std::string& nameOfClipToOverride,
                                               const Engine::AnimatorOverrideController& animatorOverride);

    static const std::shared_ptr<Core::Logging::Log>& log();
};

} // namespace Vellgate::Rendering
