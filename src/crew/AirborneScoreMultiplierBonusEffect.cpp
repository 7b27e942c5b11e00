#include "crew/AirborneScoreMultiplierBonusEffect.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Crew {

namespace {

Engine::Provider<IBonusEffectRun>& RunProvider() {
    static Engine::Provider<IBonusEffectRun> provider;
    return provider;
}

} // namespace

AirborneScoreMultiplierBonusEffect::AirborneScoreMultiplierBonusEffect(float multiplierFractionalIncrease,
                                                                       std::string analyticsName)
    : ScoreMultiplierBonusEffect(multiplierFractionalIncrease, std::move(analyticsName)),
      _run(RunProvider() ? RunProvider()() : nullptr) {}

void AirborneScoreMultiplierBonusEffect::InitializeType(Engine::Provider<IBonusEffectRun> runProvider) {
    RunProvider() = std::move(runProvider);
}

void AirborneScoreMultiplierBonusEffect::ResetTypeForTests() { RunProvider() = {}; }

void AirborneScoreMultiplierBonusEffect::Reflect(Engine::TypeBuilder<AirborneScoreMultiplierBonusEffect>& t) {
    t.Name("AirborneScoreMultiplierBonusEffect")
        .Method("InitializeType", &AirborneScoreMultiplierBonusEffect::InitializeType);
}

} // namespace Vellgate::Crew
