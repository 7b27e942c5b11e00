#pragma once
// Everything of the ad system that no ad network decides: the placement id
// to load, the load back-off, the availability poll, the play state
// machine and the popups around a play. A subclass talks to one network
// and reports to it through the OnVideoAd... notifications, on the main
// thread.
//
// Init (once per application run): a non-adult with a network that serves
// no children stops here (ads stay disabled); else the consent goes to the
// network before or after its start (consentCallOrder); once initialized()
// turns true (checked once a frame), the back-off maximum and the
// placement id are refreshed and an ad is requested, and so again at every
// settings download. A request with the id already current loads nothing.
//
// A play (TryPlayVideo): none while one runs (no callback); no video: the
// no-videos popup, which keeps trying and calls back; not initialised: the
// ads-disabled popup and no callback. Else the background popup opens,
// the status goes Started, the network shows the ad (Playing once opened),
// and the first end it reports (Succeeded with the reward, Dismissed
// without, Failed) is taken: the background popup closes, the result is
// reported, the status returns to NotStarted, then onFinished runs once, so
// a play started from it runs with its own state. Reports while no play
// runs, after its end, or for another placement id are ignored. A play
// whose network never reports its end ends as Failed when the player
// closes the timed-out background popup (EndAbandonedPlay).
//
// The poll and the play wait in routines of their own on the global
// runner; CancelAd stops only the poll. Real time is the clock given.

#include "analytics/IAdAnalytics.h"
#include "engine/routines/RoutineHandle.h"
#include "shop/IAdSystem.h"
#include "shop/RequestBackoff.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Routine;
}

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Online {
template <class T>
class IOnlineSettings;
struct SettingsData;
} // namespace Vellgate::Online

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Shop {

using Analytics::VideoClickStatus;
using Analytics::VideoPlayStatus;

enum class ConsentCallOrder { BeforeInit = 0, AfterInit = 1 };

class AdSystem : public IAdSystem {
public:
    static constexpr float LoadVideoCheckInterval = 0.5f;
    static constexpr float LoadVideoTime = 5.0f;

    ~AdSystem() override;

    bool IsVideoAvailable() const override;
    bool IsVideoPlaying() const override;
    void IsVideoAvailableAsync(std::function<void(bool)> onResponse) override;
    void TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) override;
    void StartVideo(std::string_view source, std::function<void(bool)> onFinished) override;
    Engine::EventView<const std::string&> videoAvailable() override { return _videoAvailable.view(); }
    Engine::EventView<const std::string&> videoShown() override { return _videoShown.view(); }
    Engine::EventView<const std::string&> videoHidden() override { return _videoHidden.view(); }
    Engine::EventView<const std::string&> videoPlayCompleted() override { return _videoPlayCompleted.view(); }
    Engine::EventView<const std::string&> videoPlayDismissed() override { return _videoPlayDismissed.view(); }
    Engine::EventView<const std::string&> videoPlayFailed() override { return _videoPlayFailed.view(); }
    Engine::EventView<const std::string&> videoClicked() override { return _videoClicked.view(); }
    void Init(const std::string& userId, bool targetedAdsAllowed, bool isUserAdult, int userAge) override;
    void CancelAd() override;
    // Once started: the consent, tags and placement id again, and a load
    // when the placement id changed.
    void UpdateConsent(bool targetedAdsAllowed, bool isUserAdult, int userAge) override;

    // The background popup closed by the player after its time-out: a play
    // still running ends as Failed; later reports of it are ignored.
    void EndAbandonedPlay();

    bool initialized() const { return _initialized.load(); }
    VideoPlayStatus videoPlayStatus() const { return _videoPlayStatus; }
    const std::string& currentPlacementId() const { return _currentPlacementId; }
    const RequestBackoff& requestBackoff() const { return _requestBackoff; }
    bool useTestPlacementIds() const { return _useTestPlacementIds; }
    void setUseTestPlacementIds(bool value);

protected:
    AdSystem(std::shared_ptr<Analytics::IAdAnalytics> adAnalytics,
             std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> onlineSettings,
             std::shared_ptr<UI::Core::IUISystem> ui, std::string_view className,
             RequestBackoff::Clock realtimeSinceStartup = nullptr);

    virtual ConsentCallOrder consentCallOrder() const = 0;
    virtual bool supportsChildren() const = 0;
    virtual void InitializingAdSystem(const std::string& userId) { (void)userId; }
    virtual void SetConsent(bool targetedAdsAllowed, bool isUserAdult, int userAge) = 0;
    virtual std::string GetPlacementId() = 0;
    virtual std::string GetTestPlacementId() { return {}; }
    virtual void LoadVideoAd(const std::string& placementId) = 0;
    virtual bool IsVideoLoaded(const std::string& placementId) const = 0;
    virtual std::string GetStringIDOfAdsDisabledDescription() const { return "AdsDisabledDescription"; }
    virtual void ShowVideoAd(const std::string& adLocation) = 0;
    virtual void OnVideoAdShown(const std::string& placement);
    virtual void OnVideoAdShowFailure(const std::string& placement);
    virtual void OnVideoAdAvailable(const std::string& placement);
    virtual void OnVideoAdClosed(const std::string& placement, bool userRewarded);
    void OnVideoAdClicked(const std::string& placement) { _videoClicked.Publish(placement); }
    void OnVideoAdHidden(const std::string& placement) { _videoHidden.Publish(placement); }

    // Safe from any thread: the network's start callback sets it.
    void setInitialized(bool value) { _initialized.store(value); }
    Analytics::IAdAnalytics& adAnalytics() const { return *_adAnalytics; }
    Online::IOnlineSettings<Online::SettingsData>& onlineSettings() const { return *_onlineSettings; }
    const Core::Logging::Log& log() const { return *_log; }

private:
    Engine::Routine WaitForInitialization();
    Engine::Routine WaitForAvailableVideo(std::function<void(bool)> onResponse);
    Engine::Routine WaitForPlayStatus(std::string source, std::function<void(bool)> onFinished);
    void OnSettingsDownloaded();
    void RefreshBackoffSettings();
    void RefreshPlacementId();
    void RequestAd();
    void TryLoadVideoAd();
    bool IsPlayRunning() const;
    // Whether a report for placement belongs to the running play.
    bool IsReportForRunningPlay(const std::string& placement) const;
    double Now() const { return _realtime(); }

    std::shared_ptr<Core::Logging::Log> _log;
    Engine::Event<const std::string&> _videoAvailable;
    Engine::Event<const std::string&> _videoShown;
    Engine::Event<const std::string&> _videoHidden;
    Engine::Event<const std::string&> _videoPlayCompleted;
    Engine::Event<const std::string&> _videoPlayDismissed;
    Engine::Event<const std::string&> _videoPlayFailed;
    Engine::Event<const std::string&> _videoClicked;
    std::shared_ptr<UI::Core::IUISystem> _ui;
    std::shared_ptr<Analytics::IAdAnalytics> _adAnalytics;
    std::shared_ptr<Online::IOnlineSettings<Online::SettingsData>> _onlineSettings;
    VideoPlayStatus _videoPlayStatus = VideoPlayStatus::NotStarted;
    VideoClickStatus _videoClickStatus = VideoClickStatus::NoClickInfo;
    std::string _currentPlacementId;
    std::string _desiredPlacementId;
    // The placement id the running play was shown from.
    std::string _playingPlacementId;
    std::atomic<bool> _initialized{false};
    Engine::RoutineHandle _initializationRoutine;
    Engine::RoutineHandle _availabilityRoutine;
    Engine::RoutineHandle _playStatusRoutine;
    RequestBackoff::Clock _realtime;
    RequestBackoff _requestBackoff;
    bool _useTestPlacementIds = false;
    bool _initCalled = false;
    Engine::Subscription _settingsDownloaded;
};

} // namespace Vellgate::Shop
