#pragma once
// One tier of a powerup upgrade: a catalogue item bought once, through the
// purchase handler, its value as the designers stored it (seconds for a
// duration tier, the multiplier for the score boost's power) and the
// workshop room level from which the workshop sells it.
//
// tierValue() is the stored value through the tier's evaluation, read at
// every call; every reader of a tier's value goes through it. A tier has
// no evaluation of its own until its upgrade installs one (the default
// rule: the stored value).

#include "economy/records/Purchaseable.h"
#include "hideout/upgrades/IUpgradeTierEvaluation.h"

#include <memory>

namespace Vellgate::Hideout::Upgrades {

class UpgradeTier final : public Economy::Purchaseable {
public:
    float _tierValue = 0.0f;
    int _requiredRoomLevel = 0;

    float tierValue() const { return _tierEvaluation ? _tierEvaluation->Evaluate(_tierValue) : _tierValue; }
    float storedTierValue() const { return _tierValue; }
    int requiredRoomLevel() const { return _requiredRoomLevel; }
    const IUpgradeTierEvaluation* tierEvaluation() const { return _tierEvaluation.get(); }
    void setTierEvaluation(std::shared_ptr<const IUpgradeTierEvaluation> evaluation) {
        _tierEvaluation = std::move(evaluation);
    }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("UpgradeTier")
            .template Base<Economy::Purchaseable>()
            .Field("_tierValue", &UpgradeTier::_tierValue)
            .Field("_requiredRoomLevel", &UpgradeTier::_requiredRoomLevel);
    }

private:
    std::shared_ptr<const IUpgradeTierEvaluation> _tierEvaluation;
};

} // namespace Vellgate::Hideout::Upgrades
