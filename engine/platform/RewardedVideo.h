#pragma once
// The ad network's rewarded-video SDK stand-in. Start completes with a
// status per mediated adapter; the request configuration (under-age and
// child-directed tags, maximum content rating, test devices) applies to
// every later load. Each Ad serves one placement id: Load ends in loaded or
// failed-to-load (with the network's message), Show in the events of one
// play, and IsLoaded is true from a fill until the ad is shown.
//
// Every call is journaled ("RewardedVideo.Start", ".SetRequestConfiguration",
// ".Load", ".Show"). Events are raised on the executor given, never inside
// the call, so with a worker pool they arrive on a worker thread, and a
// load's or a show's events arrive in one job, in order.
//
// Answers come from the script:
// - "RewardedVideo.Load": a value is a fill; a failure is a failed load with
//   its message. Nothing queued answers the fill default (no ad address:
//   a failed load "No fill").
// - "RewardedVideo.Show": the outcome by name (Outcome below); nothing
//   queued is EarnedThenClosed, a failure is a failed show with its message.
// - "RewardedVideo.Paid": "micros currency precision" ("1500 USD 3") makes
//   the next opened ad report its value after opening.
// A play whose outcome is Late raises only its opening; the rest arrives
// when ReleaseLateEvents is called. The journal, script and executor must
// outlive the jobs posted.
//
// With a transport (SetTransport; the game's "--ads" address, a test
// backend's ad responder) a load or a show the script does not answer asks
// it, as StoreWire records: "load" {placementId, each extra as its key}
// answered by "fill" or "error" {message}, and "show" {placementId}
// answered by "outcome" {name} and, for a paid play, "paid" {micros,
// currency, precision}. No answer (the responder down) is a failed load
// NoFill, or a failed show "Network error". Load and Show are then called
// on the thread that polls the transport (the main thread); the events
// still arrive on the executor.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IExecutor;
class IStoreTransport;
class PlatformJournal;
class PlatformScript;
struct PlatformAnswer;

class RewardedVideo {
public:
    // The shows a script can ask for.
    enum class Outcome {
        EarnedThenClosed,
        ClosedWithoutReward,
        FailedToShow,
        RewardAfterClose,
        ClosedTwice,
        Late,
        NoEnd
    };

    struct RequestConfiguration {
        bool tagForUnderAgeOfConsent = false;
        bool tagForChildDirectedTreatment = false;
        // "G", "PG", "T", "MA", or empty for unspecified.
        std::string maxAdContentRating;
        std::vector<std::string> testDeviceIds;
        bool operator==(const RequestConfiguration&) const = default;
    };

    struct AdValue {
        std::int64_t valueMicros = 0;
        std::string currencyCode;
        // 0 unknown, 1 estimated, 2 publisher provided, 3 precise.
        int precisionType = 0;
    };

    struct AdEvents {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;
        std::function<void(const std::string& message)> failedToShow;
        std::function<void()> earnedReward;
        std::function<void()> closed;
        std::function<void(const AdValue& value)> paid;
    };

    class Ad;

    static constexpr const char* NoFill = "No fill";
    static constexpr const char* AdapterClassName = "Vellgate.RewardedVideo.LocalAdapter";

    RewardedVideo(PlatformJournal& journal, PlatformScript& script, IExecutor& executor);

    void Start(std::function<void(const std::map<std::string, std::string>& adapterStatus)> onCompleted);
    void SetRequestConfiguration(RequestConfiguration configuration);
    RequestConfiguration requestConfiguration() const;
    std::shared_ptr<Ad> CreateAd(std::string placementId);

    PlatformJournal& journal() const;
    PlatformScript& script() const;

    // Whether an unscripted load fills (false: it fails with NoFill), when
    // no transport is set.
    void setFillByDefault(bool fill);
    // Asked for what the script does not answer; null for none. It must
    // outlive the ads made.
    void SetTransport(IStoreTransport* transport);
    void ReleaseLateEvents();

    static std::string_view OutcomeName(Outcome outcome);

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;
};

class RewardedVideo::Ad {
public:
    // Replaces the listeners; StopListening drops them, so a disposed
    // wrapper hears nothing more, also from jobs already queued.
    void Listen(AdEvents events);
    void StopListening();
    // Extras are named request parameters ("npa" = "1").
    void Load(const std::map<std::string, std::string>& extras = {});
    bool IsLoaded() const;
    void Show();
    const std::string& placementId() const { return _placementId; }
    std::string mediationAdapterClassName() const { return AdapterClassName; }

private:
    friend class RewardedVideo;
    struct State;
    Ad(std::shared_ptr<RewardedVideo::Shared> shared, std::string placementId);
    using EventJob = std::function<void(const AdEvents&)>;
    static void RaiseEach(const State& state, const std::vector<EventJob>& events);
    void Raise(const std::vector<EventJob>& events) const;
    void Loaded(const PlatformAnswer& answer) const;
    void Play(bool wasLoaded, const PlatformAnswer& answer, const std::optional<AdValue>& paid) const;

    std::shared_ptr<RewardedVideo::Shared> _shared;
    std::string _placementId;
    std::shared_ptr<State> _state;
};

} // namespace Engine
