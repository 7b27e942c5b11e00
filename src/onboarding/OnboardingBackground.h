#pragma once
// The backdrop a story dialog plays over (the root component of a
// background template). The story popup makes an instance per showing:
// Init right after it is made, Play once the popup has appeared, End just
// before the instance is destroyed. This base is a still backdrop: Play
// reports it has finished at once, within the call, so a dialog waiting
// for it starts in the same frame.

#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Onboarding {

class OnboardingBackground : public Engine::Behaviour {
public:
    virtual void Init() {}
    // onFinished is invoked once, when the part a dialog waits for is over.
    virtual void Play(std::function<void()> onFinished) {
        if (onFinished) onFinished();
    }
    virtual void End() {}

    static void Reflect(Engine::TypeBuilder<OnboardingBackground>& t);
};

} // namespace Vellgate::Onboarding
