// The bonus-effect folds of one run step over a full talent tree: every
// tier's talent and every skin's perk switched on (the content's nine:
// permanent, per-point, airborne, lane and powerup score bonuses, a coin
// upgrade chance, a coin-magnet duration, a free revive and a multiplier
// addend), the runner jumping every other step. A step reads the score
// multiplier, a powerup's duration factor, the coin upgrade chance and the
// multiplier addend. Allocations per step are counted (they must stay 0).

#include "allocation/AllocationCounter.h"
#include "crew/AirborneScoreMultiplierBonusEffect.h"
#include "crew/AllPowerupsDurationBonusEffect.h"
#include "crew/BonusEffectService.h"
#include "crew/CoinUpgradeBonusEffect.h"
#include "crew/FreeReviveBonusEffect.h"
#include "crew/IBonusEffectPowerup.h"
#include "crew/IBonusEffectPowerups.h"
#include "crew/IBonusEffectRun.h"
#include "crew/ITalentAnalytics.h"
#include "crew/ITalentSaveData.h"
#include "crew/LeftLaneScoreMultiplierBonusEffect.h"
#include "crew/PermanentScoreMultiplierBonusEffect.h"
#include "crew/PowerupDurationBonusEffect.h"
#include "crew/PowerupScoreMultiplierBonusEffect.h"
#include "crew/ScoreMultiplierAdditiveBonusEffect.h"
#include "crew/ScoreMultiplierPerTalentPointBonusEffect.h"
#include "crew/TalentData.h"
#include "crew/TalentService.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vellgate::Crew;

class Runner final : public IBonusEffectRun {
public:
    bool IsRunnerAirborne() const override { return !grounded; }
    // Only a query for the left lane answers true, so the runner stays in the left lane at every
    // step while the airborne state changes.
    bool IsRunnerInLane(Vellgate::Run::Character::Lane lane) const override { return lane == BonusEffectLanes::Left; }
    bool grounded = true;
};

// Serves as both the lookup and the powerup it finds: whatever name is asked for, the answer is
// this one object, and it is always active.
class Magnet final : public IBonusEffectPowerup, public IBonusEffectPowerups {
public:
    bool isActive() const override { return true; }
    const std::string& lowerCaseName() const override { return _name; }
    const IBonusEffectPowerup* FindBonusEffectPowerup(std::string_view) const override { return this; }

private:
    // Kept as a member because lowerCaseName returns a reference, which must outlive the call.
    std::string _name = "coinmagnetpowerup";
};

class Save final : public ITalentSaveData {
public:
    // A constant, non-zero count gives a per-point bonus something to scale.
    int talentPoints() const override { return 12; }
    void setTalentPoints(int) override {}
    void ActivateTalent(std::string_view) override {}
    void DeactivateTalent(std::string_view) override {}
    // No talent counts as active in the save; the benchmark activates its effects itself.
    bool IsTalentActive(std::string_view) const override { return false; }
};

class Analytics final : public ITalentAnalytics {
public:
    void LogAccumulatedTalentPoints(int, int) override {}
};

void BM_RunStepFolds(benchmark::State& state) {
    auto runner = std::make_shared<Runner>();
    // The runner supplier is set per type, not per effect, so it is installed before the effects
    // are built and reset at the end. Each lambda holds its own shared_ptr to the runner.
    AirborneScoreMultiplierBonusEffect::InitializeType([runner] { return runner; });
    LaneScoreMultiplierBonusEffect::InitializeType([runner] { return runner; });
    auto magnet = std::make_shared<Magnet>();
    // Passed to the talent service as a plain pointer, so it is declared first and destroyed after
    // it.
    Save save;
    auto service = std::make_shared<BonusEffectService>();
    TalentService talents(std::make_shared<TalentData>(), &save, service, std::make_shared<Analytics>());
    std::vector<std::unique_ptr<IBonusEffect>> effects;
    effects.push_back(std::make_unique<PermanentScoreMultiplierBonusEffect>(0.1f, "a"));
    effects.push_back(std::make_unique<CoinUpgradeBonusEffect>(0.05f, "b"));
    effects.push_back(std::make_unique<LeftLaneScoreMultiplierBonusEffect>(0.1f, "c"));
    effects.push_back(std::make_unique<AirborneScoreMultiplierBonusEffect>(0.2f, "d"));
    effects.push_back(
        std::make_unique<PowerupDurationBonusEffect<Vellgate::Interactables::CoinMagnetPowerup>>(0.2f, "e"));
    effects.push_back(std::make_unique<ScoreMultiplierPerTalentPointBonusEffect>(0.01f, talents, "f"));
    // None of the folds in the loop asks for this kind; it only makes the active set complete.
    effects.push_back(std::make_unique<FreeReviveBonusEffect>(1, "g"));
    effects.push_back(std::make_unique<PowerupScoreMultiplierBonusEffect<Vellgate::Interactables::CoinMagnetPowerup>>(
        0.25f, magnet, "h"));
    effects.push_back(std::make_unique<ScoreMultiplierAdditiveBonusEffect>(1, "i"));
    for (const auto& effect : effects)
        service->ActivateEffect(*effect);
    const IBonusEffectService& bonus = *service;

    // Read once all effects are active, so building and activating them is not counted.
    const long long before = Vellgate::Testing::AllocationCount();
    for (auto _ : state) {
        // Flipped before the folds: the runner starts grounded, so the first step is airborne, the
        // second grounded, and so on.
        runner->grounded = !runner->grounded;
        // No effect is created as this type itself; it is the general kind requested for the
        // various score bonuses above.
        float sum = bonus.GetAccumulativeEffect<ScoreMultiplierBonusEffect, float>();
        // A powerup's duration takes two folds, one for its own type and one for bonuses to all
        // powerups.
        sum += bonus.GetAccumulativeEffect<PowerupDurationBonusEffect<Vellgate::Interactables::CoinMagnetPowerup>,
                                           float>() +
               bonus.GetAccumulativeEffect<AllPowerupsDurationBonusEffect, float>();
        sum += bonus.GetAccumulativeEffect<CoinUpgradeBonusEffect, float>();
        // The addend is folded as an int, like the value it was created with, and converted only
        // to join the sum. The sum mixes unlike quantities and has no meaning; it keeps every
        // fold's result in use.
        sum += static_cast<float>(bonus.GetAccumulativeEffect<ScoreMultiplierAdditiveBonusEffect, int>());
        benchmark::DoNotOptimize(sum);
    }
    state.counters["allocs/step"] =
        static_cast<double>(Vellgate::Testing::AllocationCount() - before) / static_cast<double>(state.iterations());
    // The vector owns the effects and is destroyed before the local service pointer, so they are
    // deactivated first, while they still exist.
    for (const auto& effect : effects)
        service->DeactivateEffect(*effect);
    AirborneScoreMultiplierBonusEffect::ResetTypeForTests();
    LaneScoreMultiplierBonusEffect::ResetTypeForTests();
}
BENCHMARK(BM_RunStepFolds);

} // namespace
