#pragma once
// One robot as the game sees it: an assignee of the missions and of vault
// hacking with a colour and an ability, its saved level (one star per 10
// levels) and its level-up. Robots::RobotData is the one implementation,
// made by the robot service; this interface is what the modules below the
// economy (abilities, analytics, rewards, the robot views) read.
//
// Level-up price: the next level's price with other colours' robot
// blueprints charged as the robot's own and the coins multiplied by the
// robot room's current coin multiplier (rounded up), one item per
// currency. None at the maximum level.

#include "crew/IAssigneeStats.h"
#include "crew/abilities/IAble.h"
#include "economy/records/CurrencyItem.h"
#include "hideout/IColorAffinity.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/IVaultOpeningAssignee.h"

#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Crew {

class RobotParameters;

class IRobotData : public virtual Hideout::IMissionAssignee,
                   public virtual Hideout::IVaultOpeningAssignee,
                   public Hideout::IColorAffinity,
                   public Abilities::IAble,
                   public IAssigneeStats {
public:
    virtual const RobotParameters& parameters() const = 0;
    const std::string& id() const override = 0;
    // One declaration over the assignee's and the stats' (both bases name them).
    bool isUnlocked() const override = 0;
    int stars() const override = 0;
    int maxStars() const override = 0;
    const Hideout::ColorAffinity* colorAffinity() const override = 0;
    // The parameters' display name.
    const std::string& displayName() const override;
    // The saved level; none while the robot has no saved state.
    virtual std::optional<int> robotLevel() const = 0;
    // The saved level, 0 while the robot has no saved state.
    virtual int level() const = 0;
    virtual int maxLevel() const = 0;
    virtual bool hasNextLevel() const = 0;
    virtual bool giveStarNextLevel() const = 0;
    // A next level, the robot free and the wallet able to pay its price.
    virtual bool canLevelUp() const = 0;
    virtual std::optional<std::vector<Economy::CurrencyItem>> GetCostToLevelUp() const = 0;
    // False with nothing spent at the maximum level, while the robot is on
    // an assignment, or when the wallet refuses; costToLevelUp holds the
    // price the purchase asked (none at the maximum).
    virtual bool TryLevelUp(std::optional<std::vector<Economy::CurrencyItem>>& costToLevelUp) = 0;
    // Creates the saved state at level 1; nothing when one exists.
    virtual void Unlock() = 0;
    // Refreshes the newly-upgradeable badge first.
    virtual bool newlyUpgradeable() = 0;
    virtual void WasSeen() = 0;
};

} // namespace Vellgate::Crew
