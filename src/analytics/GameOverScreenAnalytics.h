#pragma once
// The game-over screen's analytics, untimed, to the event analytics and
// attribution SDKs:
// - "GameOverScreenButtons": "ButtonPressed" (the button's id),
//   "HomeBreadcrumb" (the main-menu button's breadcrumb, or "None"),
//   "GoBreadcrumb" ("GoButtonGlow" while the saved statistics count
//   exactly one run, else "None"), "VaultOption" (the type of the vault
//   collected in the run, or "None") and "RunType" (the finished run's
//   mode suffix, "NormalRun" when empty).
// - "DoubleCoinsInfo": "DoubledUp" ("True"/"False") and "CoinsAmount".

#include "analytics/AnalyticsLogger.h"
#include "analytics/IGameOverScreenAnalytics.h"

#include <functional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class GameOverScreenAnalytics final : public AnalyticsLogger, public IGameOverScreenAnalytics {
public:
    static constexpr const char* ButtonsEventName = "GameOverScreenButtons";
    static constexpr const char* ButtonPressedParaName = "ButtonPressed";
    static constexpr const char* ButtonHomeBreadcrumbParaName = "HomeBreadcrumb";
    static constexpr const char* ButtonGoBreadcrumbParaName = "GoBreadcrumb";
    static constexpr const char* ButtonVaultBreadcrumbParaName = "VaultOption";
    static constexpr const char* ButtonRunTypeParaName = "RunType";
    static constexpr const char* DoubleCoinsEventName = "DoubleCoinsInfo";
    static constexpr const char* DoubledUpParaName = "DoubledUp";
    static constexpr const char* CoinsAmountParaName = "CoinsAmount";
    static constexpr const char* NoneString = "None";
    static constexpr const char* GoButtonGlowString = "GoButtonGlow";
    static constexpr const char* NormalRunString = "NormalRun";

    // totalRuns: the saved statistics' run count (none: 0); runSuffix: the
    // finished run's mode suffix (none: the normal run's empty one).
    explicit GameOverScreenAnalytics(std::function<int()> totalRuns = nullptr,
                                     std::function<std::string()> runSuffix = nullptr)
        : AnalyticsLogger("GameOverScreenAnalytics"), _totalRuns(std::move(totalRuns)),
          _runSuffix(std::move(runSuffix)) {}

    void LogGameOverScreenButtonPressed(std::string_view buttonPressedID, std::string_view homeBreadcrumb,
                                        const std::optional<std::string>& vaultType) override;
    void LogDoubleCoinsInfoEvent(bool wasDoubled, int coinsAmount) override;

    static void Reflect(Engine::TypeBuilder<GameOverScreenAnalytics>& t);

private:
    std::function<int()> _totalRuns;
    std::function<std::string()> _runSuffix;
};

} // namespace Vellgate::Analytics
