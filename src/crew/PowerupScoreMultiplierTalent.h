#pragma once
// A talent: a score multiplier bonus while one powerup runs (the closed
// PowerupScoreMultiplierBonusEffect of _powerup's class). The powerup
// handler comes through InitializeType (once, at start-up) and is asked
// each time the effect is built.
//
// Fails: a flag other than CoinMagnet, CoinMultiplier, DoubleJump,
// DroneRide or SlowFall is an ArgumentOutOfRangeError on "_powerup",
// "<flag's name> is not supported"; a handler without that powerup the
// effect's TypeAccessError.

#include "crew/EffectSizeForm.h"
#include "crew/PowerupClasses.h"
#include "crew/Talent.h"

#include <memory>

namespace Vellgate::Crew {

class IBonusEffectPowerups;

class PowerupScoreMultiplierTalent final : public Talent {
public:
    static constexpr std::string_view ClassId = "PowerupScoreMultiplierTalent";

    float _scoreMultiplierIncreaseFraction = 0.0f;
    Interactables::PowerupType _powerup{};

    std::string_view classId() const override { return ClassId; }
    std::optional<std::string> formattedEffectSize() const override {
        return FormatEffectSize(EffectSizeForm::PlusPercentage, _scoreMultiplierIncreaseFraction);
    }
    std::optional<std::string> DataProblem() const override;

    static void InitializeType(Engine::Provider<IBonusEffectPowerups> powerupHandler);
    static void ResetTypeForTests();

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name(ClassId)
            .template Base<Talent>()
            .Field("_scoreMultiplierIncreaseFraction", &PowerupScoreMultiplierTalent::_scoreMultiplierIncreaseFraction)
            .Field("_powerup", &PowerupScoreMultiplierTalent::_powerup)
            .Method("InitializeType", &PowerupScoreMultiplierTalent::InitializeType);
    }

protected:
    std::unique_ptr<IBonusEffect> CreateBonusEffect() override;
};

} // namespace Vellgate::Crew
