#pragma once
// A reward kind that names the celebration flow presenting it once paid.

namespace Vellgate::Onboarding {

class AbstractCelebrationFlowBase;

class ICelebrateable {
public:
    virtual ~ICelebrateable() = default;
    // Null when the kind has no celebration.
    virtual AbstractCelebrationFlowBase* flow() const = 0;
};

} // namespace Vellgate::Onboarding
