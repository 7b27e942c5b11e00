#pragma once
// Reports every time the player leaves the app: "AppMinimized" with
// "Context" (the object name of the popup on top, else of the current
// screen, else "Loading"; every "(Clone)" taken out), "Time" (real seconds
// since the app started, one decimal, halves to even: "12.5", "40") and
// "Count" (focus losses in this launch, from 1), untimed, to the event
// analytics and attribution SDKs. It follows the application's unfocused
// event from construction (the loading state makes it).

#include "analytics/AnalyticsLogger.h"
#include "engine/base/Event.h"

#include <functional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class ApplicationAnalytics final : public AnalyticsLogger {
public:
    static constexpr const char* EventIDAppMinimized = "AppMinimized";
    static constexpr const char* ParamNameContext = "Context";
    static constexpr const char* ParamNameTime = "Time";
    static constexpr const char* ParamNameCount = "Count";
    static constexpr const char* ParamValueLoading = "Loading";

    // viewOnTop: the object name of the popup on top, else of the current
    // screen, else empty; realtimeSinceStartup: real seconds since start.
    ApplicationAnalytics(std::function<std::string()> viewOnTop, std::function<double()> realtimeSinceStartup);

    void OnAppLostFocus();
    int minimizedCount() const { return _minimizedCount; }

    static void Reflect(Engine::TypeBuilder<ApplicationAnalytics>& t);

private:
    std::function<std::string()> _viewOnTop;
    std::function<double()> _realtimeSinceStartup;
    int _minimizedCount = 0;
    Engine::Subscription _unfocused;
};

} // namespace Vellgate::Analytics
