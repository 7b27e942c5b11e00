#pragma once
// What ties the workshop's upgrades to the room and the powerups, one
// instance for the application, made at start-up (so that the first run
// already reads the room bonus and the bonus effects):
//
// - The duration rule (DurationEvaluation), installed on the nine duration
//   upgrades at construction: a tier's read value is (stored value + the
//   upgrade's first tier value x the room level's durationUpgradeBonus /
//   100) x the powerup's accumulatedDurationBonusEffectFactor, in single
//   precision, read at every call, neither rounded nor clamped. The first
//   tier's value is read before the rule is installed. The score boost's
//   power keeps the stored values. Without the room (or its level info)
//   the bonus is 0; without the powerup the factor is 1.
// - The workshop badge: ShouldShowBreadcrumb is true while the room is
//   unlocked and some upgrade has a next tier, an unlock asset the unlock
//   service reports unlocked (none: unlocked), was not seen as affordable, and the wallet can pay that tier.
//   UpgradeWasSeen marks an upgrade seen as affordable when it has a next
//   tier the wallet can pay now, else clears the mark; the marks are held
//   in memory only and start false at every application start.

#include <memory>
#include <vector>

namespace Vellgate::Economy {
class IUnlockService;
class IWallet;
} // namespace Vellgate::Economy
namespace Vellgate::Hideout {
class WorkshopRoom;
}
namespace Vellgate::Hideout::Upgrades {
class Upgrade;
class UpgradeHandler;
} // namespace Vellgate::Hideout::Upgrades
namespace Vellgate::Interactables {
class PowerupHandler;
}

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout::Services {

class WorkshopDataService {
public:
    struct UpgradeWorkshopState {
        bool upgradeSeenAsAffordable = false;
    };

    WorkshopDataService(std::shared_ptr<Economy::IWallet> wallet,
                        std::shared_ptr<Upgrades::UpgradeHandler> upgradeHandler,
                        std::shared_ptr<WorkshopRoom> workshopRoom,
                        std::shared_ptr<Interactables::PowerupHandler> powerupHandler,
                        std::shared_ptr<Economy::IUnlockService> unlockService = nullptr);

    bool ShouldShowBreadcrumb() const;
    void UpgradeWasSeen(const Upgrades::Upgrade& upgrade);
    // Null for an upgrade the handler does not hold.
    const UpgradeWorkshopState* upgradeWorkshopData(const Upgrades::Upgrade& upgrade) const;

    static void Reflect(Engine::TypeBuilder<WorkshopDataService>& t);

private:
    bool CanPayNextTier(const Upgrades::Upgrade& upgrade) const;
    UpgradeWorkshopState* StateOf(const Upgrades::Upgrade& upgrade);

    std::shared_ptr<Economy::IWallet> _wallet;
    std::shared_ptr<Upgrades::UpgradeHandler> _upgradeHandler;
    std::shared_ptr<WorkshopRoom> _workshopRoom;
    std::shared_ptr<Economy::IUnlockService> _unlockService;
    std::vector<std::pair<const Upgrades::Upgrade*, UpgradeWorkshopState>> _upgradeWorkshopData;
};

} // namespace Vellgate::Hideout::Services
