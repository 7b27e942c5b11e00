/*
 * Ties the effect to the current run through one source per effect type. InitializeType sets the
 * provider there, and each constructor asks the source for a run and keeps the result for the
 * effect's life.
 */
#include "crew/AirborneScoreMultiplierBonusEffect.h"

#include "crew/TypeServiceOf.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Crew {

namespace {
using RunSource = TypeServiceOf<AirborneScoreMultiplierBonusEffect, IBonusEffectRun>;
} // namespace

AirborneScoreMultiplierBonusEffect::AirborneScoreMultiplierBonusEffect(float multiplierFractionalIncrease,
                                                                       std::string analyticsName)
    : ScoreMultiplierBonusEffect(multiplierFractionalIncrease, std::move(analyticsName)), _run(RunSource::Current()) {}

// Must run before the first effect is built: _run is assigned only in the constructor.
void AirborneScoreMultiplierBonusEffect::InitializeType(Engine::Provider<IBonusEffectRun> runProvider) {
    RunSource::Set(std::move(runProvider));
}

void AirborneScoreMultiplierBonusEffect::ResetTypeForTests() { RunSource::Set({}); }

void AirborneScoreMultiplierBonusEffect::Reflect(Engine::TypeBuilder<AirborneScoreMultiplierBonusEffect>& t) {
    t.Name("AirborneScoreMultiplierBonusEffect")
        .Method("InitializeType", &AirborneScoreMultiplierBonusEffect::InitializeType);
}

} // namespace Vellgate::Crew
