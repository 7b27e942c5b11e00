#pragma once
// A score multiplier bonus that counts only while a run is current and its
// runner is in the air; its display value is the whole fraction.
//
// The run comes through InitializeType (once, at start-up) and is taken
// when the effect is built; without one the effect never counts.

#include "crew/IBonusEffectRun.h"
#include "crew/ScoreMultiplierBonusEffect.h"
#include "engine/reflect/Provider.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {

class AirborneScoreMultiplierBonusEffect final : public ScoreMultiplierBonusEffect {
public:
    AirborneScoreMultiplierBonusEffect(float multiplierFractionalIncrease, std::string analyticsName);

    float AccumulatedWith(float other) const override {
        return _run && _run->IsRunnerAirborne() ? other + value() : other;
    }
    std::string ToString() const override { return Text("Score multiplier while in the air: +{0:P0}", value()); }

    static void InitializeType(Engine::Provider<IBonusEffectRun> runProvider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<AirborneScoreMultiplierBonusEffect>& t);

private:
    std::shared_ptr<IBonusEffectRun> _run;
};

} // namespace Vellgate::Crew
