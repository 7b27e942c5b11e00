#pragma once
// One tier of a powerup upgrade: a catalogue item bought once, through the
// purchase handler, and its value as the designers stored it (seconds for
// a duration tier, the multiplier for the score boost's power). Least
// form: the workshop issue adds the value's evaluation and the required
// room level.

#include "economy/Purchaseable.h"

namespace Vellgate::Hideout::Upgrades {

class UpgradeTier final : public Economy::Purchaseable {
public:
    float _tierValue = 0.0f;

    float tierValue() const { return _tierValue; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("UpgradeTier").template Base<Economy::Purchaseable>().Field("_tierValue", &UpgradeTier::_tierValue);
    }
};

} // namespace Vellgate::Hideout::Upgrades
