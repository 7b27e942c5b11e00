#pragma once
// The season pass. Least form: locked and without seasons (no XP is kept),
// but a run's distance earns its XP through the designer data's XP
// distance fraction; the season-pass issue adds seasons, tracks and the
// payout.
//
// Fails: without designer data, or with a fraction that is not above 0
// (logged at error level when made), distance earns no XP.

#include "liveops/progression/ISeasonPassService.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Progression {

class SeasonPassParameters;

class SeasonPassService final : public ISeasonPassService {
public:
    explicit SeasonPassService(std::shared_ptr<const SeasonPassParameters> parameters = nullptr);

    bool isUnlocked() const override { return false; }
    bool onboardingCompleted() const override { return false; }
    float xpMultiplier() const override { return 1.0f; }
    float GetXpFromDistance(float distance) const override;
    void AccumulateXp(int, float, std::string_view) override {}
    bool isActiveUnlockedAndOnboarded() const override { return false; }
    std::optional<std::string> GetCurrentSeasonId() const override { return std::nullopt; }
    std::optional<SeasonInfo> GetCurrentSeasonInfo() const override { return std::nullopt; }
    void SetXpMultiplier(float) override {}
    bool TryUnlockPremium() override { return false; }

    static void Reflect(Engine::TypeBuilder<SeasonPassService>& t);

private:
    std::shared_ptr<const SeasonPassParameters> _parameters;
};

} // namespace Vellgate::LiveOps::Progression
