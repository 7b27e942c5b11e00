/*
 * Drives one rewarded ad and carries the SDK's events back to the ad system. The constructor fills
 * the shared part, creates the ad and hooks its events; LoadAd and Show then act on the ad and the
 * events report the outcome. State changes happen on the thread an event arrives on, while what
 * the listener and analytics hear of it goes through OnMain. Dispose, also run by the destructor,
 * cuts both paths.
 */
#include "shop/RewardedAdWrapper.h"

#include "analytics/IAdAnalytics.h"
#include "core/logging/Log.h"
#include "core/timing/IDispatcher.h"
#include "engine/platform/RewardedVideo.h"
#include "shop/IRewardedAdListener.h"

#include <mutex>

namespace Vellgate::Shop {

// What the SDK's threads and the main-thread jobs share. The listener,
// analytics and dispatcher outlive the wrapper (they are the ad system's);
// disposed drops the jobs of a replaced wrapper.
struct RewardedAdWrapper::Shared {
    IRewardedAdListener* listener;
    Analytics::IAdAnalytics* analytics;
    Core::Timing::IDispatcher* dispatcher;
    std::shared_ptr<Core::Logging::Log> log;
    std::string placementId;
    std::shared_ptr<Engine::RewardedVideo::Ad> ad;
    std::atomic<State> state{State::Idle};
    std::atomic<bool> userEarnedReward{false};
    std::atomic<bool> disposed{false};
    // Guards shownAdLocation alone: Show writes it while a paid event may read it on another
    // thread. The flags and the state are atomic and need no lock.
    mutable std::mutex mutex;
    std::string shownAdLocation;

    // The disposed flag is read when the job runs, not when it is queued, so a Dispose in between
    // still silences it.
    static void OnMain(const std::shared_ptr<Shared>& s, std::function<void()> job) {
        s->dispatcher->Invoke([s, job = std::move(job)] {
            if (!s->disposed.load()) job();
        });
    }
    // Returns a copy, so the caller holds no reference into the string once the lock is released.
    std::string adLocation() const {
        std::lock_guard lock(mutex);
        return shownAdLocation;
    }
};

RewardedAdWrapper::RewardedAdWrapper(IRewardedAdListener& listener, std::string placementId, bool targetedAdsAllowed,
                                     Analytics::IAdAnalytics& analytics,
                                     Core::Timing::IDispatcher& mainThreadDispatcher, Engine::RewardedVideo& sdk)
    : _placementId(std::move(placementId)), _shared(std::make_shared<Shared>()) {
    _shared->listener = &listener;
    _shared->analytics = &analytics;
    _shared->dispatcher = &mainThreadDispatcher;
    _shared->log = Core::Logging::Log::Create("RewardedAdWrapper");
    _shared->placementId = _placementId;
    _shared->ad = sdk.CreateAd(_placementId);
    analytics.SubscribeAdImpressionForGameMetrics(_placementId, _placementId);
    // When targeted ads are allowed the request map stays empty.
    if (!targetedAdsAllowed) _request.emplace("npa", "1");

    // The events hold the shared part weakly: a job queued by an event
    // keeps it alive until it has run.
    std::weak_ptr<Shared> weak = _shared;
    // The shared part owns the ad that receives these handlers, so strong pointers in them could
    // form a cycle that keeps both alive.
    Engine::RewardedVideo::AdEvents events;
    events.failedToShow = [weak](const std::string& message) {
        auto s = weak.lock();
        if (!s) return;
        s->state = State::Failed;
        Shared::OnMain(s, [s, message] {
            s->log->Error("OnAdFailedToShow: " + message);
            s->listener->OnVideoAdShowFailure(s->placementId);
        });
    };
    // The state is Failed as soon as the event arrives, so state() may show it before the listener
    // or analytics hear of it.
    events.failedToLoad = [weak](const std::string& message) {
        auto s = weak.lock();
        if (!s) return;
        s->state = State::Failed;
        Shared::OnMain(s, [s, message] {
            s->log->Error("OnAdFailedToLoad: " + message);
            s->analytics->LogCacheAttemptFailed(s->placementId, message);
        });
    };
    events.loaded = [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->state = State::Ready;
        Shared::OnMain(s, [s] {
            s->analytics->LogCacheAttemptSucceeded(s->placementId);
            s->listener->OnVideoAdAvailable(s->placementId);
        });
    };
    events.opening = [weak] {
        if (auto s = weak.lock()) Shared::OnMain(s, [s] { s->listener->OnVideoAdShown(s->placementId); });
    };
    // Queues no job: the flag waits here until the close event reads it.
    events.earnedReward = [weak] {
        if (auto s = weak.lock()) s->userEarnedReward = true;
    };
    events.closed = [weak] {
        auto s = weak.lock();
        if (!s) return;
        // Read now rather than in the job, because a Show made before the job runs would reset the
        // flag and lose the reward. The state is left as it was.
        const bool earned = s->userEarnedReward.load();
        Shared::OnMain(s, [s, earned] { s->listener->OnVideoAdClosed(s->placementId, earned); });
    };
    events.paid = [weak](const Engine::RewardedVideo::AdValue& value) {
        auto s = weak.lock();
        if (!s) return;
        // Adapter and location are taken as the event arrives; a later Show could change the
        // location before the jobs run.
        const std::string adapter = s->ad->mediationAdapterClassName();
        const std::string location = s->adLocation();
        const Analytics::AdValueReport report{value.valueMicros, value.currencyCode, value.precisionType};
        Shared::OnMain(s, [s, report, adapter, location] {
            s->listener->OnVideoAdPaid(location, report.precisionType, report.valueMicros, report.currencyCode,
                                       adapter);
        });
        // A job of its own, queued after the payment one: if the listener disposes the wrapper in
        // the first, this one is dropped.
        Shared::OnMain(s,
                       [s, report, adapter, location] { s->listener->LogPaidAdImpression(report, adapter, location); });
    };
    // Comes last, when the shared part is complete, since events may arrive from here on.
    _shared->ad->Listen(std::move(events));
}

RewardedAdWrapper::~RewardedAdWrapper() { Dispose(); }

RewardedAdWrapper::State RewardedAdWrapper::state() const { return _shared->state.load(); }

// Loading is set before the SDK is called, so a result it reports at once is not overwritten.
void RewardedAdWrapper::LoadAd() {
    _shared->state = State::Loading;
    _shared->ad->Load(_request);
}

// Asks the SDK's ad itself, so the answer does not depend on the state kept here.
bool RewardedAdWrapper::IsLoaded() const { return _shared->ad->IsLoaded(); }

void RewardedAdWrapper::Show(const std::string& adLocation) {
    // Clears the reward of an earlier showing, which would otherwise count at the next close.
    _shared->userEarnedReward = false;
    {
        std::lock_guard lock(_shared->mutex);
        _shared->shownAdLocation = adLocation;
    }
    // Used before the SDK hears of it: a failure it reports at once on
    // another thread must not be overwritten.
    _shared->state = State::Used;
    _shared->ad->Show();
}

void RewardedAdWrapper::Dispose() {
    // Set before listening stops, so jobs from events that still slip in meanwhile are dropped
    // too.
    _shared->disposed = true;
    _shared->ad->StopListening();
}

} // namespace Vellgate::Shop
