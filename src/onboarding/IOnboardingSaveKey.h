#pragma once
// A saved onboarding step as the steps that record or await it see it.

namespace Vellgate::Onboarding {

class IOnboardingSaveKey {
public:
    virtual ~IOnboardingSaveKey() = default;
    virtual bool completed() const = 0;
    virtual void setCompleted(bool value) = 0;
};

} // namespace Vellgate::Onboarding
