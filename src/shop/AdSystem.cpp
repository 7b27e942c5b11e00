/*
 * Drives one rewarded ad at a time through load, play and result, leaving the network calls to a
 * subclass. Settings downloads, consent changes and the test switch all refresh
 * _desiredPlacementId and call RequestAd, which makes it current and loads it. A play moves
 * through _videoPlayStatus: StartVideo sets it, the network's reports change it, and the
 * WaitForPlayStatus routine sees the end on a later frame and calls back. Init has to come first,
 * since its routine makes the first request.
 */
#include "shop/AdSystem.h"

#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "engine/loop/Time.h"
#include "engine/routines/Routine.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "shop/AdBackgroundPopup.h"
#include "shop/AdsDisabledPopup.h"
#include "shop/NoVideosPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"

namespace Vellgate::Shop {

using Core::App::RoutineUtil;

AdSystem::AdSystem(std::shared_ptr<Analytics::IAdAnalytics> adAnalytics,
                   std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings,
                   std::shared_ptr<UI::Core::IUISystem> ui, std::string_view className,
                   RequestBackoff::Clock realtimeSinceStartup)
    : _log(Core::Logging::Log::Create("AdSystem", std::string(className))), _ui(std::move(ui)),
      _adAnalytics(std::move(adAnalytics)), _onlineSettings(std::move(onlineSettings)),
      _realtime(realtimeSinceStartup ? std::move(realtimeSinceStartup) : RequestBackoff::Clock([] {
          // Used when no clock is given. The back-off gets the same clock, so _realtime must stay
          // declared before _requestBackoff.
          return Engine::Time::realtimeSinceStartupAsDouble();
      })),
      _requestBackoff(_realtime) {}

AdSystem::~AdSystem() {
    // The routines use this object's members, so none may outlive it.
    RoutineUtil::StopRoutine(_initializationRoutine);
    RoutineUtil::StopRoutine(_availabilityRoutine);
    RoutineUtil::StopRoutine(_playStatusRoutine);
}

void AdSystem::Init(const std::string& userId, bool targetedAdsAllowed, bool isUserAdult, int userAge) {
    if (_initCalled) {
        _log->Error("Init was called again in this run; the ad system has been started already.");
        return;
    }
    // Set before the child check, so a call that stops there still counts as the one Init.
    _initCalled = true;
    if (!isUserAdult && !supportsChildren()) return;
    if (consentCallOrder() == ConsentCallOrder::BeforeInit) SetConsent(targetedAdsAllowed, isUserAdult, userAge);
    InitializingAdSystem(userId);
    if (consentCallOrder() == ConsentCallOrder::AfterInit) SetConsent(targetedAdsAllowed, isUserAdult, userAge);
    _initializationRoutine = RoutineUtil::StartRoutine(WaitForInitialization());
}

void AdSystem::UpdateConsent(bool targetedAdsAllowed, bool isUserAdult, int userAge) {
    if (!_initCalled || (!isUserAdult && !supportsChildren())) return;
    SetConsent(targetedAdsAllowed, isUserAdult, userAge);
    RefreshPlacementId();
    RequestAd();
}

Engine::Routine AdSystem::WaitForInitialization() {
    while (!initialized())
        co_yield nullptr;
    RefreshBackoffSettings();
    RefreshPlacementId();
    RequestAd();
    // Subscribed only after the first request. A download that came earlier is not lost, because
    // the refresh above has just read the settings.
    _settingsDownloaded = _onlineSettings->downloaded().Subscribe([this] { OnSettingsDownloaded(); });
}

void AdSystem::OnSettingsDownloaded() {
    RefreshBackoffSettings();
    RefreshPlacementId();
    RequestAd();
}

void AdSystem::RefreshBackoffSettings() {
    _requestBackoff.setMaxBackoffTime(_onlineSettings->data().adSystemMaxRequestBackoffTime);
}

void AdSystem::RefreshPlacementId() {
    // May come back empty; RequestAd then does nothing and the current id stays.
    _desiredPlacementId = _useTestPlacementIds ? GetTestPlacementId() : GetPlacementId();
}

void AdSystem::setUseTestPlacementIds(bool value) {
    if (value == _useTestPlacementIds) return;
    _useTestPlacementIds = value;
    RefreshPlacementId();
    RequestAd();
}

void AdSystem::RequestAd() {
    if (!initialized() || _desiredPlacementId.empty() || _desiredPlacementId == _currentPlacementId) return;
    // Made current before the load, so repeated settings downloads with the same id do not load
    // again. A load held back by the back-off is tried again by the availability poll.
    _currentPlacementId = _desiredPlacementId;
    TryLoadVideoAd();
}

void AdSystem::TryLoadVideoAd() {
    if (_currentPlacementId.empty() || _requestBackoff.remainingBackoffTime() > 0.0f) return;
    // Counted before the load, so failed loads add up until OnVideoAdAvailable sets the count back
    // to 0.
    _requestBackoff.setAttempts(_requestBackoff.attempts() + 1);
    LoadVideoAd(_currentPlacementId);
}

bool AdSystem::IsVideoAvailable() const {
    return !_currentPlacementId.empty() && initialized() && IsVideoLoaded(_currentPlacementId);
}

bool AdSystem::IsPlayRunning() const {
    return _videoPlayStatus == VideoPlayStatus::Started || _videoPlayStatus == VideoPlayStatus::Playing;
}

bool AdSystem::IsVideoPlaying() const { return IsPlayRunning(); }

void AdSystem::IsVideoAvailableAsync(std::function<void(bool)> onResponse) {
    // Only one poll runs at a time. A newer call ends the older one, whose callback is then never
    // called.
    RoutineUtil::StopRoutine(_availabilityRoutine);
    _availabilityRoutine = RoutineUtil::StartRoutine(WaitForAvailableVideo(std::move(onResponse)));
}

// Checks at once, then after each half-second wait, asking for a load before every wait. Without
// an ad, waited reaches 5.0 after ten rounds and the last check gives the answer. Frames can
// overrun each wait, so the real time may be a little longer.
Engine::Routine AdSystem::WaitForAvailableVideo(std::function<void(bool)> onResponse) {
    float waited = 0.0f;
    for (;;) {
        if (IsVideoAvailable()) {
            if (onResponse) onResponse(true);
            co_return;
        }
        TryLoadVideoAd();
        waited += LoadVideoCheckInterval;
        const double until = Now() + LoadVideoCheckInterval;
        while (Now() < until)
            co_yield nullptr;
        if (waited >= LoadVideoTime) {
            const bool available = IsVideoAvailable();
            if (onResponse) onResponse(available);
            co_return;
        }
    }
}

void AdSystem::CancelAd() { RoutineUtil::StopRoutine(_availabilityRoutine); }

void AdSystem::TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) {
    if (IsPlayRunning()) return;
    const bool willShowAd = IsVideoAvailable();
    // Logged before the choice below, so attempts that find no ad are counted too.
    _adAnalytics->LogShowAttempt(source, willShowAd, false);
    if (willShowAd) {
        StartVideo(source, std::move(onFinished));
    } else if (initialized()) {
        _ui->popups().Get<NoVideosPopup>("noVideosPopup").Show({std::string(source), std::move(onFinished)});
    } else {
        _ui->popups().Get<AdsDisabledPopup>("adsDisabledPopup").Show({GetStringIDOfAdsDisabledDescription()});
    }
}

void AdSystem::StartVideo(std::string_view source, std::function<void(bool)> onFinished) {
    if (IsPlayRunning()) return;
    _ui->popups().Get<AdBackgroundPopup>("adBackgroundPopup").Show();
    // Status and playing id are set before ShowVideoAd, because a report made during that call
    // would otherwise fail IsReportForRunningPlay and be dropped.
    _videoPlayStatus = VideoPlayStatus::Started;
    _videoClickStatus = VideoClickStatus::NoClickInfo;
    _playingPlacementId = _currentPlacementId;
    ShowVideoAd(std::string(source));
    // A play that ended earlier is past its wait (this may be its
    // callback), so its routine is never stopped from here.
    _playStatusRoutine = RoutineUtil::StartRoutine(WaitForPlayStatus(std::string(source), std::move(onFinished)));
}

// Takes source by value because the routine outlives the caller's string view.
Engine::Routine AdSystem::WaitForPlayStatus(std::string source, std::function<void(bool)> onFinished) {
    while (IsPlayRunning())
        co_yield nullptr;
    auto& background = _ui->popups().Get<AdBackgroundPopup>("adBackgroundPopup");
    // Closes the background only while it is the current popup, so another popup on top of it is
    // not closed by mistake.
    if (_ui->currentPopup() == &background) _ui->CloseCurrentPopup();
    // Kept in a local because the member is reset before the callback needs the result.
    const VideoPlayStatus status = _videoPlayStatus;
    _adAnalytics->LogShowResult(source, status, _videoClickStatus);
    // Reset before the callback: a play it starts keeps its own state.
    _videoPlayStatus = VideoPlayStatus::NotStarted;
    _playingPlacementId.clear();
    if (onFinished) onFinished(status == VideoPlayStatus::Succeeded);
}

void AdSystem::EndAbandonedPlay() {
    if (!IsPlayRunning()) return;
    _log->Error("The ad network never reported the end of the play; it ends as failed.");
    // Ends the play like a reported failure: WaitForPlayStatus sees the change and calls back with
    // false.
    _videoPlayStatus = VideoPlayStatus::Failed;
    _videoPlayFailed.Publish(_playingPlacementId);
}

bool AdSystem::IsReportForRunningPlay(const std::string& placement) const {
    // Compares with the id the play started from, not the current one, which a settings download
    // may change in the middle of a play. The first end leaves Started and Playing, so a second
    // end report does not match.
    return IsPlayRunning() && placement == _playingPlacementId;
}

void AdSystem::OnVideoAdShown(const std::string& placement) {
    if (!IsReportForRunningPlay(placement)) return;
    _videoPlayStatus = VideoPlayStatus::Playing;
    _videoShown.Publish(placement);
}

void AdSystem::OnVideoAdShowFailure(const std::string& placement) {
    if (!IsReportForRunningPlay(placement)) return;
    _videoPlayStatus = VideoPlayStatus::Failed;
    _videoPlayFailed.Publish(placement);
}

void AdSystem::OnVideoAdAvailable(const std::string& placement) {
    // A late answer for a replaced id must not reset the back-off of the current one.
    if (placement != _currentPlacementId) return;
    _requestBackoff.setAttempts(0);
    _videoAvailable.Publish(placement);
}

void AdSystem::OnVideoAdClosed(const std::string& placement, bool userRewarded) {
    if (!IsReportForRunningPlay(placement)) return;
    // Set before publishing, so listeners already see the play as ended.
    _videoPlayStatus = userRewarded ? VideoPlayStatus::Succeeded : VideoPlayStatus::Dismissed;
    if (userRewarded) _videoPlayCompleted.Publish(placement);
    else _videoPlayDismissed.Publish(placement);
}

} // namespace Vellgate::Shop
