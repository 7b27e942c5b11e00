#pragma once
// The base of every analytics class. A derived class builds an event name
// and its parameters and hands them to one of the protected operations;
// the base decides which providers receive the event, in which form, and
// whether now or once the provider has started:
//
// - LogEvent: to the event analytics SDK (LogEventSdkEvent), then to the
//   attribution SDK (LogAttributionEvent), with the same parameters. The
//   caller's map is never changed.
// - LogEventSdkEvent / EndTimedEventSdkEvent: sent at once when the event
//   SDK has started, shortened to its first EventSdkMaxParameters entries
//   (an error and a non-fatal crash report say so); before the start the
//   send is held in the "EventSdk" queue with all its parameters and
//   replayed, in log order, when the SDK starts. A failure status of the
//   SDK is logged and the event dropped.
// - LogAttributionEvent: the same through the "Attribution" queue, sent by
//   AttributionAnalytics::TrackEvent (which drops it while the kill switch
//   is on).
// - LogAppAnalyticsEventWhenReady: to the app analytics SDK now, or when
//   the app platform SDK's start-up task has finished (then on the thread
//   that finished it); typed parameters of text, 64-bit whole numbers and
//   doubles only.
// - LogAlternateStoreAnalyticsEvent: an inert hook.
//
// A held send copies its parameters when it is queued, so a class that
// reuses one map replays the values it had when logged. No operation
// throws into its caller: a failure is logged at error level and the
// event dropped. Messages come from "AnalyticsLogger:<class name>".
//
// Main thread only, but for the app analytics continuation, which touches
// only the app platform SDK, its flags and the log.

#include "analytics/AnalyticsParameters.h"
#include "analytics/AnalyticsQueue.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Analytics {

class IAnalyticsSdkInitializer;

class AnalyticsLogger {
public:
    using AnalyticsQueue = Analytics::AnalyticsQueue;

    static constexpr std::size_t EventSdkMaxParameters = 10;
    static constexpr std::string_view NoCurrencyTypeString = "NoCurrency";

    virtual ~AnalyticsLogger();
    AnalyticsLogger(const AnalyticsLogger&) = delete;
    AnalyticsLogger& operator=(const AnalyticsLogger&) = delete;

    virtual void Dispose();

    // The name with its first "(Clone)" and everything after it removed.
    static std::string StripTemplateInstanceName(std::string_view name);
    // The name with every "(Clone)" removed and the rest kept.
    static std::string RemoveTemplateInstanceMarks(std::string_view name);
    // Per item, in order, joined with ";": its count, and its currency's
    // name when the count is at least 1, else "NoCurrency". No items: "0"
    // and "NoCurrency".
    static void GenerateCurrencyString(std::span<const CurrencyAnalyticsItem> items, std::string& amounts,
                                       std::string& types);

protected:
    explicit AnalyticsLogger(std::string_view className);

    void LogEvent(std::string_view id, const AnalyticsParameters* parameters = nullptr, bool eventSdkTimedEvent = false,
                  std::optional<std::string_view> attributionSpecificEventId = std::nullopt,
                  const AnalyticsParameters* attributionSpecificAttributes = nullptr);
    void LogEvent(std::string_view id, const AnalyticsParameters& parameters, bool eventSdkTimedEvent = false) {
        LogEvent(id, &parameters, eventSdkTimedEvent);
    }
    void LogEventSdkEvent(std::string_view id, const AnalyticsParameters* parameters, bool timed);
    void EndTimedEventSdkEvent(std::string_view id, const AnalyticsParameters* parameters = nullptr);
    void LogAttributionEvent(std::string_view id, const AnalyticsParameters* parameters,
                             std::optional<std::string_view> attributionSpecificEventId = std::nullopt,
                             const AnalyticsParameters* attributionSpecificAttributes = nullptr);
    void LogAppAnalyticsEventWhenReady(std::string_view id, const AppAnalyticsParameters* parameters = nullptr);
    void LogAlternateStoreAnalyticsEvent(std::string_view id, const AnalyticsParameters* parameters);

    const Core::Logging::Log& log() const { return *_log; }

private:
    static void LogAppAnalyticsEvent(const std::shared_ptr<IAnalyticsSdkInitializer>& sdk,
                                     const Core::Logging::Log& log, const std::string& id,
                                     const std::optional<AppAnalyticsParameters>& parameters);
    static void SendEventSdkEvent(const Core::Logging::Log& log, const std::string& id,
                                  const AnalyticsParameters* parameters, bool timed);
    void TruncateParameters(std::string_view id, std::optional<AnalyticsParameters>& shortened,
                            const AnalyticsParameters& parameters, std::size_t max) const;
    void Failed(std::string_view id, const std::exception_ptr& error) const;

    std::shared_ptr<Core::Logging::Log> _log;
};

} // namespace Vellgate::Analytics
