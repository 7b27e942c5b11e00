#pragma once
// Plays a transition on its own element when it starts (PlayAnimation:
// validated against the element, then animated in the direction _forward),
// with only a finished report; Loop plays it again the same way, PingPong
// the other way, each time it finishes. A transition that finishes
// within its own call (an instant one) is replayed on the next frame, so a
// loop never recurses.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class BaseTransition;

class AutoPlayAnimation : public Engine::Behaviour {
public:
    enum class LoopType { None = 0, Loop = 1, PingPong = 2 };

    BaseTransition* _transition = nullptr;
    LoopType _loopType = LoopType::None;
    bool _forward = true;

    // How many times the transition has been started.
    int plays() const { return _plays; }

    // Validates the transition against the element and, when it fits,
    // plays it in the direction _forward; what Start does.
    void PlayAnimation();

    static void Reflect(Engine::TypeBuilder<AutoPlayAnimation>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void Play(bool forward);
    void Finished(bool forward);
    int _plays = 0;
    bool _inAnimate = false;
    bool _replayPending = false;
    bool _replayForward = true;
};

} // namespace Vellgate::UI::Core
