#include "analytics/GameOverScreenAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void GameOverScreenAnalytics::LogGameOverScreenButtonPressed(std::string_view buttonPressedID,
                                                             std::string_view homeBreadcrumb,
                                                             const std::optional<std::string>& vaultType) {
    AnalyticsParameters parameters;
    parameters["ButtonPressed"] = std::string(buttonPressedID);
    parameters["HomeBreadcrumb"] = homeBreadcrumb.empty() ? std::string(NoneString) : std::string(homeBreadcrumb);
    parameters["GoBreadcrumb"] = (_totalRuns && _totalRuns() == 1) ? GoButtonGlowString : NoneString;
    parameters["VaultOption"] = vaultType ? *vaultType : std::string(NoneString);
    parameters["RunType"] = "NormalRun";
    _recorded.push_back({ButtonsEventName, std::move(parameters)});
}

void GameOverScreenAnalytics::LogDoubleCoinsInfoEvent(bool wasDoubled, int coinsAmount) {
    AnalyticsParameters parameters;
    parameters["DoubledUp"] = wasDoubled ? "True" : "False";
    parameters["CoinsAmount"] = std::to_string(coinsAmount);
    _recorded.push_back({DoubleCoinsEventName, std::move(parameters)});
}

void GameOverScreenAnalytics::Reflect(Engine::TypeBuilder<GameOverScreenAnalytics>& t) {
    t.Name("GameOverScreenAnalytics").Implements<IGameOverScreenAnalytics>();
}

} // namespace Vellgate::Analytics
