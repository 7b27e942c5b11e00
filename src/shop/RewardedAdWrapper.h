#pragma once
// One ad network rewarded ad for one placement id. The SDK's events may
// arrive on any thread: there the wrapper only moves its state (and, for
// the reward, its earned flag); everything that reaches the ad system or
// analytics runs on the main thread through the dispatcher, in arrival
// order. The close takes the earned flag as it stands when the close
// arrives, so only a reward reported before the close counts. Failed loads
// and shows are logged ("OnAdFailedToLoad: " / "OnAdFailedToShow: " and the
// message) from the main-thread job.
//
// States: Idle → Loading (LoadAd) → Ready or Failed → Used (Show) →
// Failed when the show fails. Dispose stops listening; jobs of it still
// queued then do nothing. The request carries "npa" = "1" when targeted
// ads are not allowed.

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace Engine {
class RewardedVideo;
}

namespace Vellgate::Analytics {
class IAdAnalytics;
}

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Core::Timing {
class IDispatcher;
}

namespace Vellgate::Shop {

class IRewardedAdListener;

class RewardedAdWrapper {
public:
    enum class State { Idle = 0, Loading = 1, Ready = 2, Used = 3, Failed = 4 };

    RewardedAdWrapper(IRewardedAdListener& listener, std::string placementId, bool targetedAdsAllowed,
                      Analytics::IAdAnalytics& analytics, Core::Timing::IDispatcher& mainThreadDispatcher,
                      Engine::RewardedVideo& sdk);
    ~RewardedAdWrapper();
    RewardedAdWrapper(const RewardedAdWrapper&) = delete;
    RewardedAdWrapper& operator=(const RewardedAdWrapper&) = delete;

    const std::string& placementId() const { return _placementId; }
    State state() const;
    const std::map<std::string, std::string>& request() const { return _request; }

    void LoadAd();
    bool IsLoaded() const;
    void Show(const std::string& adLocation);
    void Dispose();

private:
    struct Shared;
    std::string _placementId;
    std::map<std::string, std::string> _request;
    std::shared_ptr<Shared> _shared;
};

} // namespace Vellgate::Shop
