#pragma once
// The analytics events of EventHubAnalytics. LogChallengeAttemptPurchased
// sends "ChallengeAttemptPurchased" once a challenge attempt was bought
// ("Item" "Attempt"), or an attempt together with one energy
// ("AttemptEnergyCombo"), just before the challenge run starts.

#include <string_view>

namespace Vellgate::Analytics {

class IEventHubAnalytics {
public:
    virtual ~IEventHubAnalytics() = default;
    // challengeType is the event's kind ("TimeTrial", "GoldRush",
    // "HackBall"), challengeName its id.
    virtual void LogChallengeAttemptPurchased(std::string_view challengeType, std::string_view challengeName,
                                              bool comboPurchased) = 0;
};

} // namespace Vellgate::Analytics
