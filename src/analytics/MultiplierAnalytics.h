#pragma once
// The score multiplier's analytics: "ScoreMultiplierUpgraded" with
// "NewMultiplier" and "PermaCharacterLevels" (for every character in the
// character service's order its level when unlocked, else 0, joined with
// ";"), untimed, to the event analytics and attribution SDKs.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IMultiplierAnalytics.h"

#include <functional>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Analytics {

class MultiplierAnalytics final : public AnalyticsLogger, public IMultiplierAnalytics {
public:
    static constexpr const char* EventIDMultiplierUpgraded = "ScoreMultiplierUpgraded";
    static constexpr const char* EventParamNewMultiplier = "NewMultiplier";
    static constexpr const char* EventParamCharacterLevels = "PermaCharacterLevels";

    // Each character's level, 0 for a locked one, in the characters' order.
    using CharacterLevels = std::function<std::vector<int>()>;

    explicit MultiplierAnalytics(CharacterLevels characterLevels = nullptr)
        : AnalyticsLogger("MultiplierAnalytics"), _characterLevels(std::move(characterLevels)) {}

    void OnMultiplierChanged(float newMultiplier) override;

    static void Reflect(Engine::TypeBuilder<MultiplierAnalytics>& t);

private:
    CharacterLevels _characterLevels;
};

} // namespace Vellgate::Analytics
