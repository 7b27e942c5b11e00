#pragma once
// The age gate: keeps the player's age and consent in the save's user
// record, decides the age limit from the device's country (the online
// threshold, else the AgeRestrictions record of the country, else 13),
// runs the flow before the first screen and reports it.
//
// The flow (a routine, one step per frame): the age screen until an age is
// recorded for the current gate version; for an adult without consent,
// the consent screen until both answers are saved; where the platform has
// a tracking prompt, or targeted ads were allowed, the tracking screen
// while the prompt runs; then the late analytics start, the consent report
// (once, when the gate was not complete at the start) and the post action.
//
// Made with a consent saved for a player under the limit, it resets that
// consent to (false, false). A new age given under a raised gate version
// empties the consent, so adults are asked again.
//
// Fails: an absent dependency throws ArgumentNullError naming it. The
// screens are read on first use, so a missing one stops only the flow.

#include "online/AgeGateSettings.h"
#include "online/IAgeGate.h"

#include <functional>
#include <memory>

namespace Engine {
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Analytics {
class IAgeGateAnalytics;
class IAnalyticsInitializer;
} // namespace Vellgate::Analytics
namespace Vellgate::Core::App {
class IDeviceLocaleProvider;
}
namespace Vellgate::Persistence::Save {
class ChangeableUserData;
}
namespace Vellgate::UI::Core {
class IUISystem;
class View;
} // namespace Vellgate::UI::Core

namespace Vellgate::Online {

class AgeRestrictions;
class IAppTrackingTransparency;

class AgeGateManager final : public IAgeGate, public std::enable_shared_from_this<AgeGateManager> {
public:
    // The age, consent and tracking screens, read when the flow shows them.
    struct Screens {
        std::function<UI::Core::View*()> ageGateScreen;
        std::function<UI::Core::View*()> consentScreen;
        std::function<UI::Core::View*()> attScreen;
    };

    AgeGateManager(std::shared_ptr<Persistence::Save::ChangeableUserData> saveData, AgeGateSettings onlineSettings,
                   const AgeRestrictions* restrictionData, std::shared_ptr<UI::Core::IUISystem> uiSystem,
                   std::shared_ptr<Core::App::IDeviceLocaleProvider> deviceUtility,
                   std::shared_ptr<Analytics::IAgeGateAnalytics> analytics,
                   std::shared_ptr<Analytics::IAnalyticsInitializer> analyticsInitializer,
                   std::shared_ptr<IAppTrackingTransparency> tracking, Screens screens);

    bool StartAgeGateFlow(std::function<void()> postAgeGateAction) override;
    bool isUserAdult() const override;
    bool targetedAdsAllowed() const override;
    bool gamePersonalizationAllowed() const override;
    void SetUserAge(int age) override;
    int userAge() const override;
    bool ageGateShown() const override { return _ageGateShown; }
    void SetUserConsent(bool targetedAds, bool gamePersonalization,
                        std::optional<ConsentEventPayload> consentEventPayload = std::nullopt) override;
    bool ageGateComplete() const override;
    int restrictionAge() const override;
    void DelayedLogging() override;
    std::string appTrackingTransparencyStatus() const override;
    bool appTrackingTransparencyAllowTargetedAds() const override;

    static void Reflect(Engine::TypeBuilder<AgeGateManager>& t);

private:
    bool ageRecorded() const;
    bool consentRegistered() const;
    bool platformHasPrompt() const;
    void ShowScreen(const std::function<UI::Core::View*()>& screen);
    static Engine::Routine FlowRoutine(std::shared_ptr<AgeGateManager> self, std::function<void()> postAgeGateAction);
    static Engine::Routine TrackingRequest(std::shared_ptr<AgeGateManager> self);

    std::shared_ptr<Persistence::Save::ChangeableUserData> _saveData;
    AgeGateSettings _onlineSettings;
    const AgeRestrictions* _restrictionData;
    std::shared_ptr<UI::Core::IUISystem> _uiSystem;
    std::shared_ptr<Core::App::IDeviceLocaleProvider> _deviceUtility;
    std::shared_ptr<Analytics::IAgeGateAnalytics> _analytics;
    std::shared_ptr<Analytics::IAnalyticsInitializer> _analyticsInitializer;
    std::shared_ptr<IAppTrackingTransparency> _tracking;
    Screens _screens;
    std::optional<ConsentEventPayload> _userConsentPayload;
    bool _ageGateShown = false;
    bool _trackingCompleted = false;
};

} // namespace Vellgate::Online
