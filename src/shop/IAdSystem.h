#pragma once
// Rewarded videos. A feature asks for a play by its placement text (the
// source); onFinished(true) means the player watched to the reward,
// false a play that failed, was dismissed, or a no-videos popup closed.
// onFinished is called at most once, on the main thread, and not at all
// while another play runs or when ads are disabled (the ads-disabled popup
// shows instead).
//
// Init (the analytics start-up, after the age gate) starts it with the
// analytics user id and the consent answers. IsVideoAvailableAsync polls
// for a loaded video for at most 5 s of real time and answers once (the
// callback may be empty); CancelAd stops that poll.
//
// Events, each with the placement id: videoAvailable (an ad loaded),
// videoShown, videoHidden, videoPlayCompleted, videoPlayDismissed,
// videoPlayFailed, videoClicked.

#include "analytics/IAdSystemStart.h"
#include "engine/base/Event.h"

#include <functional>
#include <string>
#include <string_view>

namespace Vellgate::Shop {

class IAdSystem : public Analytics::IAdSystemStart {
public:
    virtual ~IAdSystem() = default;
    virtual bool IsVideoAvailable() const = 0;
    virtual bool IsVideoPlaying() const = 0;
    virtual void IsVideoAvailableAsync(std::function<void(bool)> onResponse) = 0;
    virtual void TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) = 0;
    virtual void StartVideo(std::string_view source, std::function<void(bool)> onFinished) = 0;
    virtual Engine::EventView<const std::string&> videoAvailable() = 0;
    virtual Engine::EventView<const std::string&> videoShown() = 0;
    virtual Engine::EventView<const std::string&> videoHidden() = 0;
    virtual Engine::EventView<const std::string&> videoPlayCompleted() = 0;
    virtual Engine::EventView<const std::string&> videoPlayDismissed() = 0;
    virtual Engine::EventView<const std::string&> videoPlayFailed() = 0;
    virtual Engine::EventView<const std::string&> videoClicked() = 0;
    virtual void CancelAd() = 0;
    // A consent changed after Init (the consent popup): applied before the
    // next load. Before Init, and for ad systems without consent, nothing.
    virtual void UpdateConsent(bool targetedAdsAllowed, bool isUserAdult, int userAge) {
        (void)targetedAdsAllowed;
        (void)isUserAdult;
        (void)userAge;
    }
};

} // namespace Vellgate::Shop
