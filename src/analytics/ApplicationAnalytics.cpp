/*
 * Turns each loss of focus into one event carrying the view on top, the elapsed time and a running
 * count. The subscription made in the constructor drives it.
 */
#include "analytics/ApplicationAnalytics.h"

#include "core/app/ApplicationState.h"
#include "engine/base/TextFormatHalfEven.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

ApplicationAnalytics::ApplicationAnalytics(std::function<std::string()> viewOnTop,
                                           std::function<double()> realtimeSinceStartup)
    : AnalyticsLogger("ApplicationAnalytics"), _viewOnTop(std::move(viewOnTop)),
      _realtimeSinceStartup(std::move(realtimeSinceStartup)) {
    _unfocused = Core::App::ApplicationState::unfocused().Subscribe([this] { OnAppLostFocus(); });
}

void ApplicationAnalytics::OnAppLostFocus() {
    ++_minimizedCount;
    std::string context = _viewOnTop ? RemoveTemplateInstanceMarks(_viewOnTop()) : std::string();
    // Tested after the marks are removed, so a view named just "(Clone)" also becomes "Loading". A
    // missing callable gives the same result.
    if (context.empty()) context = ParamValueLoading;
    const double seconds = _realtimeSinceStartup ? _realtimeSinceStartup() : 0.0;
    // For example, 12.25 seconds on the second loss gives Time "12.2" and Count "2".
    const AnalyticsParameters parameters{{ParamNameContext, context},
                                         {ParamNameTime, Engine::FormatHalfEven(seconds, 1)},
                                         {ParamNameCount, std::to_string(_minimizedCount)}};
    LogEvent(EventIDAppMinimized, parameters);
}

void ApplicationAnalytics::Reflect(Engine::TypeBuilder<ApplicationAnalytics>& t) { t.Name("ApplicationAnalytics"); }

} // namespace Vellgate::Analytics
