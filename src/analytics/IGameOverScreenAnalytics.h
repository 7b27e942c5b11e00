#pragma once
// The game-over screen's analytics events: its button presses and whether
// the run's coins were doubled.

#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Analytics {

class IGameOverScreenAnalytics {
public:
    virtual ~IGameOverScreenAnalytics() = default;
    // homeBreadcrumb: the main-menu button's breadcrumb ("" without one);
    // vaultType: the type of the vault collected in the run, if any.
    virtual void LogGameOverScreenButtonPressed(std::string_view buttonPressedID, std::string_view homeBreadcrumb,
                                                const std::optional<std::string>& vaultType) = 0;
    virtual void LogDoubleCoinsInfoEvent(bool wasDoubled, int coinsAmount) = 0;
};

} // namespace Vellgate::Analytics
