#pragma once
// The season pass. Least form: locked and without seasons (no XP is
// earned or kept); the season-pass issue adds seasons, tracks and the
// payout, and binds it for ISeasonPassService.

#include "liveops/progression/ISeasonPassService.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::LiveOps::Progression {

class SeasonPassService final : public ISeasonPassService {
public:
    bool isUnlocked() const override { return false; }
    bool onboardingCompleted() const override { return false; }
    float xpMultiplier() const override { return 1.0f; }
    float GetXpFromDistance(float) const override { return 0.0f; }
    void AccumulateXp(int, float, std::string_view) override {}
    bool isActiveUnlockedAndOnboarded() const override { return false; }
    std::optional<std::string> GetCurrentSeasonId() const override { return std::nullopt; }
    std::optional<SeasonInfo> GetCurrentSeasonInfo() const override { return std::nullopt; }
    void SetXpMultiplier(float) override {}
    bool TryUnlockPremium() override { return false; }

    static void Reflect(Engine::TypeBuilder<SeasonPassService>& t);
};

} // namespace Vellgate::LiveOps::Progression
