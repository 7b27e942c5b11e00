/*
 * Works out the gate's state afresh from the saved user data, the online settings and the device
 * locale, so no cached verdict can go stale. The screens and the flow meet only through that data:
 * the setters write it, and the flow routine polls it once per frame. The consent payload and the
 * tracking flag are the state passed through the manager itself. The manager must be owned by a
 * shared_ptr before the flow starts, since the routine holds on to it.
 */
#include "online/services/AgeGateManager.h"

#include "analytics/IAgeGateAnalytics.h"
#include "analytics/IAnalyticsInitializer.h"
#include "core/app/IDeviceLocaleProvider.h"
#include "core/app/RoutineUtil.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "online/AgeRestrictions.h"
#include "online/IAppTrackingTransparency.h"
#include "persistence/save/ChangeableUserData.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/View.h"

#include <cctype>

namespace Vellgate::Online {

AgeGateManager::AgeGateManager(std::shared_ptr<Persistence::Save::ChangeableUserData> saveData,
                               AgeGateSettings onlineSettings, const AgeRestrictions* restrictionData,
                               std::shared_ptr<UI::Core::IUISystem> uiSystem,
                               std::shared_ptr<Core::App::IDeviceLocaleProvider> deviceUtility,
                               std::shared_ptr<Analytics::IAgeGateAnalytics> analytics,
                               std::shared_ptr<Analytics::IAnalyticsInitializer> analyticsInitializer,
                               std::shared_ptr<IAppTrackingTransparency> tracking, Screens screens)
    : _saveData(std::move(saveData)), _onlineSettings(onlineSettings), _restrictionData(restrictionData),
      _uiSystem(std::move(uiSystem)), _deviceUtility(std::move(deviceUtility)), _analytics(std::move(analytics)),
      _analyticsInitializer(std::move(analyticsInitializer)), _tracking(std::move(tracking)),
      _screens(std::move(screens)) {
    // These checks come before the consent reset below, which already uses the save data and may
    // ask for the locale. The restriction data is not checked, because a null there selects the
    // default limit.
    if (!_saveData) throw Engine::ArgumentNullError("saveData");
    if (!_uiSystem) throw Engine::ArgumentNullError("uiSystem");
    if (!_deviceUtility) throw Engine::ArgumentNullError("deviceUtility");
    if (!_analytics) throw Engine::ArgumentNullError("analytics");
    if (!_analyticsInitializer) throw Engine::ArgumentNullError("analyticsInitializer");
    if (!_tracking) throw Engine::ArgumentNullError("tracking");
    // A limit raised since the consent was given must not keep a minor's
    // consent alive.
    if (!isUserAdult() && consentRegistered()) SetUserConsent(false, false);
}

// An online threshold wins over any country, even when it is 0, as the test is for presence.
// Otherwise the locale part after the first dash is lower-cased for the lookup: "en-US" gives
// "us". Without a dash the country stays empty.
int AgeGateManager::restrictionAge() const {
    if (_onlineSettings.ageGateRestrictionThreshold) return *_onlineSettings.ageGateRestrictionThreshold;
    const std::string locale = _deviceUtility->GetLocale();
    std::string country;
    if (const auto dash = locale.find('-'); dash != std::string::npos) {
        const auto end = locale.find('-', dash + 1);
        country = locale.substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1);
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        for (char& c : country)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return _restrictionData ? _restrictionData->GetRestriction(country) : AgeRestrictions::DefaultRestriction;
}

// The limit itself counts as adult: with a limit of 13, 13 passes and 12 does not. Without a saved
// age the answer is false.
bool AgeGateManager::isUserAdult() const {
    const std::optional<int> age = _saveData->userAge();
    return age && *age >= restrictionAge();
}

bool AgeGateManager::targetedAdsAllowed() const { return _saveData->targetedAdsAllowed().value_or(false); }

bool AgeGateManager::gamePersonalizationAllowed() const {
    return _saveData->gamePersonalizationAllowed().value_or(false);
}

// Returns 0 when no age is saved, so 0 alone does not tell an absent age from a recorded one.
int AgeGateManager::userAge() const { return _saveData->userAge().value_or(0); }

// An age saved under another gate version does not count, although userAge and isUserAdult still
// read it.
bool AgeGateManager::ageRecorded() const {
    return _saveData->userAge() && _saveData->ageGateVersion() == _onlineSettings.ageGateRestrictionVersion;
}

// Tests that both answers exist, not that they are yes; (false, false) is a registered consent.
bool AgeGateManager::consentRegistered() const {
    return _saveData->targetedAdsAllowed().has_value() && _saveData->gamePersonalizationAllowed().has_value();
}

// With a limit of 13, a recorded age of 10 completes the gate at once, while 20 needs both consent
// answers too.
bool AgeGateManager::ageGateComplete() const { return ageRecorded() && (!isUserAdult() || consentRegistered()); }

bool AgeGateManager::platformHasPrompt() const { return _tracking->hasPrompt(); }

void AgeGateManager::SetUserAge(int age) {
    // Saved before the report, because isUserAdult judges the stored age.
    _saveData->setUserAge(age);
    _analytics->TrackUserAge(age, !isUserAdult(), _deviceUtility->GetLocale());
    // Under an unchanged version the earlier consent stays. The version is written last, after it
    // has served for this comparison, and makes ageRecorded true.
    if (_saveData->ageGateVersion() != _onlineSettings.ageGateRestrictionVersion) {
        _saveData->setTargetedAdsAllowed(std::nullopt);
        _saveData->setGamePersonalizationAllowed(std::nullopt);
        _saveData->setAgeGateVersion(_onlineSettings.ageGateRestrictionVersion);
    }
}

void AgeGateManager::SetUserConsent(bool targetedAds, bool gamePersonalization,
                                    std::optional<ConsentEventPayload> consentEventPayload) {
    _saveData->setTargetedAdsAllowed(targetedAds);
    _saveData->setGamePersonalizationAllowed(gamePersonalization);
    // A call without a payload also clears an older one, so the flow cannot report answers that
    // have been replaced.
    _userConsentPayload = consentEventPayload;
}

void AgeGateManager::DelayedLogging() {
    _analytics->TrackUserAgeDelayed(userAge(), !isUserAdult(), _deviceUtility->GetLocale());
}

std::string AgeGateManager::appTrackingTransparencyStatus() const { return _tracking->status(); }

bool AgeGateManager::appTrackingTransparencyAllowTargetedAds() const {
    const std::string status = appTrackingTransparencyStatus();
    // An undecided player counts as allowed here; any other status text refuses.
    return status == "AUTHORIZED" || status == "NOT_DETERMINED";
}

// Returns false when the gate needed no flow, with the post action already run, and true when a
// routine was started that will run it later. A platform prompt forces the routine even for a
// complete gate.
bool AgeGateManager::StartAgeGateFlow(std::function<void()> postAgeGateAction) {
    if (ageGateComplete() && !platformHasPrompt()) {
        _analyticsInitializer->LateInitialize(*this);
        if (postAgeGateAction) postAgeGateAction();
        return false;
    }
    _ageGateShown = true;
    Core::App::RoutineUtil::StartRoutine(FlowRoutine(shared_from_this(), std::move(postAgeGateAction)));
    return true;
}

// Does nothing when the screen is absent or the UI system lacks the internal interface; the flow's
// wait loops then still run until the data is saved.
void AgeGateManager::ShowScreen(const std::function<UI::Core::View*()>& screen) {
    UI::Core::View* view = screen ? screen() : nullptr;
    auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(_uiSystem.get());
    if (view && internal) internal->ShowScreen(view);
}

// Static with a shared_ptr parameter, so the coroutine frame keeps the manager alive across its
// yields.
Engine::Routine AgeGateManager::FlowRoutine(std::shared_ptr<AgeGateManager> self,
                                            std::function<void()> postAgeGateAction) {
    // Read before the steps below, which complete the gate themselves and would otherwise suppress
    // the consent report.
    const bool completeAtStart = self->ageGateComplete();
    if (!self->ageRecorded()) {
        self->ShowScreen(self->_screens.ageGateScreen);
        while (!self->ageRecorded())
            co_yield nullptr;
    }
    // Evaluated only after the age wait, so it judges the age just entered.
    if (self->isUserAdult() && !self->consentRegistered()) {
        self->ShowScreen(self->_screens.consentScreen);
        while (!self->consentRegistered())
            co_yield nullptr;
    }
    if (self->platformHasPrompt() || self->targetedAdsAllowed()) {
        self->ShowScreen(self->_screens.attScreen);
        co_yield TrackingRequest(self);
    }
    self->_analyticsInitializer->LateInitialize(*self);
    if (!completeAtStart) {
        if (self->_userConsentPayload) {
            const ConsentEventPayload payload = *self->_userConsentPayload;
            // Emptied after copying, so a later flow does not send the same payload again.
            self->_userConsentPayload.reset();
            self->_analytics->TrackUserConsent(payload.targetedAds, payload.gamePersonalization, payload.skipped,
                                               payload.selectAll);
        } else {
            // Reached, for example, by a player under the limit, who skips the consent screen and
            // so leaves no payload.
            self->_analytics->TrackUserCannotGiveConsent();
        }
    }
    if (postAgeGateAction) postAgeGateAction();
}

Engine::Routine AgeGateManager::TrackingRequest(std::shared_ptr<AgeGateManager> self) {
    // Cleared before the request, since the callback may run inside RequestAuthorization; clearing
    // it afterwards would lose that answer and wait for ever.
    self->_trackingCompleted = false;
    // The callback holds only a weak reference, so a late answer neither prolongs the manager's
    // life nor touches a destroyed one.
    std::weak_ptr<AgeGateManager> weak = self;
    self->_tracking->RequestAuthorization([weak] {
        auto gate = weak.lock();
        if (!gate) return;
        gate->_trackingCompleted = true;
        // Targeted ads alone can bring the flow here without a platform prompt; no popup is
        // reported then.
        if (gate->platformHasPrompt())
            gate->_analytics->TrackAppTransparencyTrackingPopup(gate->appTrackingTransparencyStatus());
    });
    // The wait ends on the next frame at the earliest, also when the
    // answer came at once.
    do
        co_yield nullptr;
    while (!self->_trackingCompleted);
    self->_trackingCompleted = false;
}

void AgeGateManager::Reflect(Engine::TypeBuilder<AgeGateManager>& t) {
    t.Name("AgeGateManager").Implements<IAgeGate>();
}

} // namespace Vellgate::Online
