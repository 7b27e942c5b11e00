/*
 * Answers the season pass interface with fixed replies (unlocked, onboarded, no current season),
 * so those checks do not hold XP back from the code under test; a test then reads the recorded
 * calls.
 */
#pragma once
// A season pass whose XP equals the run distance (a distance fraction of
// 1), with the XP multiplier the test sets, recording every accumulation.

#include "liveops/progression/ISeasonPassService.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Tests {

class SeasonPassStandIn final : public LiveOps::Progression::ISeasonPassService {
public:
    struct Accumulated {
        int xp;
        float multiplier;
        std::string source;
    };
    bool isUnlocked() const override { return true; }
    bool onboardingCompleted() const override { return true; }
    float xpMultiplier() const override { return multiplier; }
    float GetXpFromDistance(float distance) const override { return distance; }
    // The source is copied into a string of its own, because a string_view may point at text that
    // is gone by the time the test looks.
    void AccumulateXp(int xp, float effectiveMultiplier, std::string_view source) override {
        accumulated.push_back({xp, effectiveMultiplier, std::string(source)});
    }
    bool isActiveUnlockedAndOnboarded() const override { return true; }
    std::optional<std::string> GetCurrentSeasonId() const override { return std::nullopt; }
    std::optional<LiveOps::Progression::SeasonInfo> GetCurrentSeasonInfo() const override { return std::nullopt; }
    // Drops its argument: a test changes the reply of xpMultiplier by writing the multiplier
    // field.
    void SetXpMultiplier(float) override {}
    bool TryUnlockPremium() override { return false; }
    float multiplier = 1.0f;
    std::vector<Accumulated> accumulated;
};

} // namespace Vellgate::Tests
