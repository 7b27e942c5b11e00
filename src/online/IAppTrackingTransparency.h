#pragma once
// The platform's tracking-consent prompt as the age gate asks it.
// hasPrompt: the platform has one (the age gate then runs its flow at
// every start and reports the answer). RequestAuthorization calls
// onCompleted once the player answered (at once without a prompt); status
// is the last answer's name, "NOT_DETERMINED" without a prompt.

#include <functional>
#include <string>

namespace Vellgate::Online {

class IAppTrackingTransparency {
public:
    virtual ~IAppTrackingTransparency() = default;
    virtual bool hasPrompt() const = 0;
    virtual void RequestAuthorization(std::function<void()> onCompleted) = 0;
    virtual std::string status() const = 0;
};

} // namespace Vellgate::Online
