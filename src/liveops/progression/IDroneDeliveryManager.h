#pragma once
// The drone delivery as the track's hammer spawners, the badge conditions,
// the bonus events and the dailies' views read it: the crate grid (width x
// height crates, indices 0 .. crateCount - 1 in layout order), how many
// hammers may be out on the track at once and the run time of the day the
// next hammer needs; whether the feature is unlocked, today's crates all
// opened and new hammers seen; the crates' rewards and their opening. The
// service is liveops/services' DroneDeliveryManager.
//
// Every query that takes a crate index first rolls an expired grid over;
// a locked feature or an index outside the grid answers none / false and
// changes nothing.

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

#include <optional>
#include <vector>

namespace Vellgate::Economy {
class Loot;
class LootParameters;
} // namespace Vellgate::Economy

namespace Vellgate::LiveOps::Progression {

class IDroneDeliveryManager {
public:
    virtual ~IDroneDeliveryManager() = default;

    virtual int crateCount() const = 0;
    virtual int maxHammerSpawnsAtOneTime() const = 0;
    virtual bool droneDeliveryUnlocked() const = 0;
    // Unlocked and every crate of the day opened.
    virtual bool droneDeliveryComplete() const = 0;
    // False from the moment the hammer count rises until the dailies popup
    // shows the drone delivery tab.
    virtual bool newHammersSeen() const = 0;
    // R(0) = the minimum required run time; R(n) = R(n - 1) + the required
    // increase + the per-hammer increase x n; 0 for a negative count.
    virtual float GetRequiredRunTimeForHammerSpawn(int currentHammerCount) const = 0;

    virtual int gridWidth() const = 0;
    virtual int gridHeight() const = 0;
    // The reward whose payout unlocks the feature (null when none is named).
    virtual Economy::LootParameters* requiredUnlock() const = 0;
    virtual bool droneDeliveryTabSeenAfterUnlock() const = 0;
    // Set by the drone delivery tab at its first showing after the unlock.
    virtual void setDroneDeliveryTabSeenAfterUnlock(bool value) { (void)value; }
    // Whether the tab has played its reveal for the current grid (a new
    // grid clears it).
    virtual bool crateShufflingSeenForCurrentLoot() const { return true; }
    virtual void setCrateShufflingSeenForCurrentLoot(bool value) { (void)value; }
    // The grid's expiry as stored: the local midnight marked UTC.
    virtual Engine::DateTime expireTime() const = 0;
    // One entry per crate; none for an empty crate. No roll-over check.
    virtual const std::vector<std::optional<Economy::Loot>>& currentLootTable() const = 0;
    // Rolls the grid over when it has expired or no longer fits the grid
    // size; true when it made a new grid.
    virtual bool VerifyLootTable() = 0;
    virtual std::optional<Economy::Loot> GetLootAt(int index) = 0;
    virtual bool IsCrateOpen(int index) = 0;
    // Spends one hammer and pays the crate; none for an empty, open or
    // unknown crate, a locked feature or a spend the wallet refused.
    virtual std::optional<Economy::Loot> OpenCrate(int index) = 0;
    virtual void SetNewHammersSeen() = 0;
    // Raised while a crate is opened, after its hammer was spent.
    virtual Engine::EventView<> onCrateOpened() = 0;
};

} // namespace Vellgate::LiveOps::Progression
