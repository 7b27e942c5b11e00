/*
 * Routes each event to its provider, either directly or through a queue that is replayed once that
 * provider has started. The public pattern is the same for event analytics and attribution: ask
 * the runtime's queue whether it has flushed, send now if so, otherwise enqueue a closure that
 * owns copies of everything it needs. App analytics goes through the runtime's outbox instead,
 * which waits on the app SDK. Queues and providers are shared by all loggers through
 * AnalyticsRuntime; a logger itself holds only its log.
 */
#include "analytics/AnalyticsLogger.h"

#include "analytics/AnalyticsRuntime.h"
#include "analytics/AttributionAnalytics.h"
#include "analytics/IAnalyticsSdkInitializer.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/platform/AppPlatformSdk.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/EventAnalyticsSdk.h"

#include <fmt/format.h>

namespace Vellgate::Analytics {

namespace {

constexpr std::string_view CloneMarker = "(Clone)";

Engine::PlatformValue::TextPairs ToPairs(const AnalyticsParameters& parameters) {
    Engine::PlatformValue::TextPairs pairs;
    pairs.reserve(parameters.size());
    for (const auto& [key, value] : parameters)
        pairs.emplace_back(key, value);
    return pairs;
}

// Null stays distinct from an empty map, because the senders choose a different SDK call when
// there are no parameters at all.
std::optional<AnalyticsParameters> Copy(const AnalyticsParameters* parameters) {
    return parameters ? std::optional<AnalyticsParameters>(*parameters) : std::nullopt;
}

// The pointer is valid only while the optional lives. Queued closures call this at replay time, on
// the copy they own.
const AnalyticsParameters* Pointer(const std::optional<AnalyticsParameters>& parameters) {
    return parameters ? &*parameters : nullptr;
}

// Matches the exact alternative and converts nothing: a std::int64_t 5 passes, while a
// std::int32_t 5, a float, a bool or an empty value gives nullopt, which callers treat as a reason
// to drop the event.
std::optional<Engine::PlatformScalar> ToScalar(const AppAnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Engine::PlatformScalar(*text);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return Engine::PlatformScalar(*whole);
    if (const auto* number = std::get_if<double>(&value)) return Engine::PlatformScalar(*number);
    return std::nullopt;
}

} // namespace

AnalyticsLogger::AnalyticsLogger(std::string_view className)
    : _log(Core::Logging::Log::Create("AnalyticsLogger", className)) {
    // The class-wide queues exist from the first analytics object on.
    (void)AnalyticsRuntime::instance();
}

AnalyticsLogger::~AnalyticsLogger() = default;

void AnalyticsLogger::Dispose() {
    if (_log) _log->Dispose();
}

void AnalyticsLogger::Failed(std::string_view id, const std::exception_ptr& error) const {
    _log->Error(fmt::format("Could not log event {0}: {1}", id, Engine::DescribeException(error)));
}

void AnalyticsLogger::LogEvent(std::string_view id, const AnalyticsParameters* parameters, bool eventSdkTimedEvent,
                               std::optional<std::string_view> attributionSpecificEventId,
                               const AnalyticsParameters* attributionSpecificAttributes) {
    // Each call catches its own exceptions, so a failure in event analytics does not keep the
    // event from attribution.
    LogEventSdkEvent(id, parameters, eventSdkTimedEvent);
    LogAttributionEvent(id, parameters, attributionSpecificEventId, attributionSpecificAttributes);
}

void AnalyticsLogger::LogEventSdkEvent(std::string_view id, const AnalyticsParameters* parameters, bool timed) {
    try {
        AnalyticsQueue& queue = AnalyticsRuntime::instance().eventSdkQueue();
        if (queue.hasFlushed()) {
            // Stays empty unless the limit is exceeded, so a map within it is sent without a copy.
            // With 12 parameters, shortened holds the first 10 and is sent in place of the
            // caller's map.
            std::optional<AnalyticsParameters> shortened;
            if (parameters) TruncateParameters(id, shortened, *parameters, EventSdkMaxParameters);
            SendEventSdkEvent(*_log, std::string(id), shortened ? &*shortened : parameters, timed);
            return;
        }
        // Captures the log rather than this, so the logger may be destroyed before the replay. The
        // id is copied too, as the caller's view may not last that long.
        queue.Enqueue([log = _log, id = std::string(id), held = Copy(parameters), timed] {
            SendEventSdkEvent(*log, id, Pointer(held), timed);
        });
    } catch (...) {
        Failed(id, std::current_exception());
    }
}

void AnalyticsLogger::SendEventSdkEvent(const Core::Logging::Log& log, const std::string& id,
                                        const AnalyticsParameters* parameters, bool timed) {
    // Looked up when the event is sent, not when it is queued. Without an SDK the event is dropped
    // silently.
    const std::shared_ptr<Engine::EventAnalyticsSdk>& sdk = AnalyticsRuntime::instance().providers().eventSdk;
    if (!sdk) return;
    const Engine::EventSdkStatus status =
        parameters ? sdk->LogEvent(id, ToPairs(*parameters), timed) : sdk->LogEvent(id, timed);
    // Only the Failed status is reported; any other result passes without a log line.
    if (status == Engine::EventSdkStatus::Failed)
        log.Error(fmt::format("Failed to log EventSdk event {0} with with status: {1}", id,
                              Engine::EventSdkStatusName(status)));
}

void AnalyticsLogger::EndTimedEventSdkEvent(std::string_view id, const AnalyticsParameters* parameters) {
    try {
        // Captures nothing, so the queue can hold a copy of it beyond this call. Both the direct
        // and the queued path use it.
        auto send = [](const std::string& name, const AnalyticsParameters* held) {
            const std::shared_ptr<Engine::EventAnalyticsSdk>& sdk = AnalyticsRuntime::instance().providers().eventSdk;
            if (!sdk) return;
            if (held) sdk->EndTimedEvent(name, ToPairs(*held));
            else sdk->EndTimedEvent(name);
        };
        // Uses the same queue as LogEventSdkEvent, so a timed event begun and ended before the SDK
        // starts is replayed with its start ahead of its end.
        AnalyticsQueue& queue = AnalyticsRuntime::instance().eventSdkQueue();
        if (queue.hasFlushed()) {
            send(std::string(id), parameters);
            return;
        }
        queue.Enqueue([send, id = std::string(id), held = Copy(parameters)] { send(id, Pointer(held)); });
    } catch (...) {
        Failed(id, std::current_exception());
    }
}

void AnalyticsLogger::LogAttributionEvent(std::string_view id, const AnalyticsParameters* parameters,
                                          std::optional<std::string_view> attributionSpecificEventId,
                                          const AnalyticsParameters* attributionSpecificAttributes) {
    try {
        AnalyticsQueue& queue = AnalyticsRuntime::instance().attributionQueue();
        if (queue.hasFlushed()) {
            AttributionAnalytics::TrackEvent(id, parameters, attributionSpecificEventId, attributionSpecificAttributes);
            return;
        }
        // The optional view is turned into an owned string for the queue, and a fresh view of that
        // string is made at replay. A missing specific id stays missing.
        std::optional<std::string> specificId;
        if (attributionSpecificEventId) specificId = std::string(*attributionSpecificEventId);
        queue.Enqueue([id = std::string(id), held = Copy(parameters), specificId = std::move(specificId),
                       attributes = Copy(attributionSpecificAttributes)] {
            AttributionAnalytics::TrackEvent(id, Pointer(held),
                                             specificId ? std::optional<std::string_view>(*specificId) : std::nullopt,
                                             Pointer(attributes));
        });
    } catch (...) {
        Failed(id, std::current_exception());
    }
}

void AnalyticsLogger::LogAppAnalyticsEventWhenReady(std::string_view id, const AppAnalyticsParameters* parameters) {
    try {
        AnalyticsRuntime& runtime = AnalyticsRuntime::instance();
        std::shared_ptr<IAnalyticsSdkInitializer> sdk = runtime.providers().appSdk;
        std::optional<AppAnalyticsParameters> held;
        if (parameters) held = *parameters;
        // The send may run on a worker: it holds all it touches, never this
        // object.
        auto send = [sdk, log = _log, id = std::string(id), held = std::move(held)] {
            LogAppAnalyticsEvent(sdk, *log, id, held);
        };
        // With no SDK there is nothing to wait for; running the send at once makes
        // LogAppAnalyticsEvent log its error and drop the event.
        if (!sdk) {
            send();
            return;
        }
        runtime.appAnalyticsOutbox->SendWhenReady(sdk, std::move(send));
    } catch (...) {
        Failed(id, std::current_exception());
    }
}

// Static because it may run on a worker after the logger has gone; everything it needs comes in as
// arguments. An SDK that has not finished starting is logged as an error, while one that finished
// but cannot be used drops the event quietly.
void AnalyticsLogger::LogAppAnalyticsEvent(const std::shared_ptr<IAnalyticsSdkInitializer>& sdk,
                                           const Core::Logging::Log& log, const std::string& id,
                                           const std::optional<AppAnalyticsParameters>& parameters) {
    if (!sdk || !sdk->initDone()) {
        log.Error("Trying to log event before AnalyticsSdk has been initialized");
        return;
    }
    if (!sdk->canUse()) return;
    const std::shared_ptr<Engine::AppPlatformSdk> platform = sdk->sdk();
    if (!platform) return;
    Engine::AppAnalytics& analytics = platform->analytics();
    // Null and an empty map are treated alike here: the event goes out by name only.
    if (!parameters || parameters->empty()) {
        analytics.LogEvent(id);
        return;
    }
    // A single parameter uses the SDK's key and value call instead of a list.
    if (parameters->size() == 1) {
        const auto& [key, value] = *parameters->begin();
        const std::optional<Engine::PlatformScalar> scalar = ToScalar(value);
        if (!scalar) {
            log.Error("AppAnalytics - Could not cast to compatible type for app analytics");
            return;
        }
        analytics.LogEvent(id, key, *scalar);
        return;
    }
    Engine::PlatformValue::TypedPairs typed;
    typed.reserve(parameters->size());
    // All values are converted before anything is sent, so one unsupported type drops the whole
    // event: with two good values and a bool, none of the three reaches the SDK.
    for (const auto& [key, value] : *parameters) {
        const std::optional<Engine::PlatformScalar> scalar = ToScalar(value);
        if (!scalar) {
            log.Error("AppAnalytics - Could not cast to compatible type for app analytics. Event will not be sent.");
            return;
        }
        typed.emplace_back(key, *scalar);
    }
    analytics.LogEvent(id, std::move(typed));
}

void AnalyticsLogger::LogAlternateStoreAnalyticsEvent(std::string_view id, const AnalyticsParameters* parameters) {
    (void)parameters;
    try {
        AnalyticsQueue& queue = AnalyticsRuntime::instance().alternateStoreQueue();
        // The alternative store's kit is never reached; the hook only keeps
        // the queue's shape.
        if (!queue.hasFlushed()) queue.Enqueue([] {});
    } catch (...) {
        Failed(id, std::current_exception());
    }
}

// Leaves shortened empty when the count is within max, which tells the caller to use the original
// map. Otherwise it reports the excess and copies entries in insertion order until max are held,
// so what is lost is whatever was added last.
void AnalyticsLogger::TruncateParameters(std::string_view id, std::optional<AnalyticsParameters>& shortened,
                                         const AnalyticsParameters& parameters, std::size_t max) const {
    if (parameters.size() <= max) return;
    const std::string message =
        fmt::format("Parameter limit exceeded for event {0}, count {1}, limit {2}. Parameter list will be truncated.",
                    id, parameters.size(), max);
    _log->Error(message);
    // The crash reporter is optional; without one the log line is the only report.
    if (const auto reporter = AnalyticsRuntime::instance().crashReporter()) reporter->RecordNonFatal(message);
    shortened.emplace();
    for (const auto& [key, value] : parameters) {
        if (shortened->size() == max) break;
        shortened->insert_or_assign(key, value);
    }
}

std::string AnalyticsLogger::StripTemplateInstanceName(std::string_view name) {
    // When the mark is absent, find returns npos and substr keeps the whole name. "Coin(Clone)_2"
    // becomes "Coin".
    return std::string(name.substr(0, name.find(CloneMarker)));
}

std::string AnalyticsLogger::RemoveTemplateInstanceMarks(std::string_view name) {
    std::string text;
    // Each round appends the text before the mark and drops both from the view, so
    // "A(Clone)B(Clone)C" gives "ABC". The joined result is not searched again, so a mark formed
    // by joining two pieces would stay.
    for (std::size_t at = name.find(CloneMarker); at != std::string_view::npos; at = name.find(CloneMarker)) {
        text += name.substr(0, at);
        name.remove_prefix(at + std::string_view(CloneMarker).size());
    }
    return text += name;
}

// Both strings are overwritten and hold the same number of entries, so position n in one belongs
// to position n in the other. Counts 5 of "Gold", 0 of "Gem" and 3 without a currency give "5;0;3"
// and "Gold;NoCurrency;NoCurrency".
void AnalyticsLogger::GenerateCurrencyString(std::span<const CurrencyAnalyticsItem> items, std::string& amounts,
                                             std::string& types) {
    amounts.clear();
    types.clear();
    if (items.empty()) {
        amounts = "0";
        types = NoCurrencyTypeString;
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            amounts += ';';
            types += ';';
        }
        const CurrencyAnalyticsItem& item = items[i];
        amounts += std::to_string(item.count);
        types += item.count >= 1 && item.currencyName ? *item.currencyName : std::string(NoCurrencyTypeString);
    }
}

} // namespace Vellgate::Analytics
