/*
 * Turns each call into one journal entry, and lets a script decide the status only for logged
 * events. Both LogEvent overloads record first and then ask Answer, which maps the scripted text
 * through the name table. The object itself holds just the journal and script pointers, so no call
 * depends on an earlier one and a timed event is not matched with its end.
 */
#include "engine/platform/EventAnalyticsSdk.h"

#include "engine/base/Errors.h"
#include "engine/platform/EnumNameTable.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"

namespace Engine {

namespace {

// The count must equal the rows, or zero-filled ones would let an empty name parse as Failed. The
// closing "Failed" names a value outside the enumeration.
constexpr EnumNameTable<EventSdkStatus, 7> Names = {{{
                                                        {EventSdkStatus::Failed, "Failed"},
                                                        {EventSdkStatus::Recorded, "Recorded"},
                                                        {EventSdkStatus::UniqueCountExceeded, "UniqueCountExceeded"},
                                                        {EventSdkStatus::ParamsCountExceeded, "ParamsCountExceeded"},
                                                        {EventSdkStatus::LogCountExceeded, "LogCountExceeded"},
                                                        {EventSdkStatus::LoggingDelayed, "LoggingDelayed"},
                                                        {EventSdkStatus::AnalyticsDisabled, "AnalyticsDisabled"},
                                                    }},
                                                    "Failed"};

} // namespace

std::string_view EventSdkStatusName(EventSdkStatus status) { return Names.Name(status); }

std::optional<EventSdkStatus> ParseEventSdkStatus(std::string_view name) { return Names.Parse(name); }

void EventAnalyticsSdk::Configure(bool crashReporting, bool logging) {
    _journal->RecordValues("EventSdk.configure", {crashReporting, logging});
}

void EventAnalyticsSdk::Build(std::string_view apiKey) {
    // A key of 16 characters is recorded as "<key:16>", and an empty one as "<key:0>".
    _journal->RecordValues("EventSdk.build", {"<key:" + std::to_string(apiKey.size()) + ">"});
}

void EventAnalyticsSdk::SetUserId(std::string userId) {
    _journal->RecordValues("EventSdk.setUserId", {std::move(userId)});
}

void EventAnalyticsSdk::SetUserProperty(std::string name, std::string value) {
    _journal->RecordValues("EventSdk.setUserProperty", {std::move(name), std::move(value)});
}

void EventAnalyticsSdk::RemoveUserProperty(std::string name) {
    _journal->RecordValues("EventSdk.removeUserProperty", {std::move(name)});
}

EventSdkStatus EventAnalyticsSdk::LogEvent(std::string name, bool timed) {
    // Recorded before Answer runs, so the event is in the journal even when the scripted status
    // makes Answer throw.
    _journal->RecordValues(LogEventCall, {std::move(name), timed});
    return Answer();
}

EventSdkStatus EventAnalyticsSdk::LogEvent(std::string name, PlatformValue::TextPairs parameters, bool timed) {
    // Shares its call name with the other overload but records three values instead of two; an
    // empty parameter list still takes its place in the middle.
    _journal->RecordValues(LogEventCall, {std::move(name), std::move(parameters), timed});
    return Answer();
}

void EventAnalyticsSdk::EndTimedEvent(std::string name) {
    _journal->RecordValues("EventSdk.endTimedEvent", {std::move(name)});
}

void EventAnalyticsSdk::EndTimedEvent(std::string name, PlatformValue::TextPairs parameters) {
    _journal->RecordValues("EventSdk.endTimedEvent", {std::move(name), std::move(parameters)});
}

// Both overloads draw on the same script entry, so scripted answers cannot be aimed at one of
// them.
EventSdkStatus EventAnalyticsSdk::Answer() {
    const std::optional<PlatformAnswer> answer = _script->Take(LogEventCall);
    if (!answer) return EventSdkStatus::Recorded;
    // Checked before the text is parsed, because only a value carries a status name.
    if (answer->kind != PlatformAnswer::Kind::Value) return EventSdkStatus::Failed;
    if (const auto status = ParseEventSdkStatus(answer->text)) return *status;
    // Names match by exact case, so "recorded" ends here rather than counting as Recorded.
    throw InvalidDataError("Unknown event status in the platform script: " + answer->text);
}

} // namespace Engine
