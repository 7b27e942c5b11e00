/*
 * Sends the loading time with device facts, and memory warnings with the screen and popup in view.
 * The constructor reads the device facts once into a parameter set that is kept; each later call
 * overwrites the changing entries in its own set and sends it. Those changing values come from
 * optional callbacks, asked at the time of the event.
 */
#include "analytics/PerformanceAnalytics.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"

#include <cctype>

namespace Vellgate::Analytics {

PerformanceAnalytics::PerformanceAnalytics(const SystemInfo& system, Sources sources)
    : AnalyticsLogger("PerformanceAnalytics"), _sources(std::move(sources)) {
    std::string missing;
    // Replaces an empty fact and collects its name, so that several gaps make one warning with the
    // names joined by ", ".
    const auto fact = [&missing](const char* name, std::string value) {
        if (!value.empty()) return value;
        missing += missing.empty() ? name : std::string(", ") + name;
        return std::string(Na);
    };
    const auto put = [&](const char* name, std::string value) {
        _loadingCompletedParameters.insert_or_assign(name, fact(name, std::move(value)));
    };
    // A placeholder, overwritten before each send.
    _loadingCompletedParameters.insert_or_assign(LoadDurationParameter, "");
    put(ParamIDSystemInfoOperatingSystem, system.operatingSystem);
    put(ParamIDSystemInfoGraphicsDeviceName, system.graphicsDeviceName);
    put(ParamIDSystemInfoGraphicsApi, system.graphicsApi);
    // A size of zero or less counts as unknown and takes the same route as an empty text.
    put(ParamIDSystemInfoMemorySize, system.memorySize > 0 ? std::to_string(system.memorySize) : "");
    if (!missing.empty()) log().Warning("The platform does not give the device's " + missing);
    _memoryWarningParameters.insert_or_assign(MemoryWarningScreenIDParameterName, "");
    _memoryWarningParameters.insert_or_assign(MemoryWarningPopupIDParameterName, "");
}

// Takes the part between the first dash and the next one or the end: "en-US" gives "us", and "en"
// gives an empty text. The cast to unsigned char is needed because tolower is undefined for
// negative char values.
std::string PerformanceAnalytics::LocaleCountry(std::string_view locale) {
    const std::size_t dash = locale.find('-');
    if (dash == std::string_view::npos) return {};
    std::string_view part = locale.substr(dash + 1);
    part = part.substr(0, part.find('-'));
    std::string country;
    for (const char c : part)
        country += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return country;
}

void PerformanceAnalytics::LogLoadingCompleted(int loadTime) {
    _loadTime = loadTime;
    std::optional<std::string> season = _sources.seasonId ? _sources.seasonId() : std::nullopt;
    // No callback, no value and an empty id all end as the same "no season" value.
    if (!season || season->empty()) season = ParamIDValueNoSeasonActive;
    _loadingCompletedParameters[LoadDurationParameter] = std::to_string(loadTime);
    _loadingCompletedParameters[ParamIDAppTransparencyTrackingStatus] =
        _sources.trackingStatus ? _sources.trackingStatus() : std::string(Na);
    _loadingCompletedParameters[ParamIDLocaleCountry] =
        _sources.locale ? LocaleCountry(_sources.locale()) : std::string();
    _loadingCompletedParameters[ParamIDSeason] = *season;
    LogEvent(LoadingCompletedEventName, _loadingCompletedParameters);
}

void PerformanceAnalytics::MemoryWarning() {
    ++_memoryWarnings;
    // The check for empty comes after the stripping, so a name with nothing left is replaced just
    // like a missing callback.
    const auto name = [](const std::function<std::string()>& source) {
        std::string text = source ? StripTemplateInstanceName(source()) : std::string();
        return text.empty() ? std::string(Na) : text;
    };
    _memoryWarningParameters[MemoryWarningScreenIDParameterName] = name(_sources.screenName);
    _memoryWarningParameters[MemoryWarningPopupIDParameterName] = name(_sources.popupName);
    LogEvent(MemoryWarningEventName, _memoryWarningParameters);
}

void PerformanceAnalytics::Reflect(Engine::TypeBuilder<PerformanceAnalytics>& t) {
    t.Name("PerformanceAnalytics").Implements<IPerformanceAnalytics>();
}

} // namespace Vellgate::Analytics
