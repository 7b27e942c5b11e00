#pragma once
// The fixed table of the ten powerup kinds (data(), in the row and column
// order of the influence matrices) and its lookups by type, pickup name and
// powerup name. The names compare exactly, so only the lowercased names
// find a row; None, All and unknown names find none.

#include "interactables/PowerupReferenceCollection.h"

#include <map>
#include <vector>

namespace Vellgate::Interactables {

class PowerupReferences {
public:
    PowerupReferences();

    static const std::vector<PowerupReferenceCollection>& data();

    const PowerupReferenceCollection* GetPowerupReferenceFromPowerupType(PowerupType type) const;
    const PowerupReferenceCollection* GetPowerupReferenceFromPickupName(const std::string& pickupName) const;
    const PowerupReferenceCollection* GetPowerupReferenceFromPowerupName(const std::string& powerupName) const;
    bool DoesPowerupExist(const std::string& powerupName) const;
    bool DoesPickupExist(const std::string& pickupName) const;
    bool DoesPowerupTypeExist(PowerupType type) const;

private:
    std::map<std::string, const PowerupReferenceCollection*> _powerupReferencesByPickup;
    std::map<std::string, const PowerupReferenceCollection*> _powerupReferencesByPowerup;
    std::map<PowerupType, const PowerupReferenceCollection*> _powerupReferencesByType;
};

} // namespace Vellgate::Interactables
