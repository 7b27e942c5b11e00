#pragma once
// A parent change under a given target.

#include "onboarding/ChangeParentSequence.h"

namespace Vellgate::Onboarding {

class ChangeParentToTargetSequence final : public ChangeParentSequence {
public:
    using ChangeParentSequence::ChangeParentSequence;
};

} // namespace Vellgate::Onboarding
