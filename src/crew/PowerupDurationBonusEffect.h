#pragma once
// A fraction added to one duration powerup's duration factor:
// 1 + S(this powerup's kind) + S(all powerups). PowerupDurationBonusEffect<>
// is the abstract kind of every powerup's; each closed class
// (PowerupDurationBonusEffect<Interactables::ShieldPowerup> ...) is a kind
// of its own, so a request for one powerup sees only its effects.

#include "crew/BonusEffect.h"
#include "crew/PowerupClasses.h"

namespace Vellgate::Crew {

template <class TPowerup = void>
class PowerupDurationBonusEffect;

template <>
class PowerupDurationBonusEffect<void> : public BonusEffect<float> {
public:
    float durationFractionalIncrease() const { return value(); }
    std::string ToString() const override = 0;

protected:
    PowerupDurationBonusEffect(float durationFractionalIncrease, std::string analyticsName)
        : BonusEffect(durationFractionalIncrease, std::move(analyticsName)) {}
};

template <class TPowerup>
class PowerupDurationBonusEffect final : public PowerupDurationBonusEffect<void> {
public:
    PowerupDurationBonusEffect(float durationFractionalIncrease, std::string analyticsName)
        : PowerupDurationBonusEffect<void>(durationFractionalIncrease, std::move(analyticsName)) {}

    std::string ToString() const override {
        return Text("Powerup Duration - {0}: +{1:P0}", PowerupClass<TPowerup>::className, value());
    }
};

} // namespace Vellgate::Crew
