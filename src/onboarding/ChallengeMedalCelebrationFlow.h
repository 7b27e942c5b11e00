#pragma once
// The celebration flow of a challenge medal. Least form: held and
// returned by rewards only.

#include "onboarding/AbstractCelebrationFlowBase.h"

namespace Vellgate::Onboarding {

class ChallengeMedalCelebrationFlow final : public AbstractCelebrationFlowBase {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ChallengeMedalCelebrationFlow").template Base<AbstractCelebrationFlowBase>();
    }
};

} // namespace Vellgate::Onboarding
