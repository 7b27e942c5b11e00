#pragma once
// The loading time and the low-memory warnings:
// - "LoadingCompleted": "LoadDuration" (whole seconds), the device's
//   "OperatingSystem", "GraphicsDeviceName", "GraphicsAPI" and
//   "MemorySize" (MB), "ATTStatus" (the tracking-authorisation status),
//   "LocaleCountry" (the locale's part after "-", lower case; empty
//   without one) and "Season" (the current season's id, or
//   "NoSeasonActive").
// - "MemoryWarning": "ScreenID" and "PopupID", the current screen's and
//   top popup's object names cut at "(Clone)", "NA" when there is none.
// Both maps are kept for the life of the process and updated in place.
// Untimed, to the event analytics and attribution SDKs.
//
// Fails: never into a caller; a device fact the platform does not give is
// reported as "NA", with one warning naming the missing facts at
// construction.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IPerformanceAnalytics.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class PerformanceAnalytics final : public AnalyticsLogger, public IPerformanceAnalytics {
public:
    static constexpr const char* LoadingCompletedEventName = "LoadingCompleted";
    static constexpr const char* LoadDurationParameter = "LoadDuration";
    static constexpr const char* MemoryWarningEventName = "MemoryWarning";
    static constexpr const char* MemoryWarningScreenIDParameterName = "ScreenID";
    static constexpr const char* MemoryWarningPopupIDParameterName = "PopupID";
    static constexpr const char* Na = "NA";
    static constexpr const char* ParamIDSystemInfoOperatingSystem = "OperatingSystem";
    static constexpr const char* ParamIDSystemInfoGraphicsDeviceName = "GraphicsDeviceName";
    static constexpr const char* ParamIDSystemInfoGraphicsApi = "GraphicsAPI";
    static constexpr const char* ParamIDSystemInfoMemorySize = "MemorySize";
    static constexpr const char* ParamIDAppTransparencyTrackingStatus = "ATTStatus";
    static constexpr const char* ParamIDLocaleCountry = "LocaleCountry";
    static constexpr const char* ParamIDSeason = "Season";
    static constexpr const char* ParamIDValueNoSeasonActive = "NoSeasonActive";

    // The device's system information as the platform gives it.
    struct SystemInfo {
        std::string operatingSystem;
        std::string graphicsDeviceName;
        std::string graphicsApi;
        int memorySize = 0;
    };
    // Each may be empty: its value is then left out ("NA", no season, no
    // country, no view).
    struct Sources {
        std::function<std::string()> trackingStatus;
        std::function<std::string()> locale;
        std::function<std::optional<std::string>()> seasonId;
        std::function<std::string()> screenName;
        std::function<std::string()> popupName;
    };

    PerformanceAnalytics() : PerformanceAnalytics(SystemInfo{}, Sources{}) {}
    PerformanceAnalytics(const SystemInfo& system, Sources sources);

    void MemoryWarning() override;
    void LogLoadingCompleted(int loadTime) override;

    int memoryWarnings() const { return _memoryWarnings; }
    // The last loading time logged, or -1.
    int loadTime() const { return _loadTime; }

    // The country part of a locale text, lower case ("en-US": "us").
    static std::string LocaleCountry(std::string_view locale);

    static void Reflect(Engine::TypeBuilder<PerformanceAnalytics>& t);

private:
    Sources _sources;
    AnalyticsParameters _loadingCompletedParameters;
    AnalyticsParameters _memoryWarningParameters;
    int _memoryWarnings = 0;
    int _loadTime = -1;
};

} // namespace Vellgate::Analytics
