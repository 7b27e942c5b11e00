#pragma once
// A score multiplier bonus that counts only while a run is current and its
// level's current lane is the effect's lane; its display value is the
// whole fraction. Each of the three lane kinds fixes its lane.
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

class LaneScoreMultiplierBonusEffect : public ScoreMultiplierBonusEffect {
public:
    using Lane = Run::Character::Lane;

    LaneScoreMultiplierBonusEffect(float multiplierFractionalIncrease, Lane lane, std::string analyticsName);

    Lane lane() const { return _lane; }
    float AccumulatedWith(float other) const override {
        return _run && _run->IsRunnerInLane(_lane) ? other + value() : other;
    }
    std::string ToString() const override {
        return Text("Score multiplier when in {0}: +{1:P0}", BonusEffectLanes::Name(_lane), value());
    }

    static void InitializeType(Engine::Provider<IBonusEffectRun> runProvider);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<LaneScoreMultiplierBonusEffect>& t);

private:
    Lane _lane;
    std::shared_ptr<IBonusEffectRun> _run;
};

} // namespace Vellgate::Crew
