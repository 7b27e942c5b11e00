#pragma once
// The player's age and consent answers and the flow that asks for them
// before the first screen.
//
// StartAgeGateFlow runs the flow when something is left to ask (or, where
// the platform has a tracking prompt, always) and answers true; when
// nothing is, it starts the late analytics, runs postAgeGateAction at once
// and answers false. The screens call SetUserAge and SetUserConsent;
// ageGateComplete is false until the age was given for the current gate
// version and, for an adult, both consent answers were saved.

#include "online/ConsentEventPayload.h"

#include <functional>
#include <optional>
#include <string>

namespace Vellgate::Online {

class IAgeGate {
public:
    virtual ~IAgeGate() = default;
    virtual bool StartAgeGateFlow(std::function<void()> postAgeGateAction) = 0;
    virtual bool isUserAdult() const = 0;
    virtual bool targetedAdsAllowed() const = 0;
    virtual bool gamePersonalizationAllowed() const = 0;
    virtual void SetUserAge(int age) = 0;
    // 0 when none is saved.
    virtual int userAge() const = 0;
    virtual bool ageGateShown() const = 0;
    virtual void SetUserConsent(bool targetedAds, bool gamePersonalization,
                                std::optional<ConsentEventPayload> consentEventPayload = std::nullopt) = 0;
    virtual bool ageGateComplete() const = 0;
    virtual int restrictionAge() const = 0;
    virtual void DelayedLogging() = 0;
    // "NOT_DETERMINED", "RESTRICTED", "DENIED" or "AUTHORIZED".
    virtual std::string appTrackingTransparencyStatus() const = 0;
    virtual bool appTrackingTransparencyAllowTargetedAds() const = 0;
};

} // namespace Vellgate::Online
