#pragma once
// A score multiplier bonus that counts only while one powerup is Active
// (Inactive and Paused add nothing); its display value is the whole
// fraction. Each closed class is a kind of its own.
//
// The powerup is looked up once, when the effect is built, in the handler
// given (which it keeps alive).
//
// Fails: a handler without a powerup of the class is a TypeAccessError
// "No powerup of type: " followed by the class name.

#include "crew/IBonusEffectPowerup.h"
#include "crew/IBonusEffectPowerups.h"
#include "crew/PowerupClasses.h"
#include "crew/ScoreMultiplierBonusEffect.h"
#include "engine/base/Errors.h"

#include <memory>

namespace Vellgate::Crew {

template <class TPowerup>
class PowerupScoreMultiplierBonusEffect final : public ScoreMultiplierBonusEffect {
public:
    PowerupScoreMultiplierBonusEffect(float multiplierFractionalIncrease,
                                      std::shared_ptr<const IBonusEffectPowerups> powerupHandler,
                                      std::string analyticsName)
        : ScoreMultiplierBonusEffect(multiplierFractionalIncrease, std::move(analyticsName)),
          _powerupHandler(std::move(powerupHandler)),
          _powerup(_powerupHandler ? _powerupHandler->FindBonusEffectPowerup(PowerupClass<TPowerup>::className)
                                   : nullptr) {
        if (!_powerup)
            throw Engine::TypeAccessError("No powerup of type: " + std::string(PowerupClass<TPowerup>::className));
    }

    float AccumulatedWith(float other) const override { return _powerup->isActive() ? other + value() : other; }
    std::string ToString() const override {
        return Text("Score multiplier with {0}: +{1:P0}", _powerup->lowerCaseName(), value());
    }

private:
    std::shared_ptr<const IBonusEffectPowerups> _powerupHandler;
    const IBonusEffectPowerup* _powerup;
};

} // namespace Vellgate::Crew
