#pragma once
// One tier of a powerup upgrade: a catalogue item bought once, through the
// purchase handler. Least form: the catalogue fields only; the workshop
// issue adds the tier's value.

#include "economy/Purchaseable.h"

namespace Vellgate::Hideout::Upgrades {

class UpgradeTier final : public Economy::Purchaseable {
public:
    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("UpgradeTier").template Base<Economy::Purchaseable>();
    }
};

} // namespace Vellgate::Hideout::Upgrades
