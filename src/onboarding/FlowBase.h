#pragma once
// The life cycle every celebration flow follows, for a payload record T:
// Init for every flow when its popup starts showing, then at the flow's
// turn ShouldShow (false skips it), DoStart, Flow run to its end, and DoEnd
// when the next shown flow takes over or the popup finishes.

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Vellgate::Onboarding {

template <class T>
class FlowBase : public Engine::Behaviour {
public:
    virtual void Init(std::shared_ptr<T> payload) = 0;
    virtual void DoStart() = 0;
    virtual void DoEnd() = 0;
    virtual bool ShouldShow(const T& payload) = 0;
    virtual Engine::Routine Flow() = 0;
};

} // namespace Vellgate::Onboarding
