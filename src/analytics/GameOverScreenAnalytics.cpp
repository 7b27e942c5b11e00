/*
 * Builds the game-over screen's two events as text parameters and hands them to the inherited
 * LogEvent. The run count and mode suffix come from optional callbacks asked at the moment of a
 * button report, so they are current then and not as of construction.
 */
#include "analytics/GameOverScreenAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void GameOverScreenAnalytics::LogGameOverScreenButtonPressed(std::string_view buttonPressedID,
                                                             std::string_view homeBreadcrumb,
                                                             const std::optional<std::string>& vaultType) {
    // A missing callback and an empty suffix both end as NormalRunString.
    std::string runType = _runSuffix ? _runSuffix() : std::string();
    if (runType.empty()) runType = NormalRunString;
    AnalyticsParameters parameters;
    parameters[ButtonPressedParaName] = std::string(buttonPressedID);
    parameters[ButtonHomeBreadcrumbParaName] =
        homeBreadcrumb.empty() ? std::string(NoneString) : std::string(homeBreadcrumb);
    // A count of 1 gives the glow; 0, 2 or no callback gives "None".
    parameters[ButtonGoBreadcrumbParaName] = (_totalRuns && _totalRuns() == 1) ? GoButtonGlowString : NoneString;
    // Only an absent type becomes "None"; a present but empty one is sent empty.
    parameters[ButtonVaultBreadcrumbParaName] = vaultType ? *vaultType : std::string(NoneString);
    parameters[ButtonRunTypeParaName] = std::move(runType);
    LogEvent(ButtonsEventName, parameters);
}

void GameOverScreenAnalytics::LogDoubleCoinsInfoEvent(bool wasDoubled, int coinsAmount) {
    LogEvent(DoubleCoinsEventName, AnalyticsParameters{{DoubledUpParaName, wasDoubled ? "True" : "False"},
                                                       {CoinsAmountParaName, std::to_string(coinsAmount)}});
}

void GameOverScreenAnalytics::Reflect(Engine::TypeBuilder<GameOverScreenAnalytics>& t) {
    t.Name("GameOverScreenAnalytics").Implements<IGameOverScreenAnalytics>();
}

} // namespace Vellgate::Analytics
