#include "crew/LaneScoreMultiplierBonusEffect.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Crew {

namespace {

Engine::Provider<IBonusEffectRun>& RunProvider() {
    static Engine::Provider<IBonusEffectRun> provider;
    return provider;
}

} // namespace

LaneScoreMultiplierBonusEffect::LaneScoreMultiplierBonusEffect(float multiplierFractionalIncrease, Lane lane,
                                                               std::string analyticsName)
    : ScoreMultiplierBonusEffect(multiplierFractionalIncrease, std::move(analyticsName)), _lane(lane),
      _run(RunProvider() ? RunProvider()() : nullptr) {}

void LaneScoreMultiplierBonusEffect::InitializeType(Engine::Provider<IBonusEffectRun> runProvider) {
    RunProvider() = std::move(runProvider);
}

void LaneScoreMultiplierBonusEffect::ResetTypeForTests() { RunProvider() = {}; }

void LaneScoreMultiplierBonusEffect::Reflect(Engine::TypeBuilder<LaneScoreMultiplierBonusEffect>& t) {
    t.Name("LaneScoreMultiplierBonusEffect").Method("InitializeType", &LaneScoreMultiplierBonusEffect::InitializeType);
}

} // namespace Vellgate::Crew
