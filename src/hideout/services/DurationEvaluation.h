#pragma once
// The workshop's duration rule on the tiers of one duration upgrade (see
// WorkshopDataService): (value + baseValue x room bonus) x the powerup's
// bonus factor, read at every call. The room and the powerup handler are
// held weakly, as the tiers belong to the catalogue data and may outlive
// them: once gone, the bonus is 0 and the factor 1.

#include "hideout/upgrades/IUpgradeTierEvaluation.h"

#include <functional>
#include <memory>

namespace Vellgate::Hideout {
class WorkshopRoom;
}
namespace Vellgate::Interactables {
class DurationPowerup;
class PowerupHandler;
} // namespace Vellgate::Interactables

namespace Vellgate::Hideout::Services {

class DurationEvaluation final : public Upgrades::IUpgradeTierEvaluation {
public:
    using PowerupOf = const Interactables::DurationPowerup* (*)(const Interactables::PowerupHandler&);

    DurationEvaluation(std::weak_ptr<const WorkshopRoom> workshopRoom, float baseValue,
                       std::weak_ptr<const Interactables::PowerupHandler> powerups, PowerupOf powerup)
        : _workshopRoom(std::move(workshopRoom)), _baseValue(baseValue), _powerups(std::move(powerups)),
          _powerup(powerup) {}

    float baseValue() const { return _baseValue; }
    float Evaluate(float value) const override;

private:
    std::weak_ptr<const WorkshopRoom> _workshopRoom;
    float _baseValue;
    std::weak_ptr<const Interactables::PowerupHandler> _powerups;
    PowerupOf _powerup;
};

} // namespace Vellgate::Hideout::Services
