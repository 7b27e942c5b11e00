#pragma once
// The game-over screen's analytics, kept in call order (recorded()); the
// senders come with the analytics subsystem.
// - "GameOverScreenButtons": "ButtonPressed" (the button's id),
//   "HomeBreadcrumb" (the breadcrumb, or "None"), "GoBreadcrumb"
//   ("GoButtonGlow" while the saved statistics count exactly one run, else
//   "None"), "VaultOption" (the vault type, or "None") and "RunType"
//   ("NormalRun": the screen follows normal runs only).
// - "DoubleCoinsInfo": "DoubledUp" ("True"/"False") and "CoinsAmount".

#include "analytics/IGameOverScreenAnalytics.h"
#include "analytics/RecordedAnalyticsEvent.h"

#include <functional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class GameOverScreenAnalytics final : public IGameOverScreenAnalytics {
public:
    static constexpr const char* ButtonsEventName = "GameOverScreenButtons";
    static constexpr const char* DoubleCoinsEventName = "DoubleCoinsInfo";
    static constexpr const char* NoneString = "None";
    static constexpr const char* GoButtonGlowString = "GoButtonGlow";

    // totalRuns: the saved statistics' run count (none: 0).
    explicit GameOverScreenAnalytics(std::function<int()> totalRuns = nullptr) : _totalRuns(std::move(totalRuns)) {}

    void LogGameOverScreenButtonPressed(std::string_view buttonPressedID, std::string_view homeBreadcrumb,
                                        const std::optional<std::string>& vaultType) override;
    void LogDoubleCoinsInfoEvent(bool wasDoubled, int coinsAmount) override;

    const std::vector<RecordedAnalyticsEvent>& recorded() const { return _recorded; }

    static void Reflect(Engine::TypeBuilder<GameOverScreenAnalytics>& t);

private:
    std::function<int()> _totalRuns;
    std::vector<RecordedAnalyticsEvent> _recorded;
};

} // namespace Vellgate::Analytics
