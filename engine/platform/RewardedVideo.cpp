/*
 * Turns each load or show into a list of event closures that the executor runs against the ad's
 * current listeners. Load and Show take their answer from the script first, then from the
 * transport or a built-in default, and hand it to Loaded or Play, which choose the events.
 * Settings common to the ads live in Shared, while listeners and the loaded flag live in each ad's
 * State, under separate mutexes. A fill's event job sets the loaded flag and Show clears it.
 * Listeners are called with neither mutex held.
 */
#include "engine/platform/RewardedVideo.h"

#include "engine/platform/IExecutor.h"
#include "engine/platform/IStoreTransport.h"
#include "engine/platform/PlatformAnswer.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "engine/platform/StoreWire.h"

#include <array>
#include <sstream>

namespace Engine {

namespace {

// Indexed by the value of Outcome: OutcomeName casts the enum to an index and Play casts the index
// back, so this order must match the enum. For example, index 3 is RewardAfterClose in both.
constexpr std::array<std::string_view, 7> OutcomeNames{
    "EarnedThenClosed", "ClosedWithoutReward", "FailedToShow", "RewardAfterClose", "ClosedTwice", "Late", "NoEnd"};

std::string Flag(bool value) { return value ? "true" : "false"; }

// Gives "a,b" for {a, b} and an empty text for an empty list.
std::string Join(const std::vector<std::string>& values) {
    std::string joined;
    for (const auto& value : values) {
        if (!joined.empty()) joined += ',';
        joined += value;
    }
    return joined;
}

} // namespace

// Owned jointly by the service and the ads it creates, so an ad can still be used after the
// service object is gone. The journal, script and executor pointers are set once in the
// constructor and read without the mutex; the fields below the mutex need it.
struct RewardedVideo::Shared {
    PlatformJournal* journal;
    PlatformScript* script;
    IExecutor* executor;
    mutable std::mutex mutex;
    RequestConfiguration configuration;
    bool fillByDefault = false;
    IStoreTransport* transport = nullptr;
    // Second halves of Late plays, from whichever ad of this service, parked until
    // ReleaseLateEvents posts them.
    std::vector<std::function<void()>> late;
};

// Copies of an Ad share one State, so a flag set through the copy held by a transport callback is
// seen by the original ad. Queued jobs hold it too and may outlive the ad.
struct RewardedVideo::Ad::State {
    mutable std::mutex mutex;
    AdEvents events;
    bool loaded = false;
};

RewardedVideo::RewardedVideo(PlatformJournal& journal, PlatformScript& script, IExecutor& executor)
    : _shared(std::make_shared<Shared>()) {
    _shared->journal = &journal;
    _shared->script = &script;
    _shared->executor = &executor;
}

void RewardedVideo::Start(std::function<void(const std::map<std::string, std::string>&)> onCompleted) {
    _shared->journal->Record("RewardedVideo.Start");
    _shared->executor->Post([onCompleted = std::move(onCompleted)] {
        const std::map<std::string, std::string> status{{AdapterClassName, "Ready"}};
        if (onCompleted) onCompleted(status);
    });
}

void RewardedVideo::SetRequestConfiguration(RequestConfiguration configuration) {
    // Journaled before the configuration is moved into the shared state below, which would leave
    // its texts and list unusable here.
    _shared->journal->Record("RewardedVideo.SetRequestConfiguration",
                             {Flag(configuration.tagForUnderAgeOfConsent),
                              Flag(configuration.tagForChildDirectedTreatment), configuration.maxAdContentRating,
                              Join(configuration.testDeviceIds)});
    std::lock_guard lock(_shared->mutex);
    _shared->configuration = std::move(configuration);
}

RewardedVideo::RequestConfiguration RewardedVideo::requestConfiguration() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->configuration;
}

std::shared_ptr<RewardedVideo::Ad> RewardedVideo::CreateAd(std::string placementId) {
    // The constructor is private and open to this class only as a friend, which make_shared cannot
    // use, hence the plain new.
    return std::shared_ptr<Ad>(new Ad(_shared, std::move(placementId)));
}

PlatformJournal& RewardedVideo::journal() const { return *_shared->journal; }
PlatformScript& RewardedVideo::script() const { return *_shared->script; }

void RewardedVideo::setFillByDefault(bool fill) {
    std::lock_guard lock(_shared->mutex);
    _shared->fillByDefault = fill;
}

void RewardedVideo::SetTransport(IStoreTransport* transport) {
    std::lock_guard lock(_shared->mutex);
    _shared->transport = transport;
}

void RewardedVideo::ReleaseLateEvents() {
    // The list is swapped out under the lock and posted after it, so a released job that leads to
    // another Late show can park new events without waiting on this call. A second call finds the
    // list empty and posts nothing.
    std::vector<std::function<void()>> late;
    {
        std::lock_guard lock(_shared->mutex);
        late.swap(_shared->late);
    }
    for (auto& job : late)
        _shared->executor->Post(std::move(job));
}

std::string_view RewardedVideo::OutcomeName(Outcome outcome) { return OutcomeNames[static_cast<std::size_t>(outcome)]; }

RewardedVideo::Ad::Ad(std::shared_ptr<RewardedVideo::Shared> shared, std::string placementId)
    : _shared(std::move(shared)), _placementId(std::move(placementId)), _state(std::make_shared<State>()) {}

void RewardedVideo::Ad::Listen(AdEvents events) {
    std::lock_guard lock(_state->mutex);
    _state->events = std::move(events);
}

void RewardedVideo::Ad::StopListening() { Listen({}); }

bool RewardedVideo::Ad::IsLoaded() const {
    std::lock_guard lock(_state->mutex);
    return _state->loaded;
}

void RewardedVideo::Ad::RaiseEach(const State& state, const std::vector<EventJob>& events) {
    // Each event reads the listeners when it is raised, so listeners
    // dropped between two events of one job hear no more.
    for (const auto& raise : events) {
        // The listeners are copied under the lock and called after it, so a listener may call
        // Listen, StopListening or IsLoaded on its own ad without a deadlock. An event whose copy
        // is already taken still reaches the old listeners.
        AdEvents listeners;
        {
            std::lock_guard lock(state.mutex);
            listeners = state.events;
        }
        raise(listeners);
    }
}

// The whole list goes into a single job: with one job per event, a worker pool could run closed
// before opening.
void RewardedVideo::Ad::Raise(const std::vector<EventJob>& events) const {
    _shared->executor->Post([state = _state, events] { RaiseEach(*state, events); });
}

void RewardedVideo::Ad::Load(const std::map<std::string, std::string>& extras) {
    std::vector<std::string> arguments{_placementId};
    for (const auto& [key, value] : extras)
        arguments.push_back(key + "=" + value);
    _shared->journal->Record("RewardedVideo.Load", std::move(arguments));
    // Both settings are copied in one locked step, because the calls below must run without the
    // service mutex.
    bool fill;
    IStoreTransport* transport;
    {
        std::lock_guard lock(_shared->mutex);
        fill = _shared->fillByDefault;
        transport = _shared->transport;
    }
    // A scripted answer wins even when a transport is set, and it is used up by this load.
    if (auto answer = _shared->script->Take("RewardedVideo.Load")) {
        Loaded(*answer);
        return;
    }
    if (!transport) {
        Loaded(fill ? PlatformAnswer::Value("fill") : PlatformAnswer::Failure(NoFill));
        return;
    }
    StoreRecord request{"load", {{"placementId", _placementId}}};
    for (const auto& [key, value] : extras)
        request.Set(key, value);
    // The callback holds a copy of the ad, which keeps its State and Shared alive until the answer
    // comes, even if the caller has dropped the ad. A failed exchange, malformed text and an empty
    // answer are treated alike, as NoFill.
    transport->Send("load", StoreWire::Write({request}), [self = *this](bool ok, std::string body) {
        const auto records = ok ? StoreWire::Read(body) : std::nullopt;
        if (!records || records->empty()) {
            self.Loaded(PlatformAnswer::Failure(NoFill));
            return;
        }
        // Only the first record counts. Any kind other than "fill" is a failed load, with the
        // record's message if it has one.
        const StoreRecord& answer = records->front();
        self.Loaded(answer.kind == "fill"
                        ? PlatformAnswer::Value("fill")
                        : PlatformAnswer::Failure(answer.Has("message") ? answer.Get("message") : std::string(NoFill)));
    });
}

void RewardedVideo::Ad::Loaded(const PlatformAnswer& answer) const {
    if (answer.kind == PlatformAnswer::Kind::Value) {
        // The flag is set inside the event job, not when the answer arrives, so IsLoaded stays
        // false until the job runs. It is set before the listener is called, so a loaded listener
        // can call Show directly, and it is set even when nobody listens.
        Raise({[state = _state](const AdEvents& e) {
            {
                std::lock_guard lock(state->mutex);
                state->loaded = true;
            }
            if (e.loaded) e.loaded();
        }});
    } else {
        const std::string message = answer.kind == PlatformAnswer::Kind::Failure ? answer.text : "Canceled";
        Raise({[message](const AdEvents& e) {
            if (e.failedToLoad) e.failedToLoad(message);
        }});
    }
}

void RewardedVideo::Ad::Show() {
    _shared->journal->Record("RewardedVideo.Show", {_placementId});
    // Read and cleared in one locked step, so one fill serves one show. A second Show without a
    // new load finds false and ends in "Ad not loaded", and the fill is spent even if this show
    // fails.
    bool wasLoaded;
    {
        std::lock_guard lock(_state->mutex);
        wasLoaded = _state->loaded;
        _state->loaded = false;
    }
    IStoreTransport* transport;
    {
        std::lock_guard lock(_shared->mutex);
        transport = _shared->transport;
    }
    auto scripted = _shared->script->Take("RewardedVideo.Show");
    // An ad that is not loaded is settled here and never reaches the transport. Its scripted Show
    // answer has been taken all the same.
    if (scripted || !transport || !wasLoaded) {
        std::optional<AdValue> paid;
        // The Paid entry is taken on this path before the outcome is known, so a show that then
        // fails uses it up without reporting it.
        if (auto text = _shared->script->Take("RewardedVideo.Paid");
            text && text->kind == PlatformAnswer::Kind::Value) {
            AdValue value;
            std::istringstream(text->text) >> value.valueMicros >> value.currencyCode >> value.precisionType;
            paid = value;
        }
        Play(wasLoaded, scripted.value_or(PlatformAnswer::Value(std::string(OutcomeName(Outcome::EarnedThenClosed)))),
             paid);
        return;
    }
    transport->Send("show", StoreWire::Write({StoreRecord{"show", {{"placementId", _placementId}}}}),
                    [self = *this](bool ok, std::string body) {
                        const auto records = ok ? StoreWire::Read(body) : std::nullopt;
                        // Starts as a failure, so a reply with neither an outcome nor an error
                        // record, such as a lone "paid", fails as a network error. Later records
                        // override earlier ones: "outcome" followed by "error" is a failed show.
                        PlatformAnswer answer = PlatformAnswer::Failure("Network error");
                        std::optional<AdValue> paid;
                        for (const StoreRecord& record : records.value_or(std::vector<StoreRecord>{})) {
                            if (record.kind == "outcome") answer = PlatformAnswer::Value(record.Get("name"));
                            if (record.kind == "error") answer = PlatformAnswer::Failure(record.Get("message"));
                            if (record.kind == "paid") {
                                AdValue value;
                                value.currencyCode = record.Get("currency");
                                // Text that is not a number leaves the field at 0, and the play
                                // still counts as paid.
                                std::istringstream(record.Get("micros")) >> value.valueMicros;
                                std::istringstream(record.Get("precision")) >> value.precisionType;
                                paid = value;
                            }
                        }
                        // True is passed because only a loaded ad gets to the transport; the flag
                        // itself was already cleared above.
                        self.Play(true, answer, paid);
                    });
}

// Works in two steps: first it settles a failure text, where a missing load outweighs whatever the
// answer says, then it builds the event list for the outcome. A non-empty failure text raises
// failedToShow alone, without opening.
void RewardedVideo::Ad::Play(bool wasLoaded, const PlatformAnswer& answer, const std::optional<AdValue>& paid) const {
    std::string failure;
    Outcome outcome = Outcome::EarnedThenClosed;
    if (!wasLoaded) {
        failure = "Ad not loaded";
    } else if (answer.kind != PlatformAnswer::Kind::Value) {
        failure = answer.kind == PlatformAnswer::Kind::Failure ? answer.text : "Canceled";
    } else {
        bool known = false;
        // Maps the name back to its enum value by position: "ClosedTwice" is found at index 4. An
        // unknown name leaves the outcome at its initial value, but the failure text set below
        // keeps it from being played.
        for (std::size_t i = 0; i < OutcomeNames.size(); ++i) {
            if (OutcomeNames[i] == answer.text) {
                outcome = static_cast<Outcome>(i);
                known = true;
            }
        }
        if (!known) failure = "Unknown outcome " + answer.text;
        if (outcome == Outcome::FailedToShow) failure = "Internal error";
    }
    const EventJob failedToShow = [failure](const AdEvents& e) {
        if (e.failedToShow) e.failedToShow(failure);
    };
    if (!failure.empty()) {
        Raise({failedToShow});
        return;
    }

    const EventJob opening = [](const AdEvents& e) {
        if (e.opening) e.opening();
    };
    const EventJob earned = [](const AdEvents& e) {
        if (e.earnedReward) e.earnedReward();
    };
    const EventJob closed = [](const AdEvents& e) {
        if (e.closed) e.closed();
    };
    // Opening comes first and paid second, before the outcome adds its ending. A paid
    // EarnedThenClosed play raises opening, paid, earned, closed.
    std::vector<EventJob> events{opening};
    if (paid)
        events.push_back([value = *paid](const AdEvents& e) {
            if (e.paid) e.paid(value);
        });
    switch (outcome) {
    case Outcome::EarnedThenClosed:
        events.insert(events.end(), {earned, closed});
        break;
    case Outcome::ClosedWithoutReward:
        events.push_back(closed);
        break;
    case Outcome::RewardAfterClose:
        events.insert(events.end(), {closed, earned});
        break;
    case Outcome::ClosedTwice:
        events.insert(events.end(), {earned, closed, closed});
        break;
    case Outcome::Late: {
        // Only the ending is parked, so the Raise below still sends opening and, if present, paid.
        // The parked job holds the ad's State and reads the listeners when it finally runs. The
        // braces end the lock before Raise.
        std::lock_guard lock(_shared->mutex);
        _shared->late.push_back(
            [state = _state, rest = std::vector<EventJob>{earned, closed}] { RaiseEach(*state, rest); });
        break;
    }
    // NoEnd adds nothing, so the play opens and never closes. FailedToShow has already returned
    // through its failure text and is listed to keep the switch complete.
    case Outcome::NoEnd:
    case Outcome::FailedToShow:
        break;
    }
    Raise(events);
}

} // namespace Engine
