/*
 * Ties a score multiplier effect to one lane and to a run source held per type, not passed by the
 * caller. InitializeType sets that source, and the constructor initialises _run from whatever is
 * current at that moment.
 */
#include "crew/LaneScoreMultiplierBonusEffect.h"

#include "crew/TypeServiceOf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Crew {

namespace {
using RunSource = TypeServiceOf<LaneScoreMultiplierBonusEffect, IBonusEffectRun>;
} // namespace

LaneScoreMultiplierBonusEffect::LaneScoreMultiplierBonusEffect(float multiplierFractionalIncrease, Lane lane,
                                                               std::string analyticsName)
    : ScoreMultiplierBonusEffect(multiplierFractionalIncrease, std::move(analyticsName)), _lane(lane),
      _run(RunSource::Current()) {}

void LaneScoreMultiplierBonusEffect::InitializeType(Engine::Provider<IBonusEffectRun> runProvider) {
    RunSource::Set(std::move(runProvider));
}

// Replaces the provider with an empty one, so one test's run source does not carry into the next.
void LaneScoreMultiplierBonusEffect::ResetTypeForTests() { RunSource::Set({}); }

void LaneScoreMultiplierBonusEffect::Reflect(Engine::TypeBuilder<LaneScoreMultiplierBonusEffect>& t) {
    t.Name("LaneScoreMultiplierBonusEffect").Method("InitializeType", &LaneScoreMultiplierBonusEffect::InitializeType);
}

} // namespace Vellgate::Crew
