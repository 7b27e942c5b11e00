/*
 * Links the upgrades to the room, the powerups and the wallet in two separate ways. The
 * constructor walks a fixed table and gives the listed upgrades their duration rule, after which
 * tier reads use that rule without coming back here. The badge half keeps one seen mark per
 * upgrade: UpgradeWasSeen writes it, ShouldShowBreadcrumb reads it, and both ask CanPayNextTier,
 * so they agree on what affordable means. Without an upgrade handler the list stays empty and the
 * badge stays off.
 */
#include "hideout/services/WorkshopDataService.h"

#include "economy/records/IUnlockService.h"
#include "economy/records/IWallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/services/DurationEvaluation.h"
#include "hideout/upgrades/Upgrade.h"
#include "hideout/upgrades/UpgradeHandler.h"
#include "hideout/upgrades/UpgradeTier.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/ScoreBoostPowerup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/SpeedSuitPowerup.h"

namespace Vellgate::Hideout::Services {

namespace {
using Interactables::DurationPowerup;
using Interactables::PowerupHandler;
using Upgrades::Upgrade;
using Upgrades::UpgradeHandler;

// Pairs a member of the handler with the getter of its powerup, so one loop can serve the whole
// table. The getters are captureless lambdas, which convert to plain function pointers; their
// declared return type turns each concrete powerup into the shared base.
struct DurationUpgrade {
    std::shared_ptr<Upgrade> UpgradeHandler::*upgrade;
    DurationEvaluation::PowerupOf powerup;
};

// The nine duration upgrades with their powerups, in the order the rule is
// installed.
const DurationUpgrade DurationUpgrades[] = {
    {&UpgradeHandler::coinMagnetDuration,
     [](const PowerupHandler& p) -> const DurationPowerup* { return p.coinMagnetPowerup(); }},
    {&UpgradeHandler::coinMultiplierDuration,
     [](const PowerupHandler& p) -> const DurationPowerup* { return p.coinMultiplierPowerup(); }},
    {&UpgradeHandler::scoreBoostDuration,
     [](const PowerupHandler& p) -> const DurationPowerup* { return p.scoreBoostPowerup(); }},
    {&UpgradeHandler::doubleJumpDuration,
     [](const PowerupHandler& p) -> const DurationPowerup* { return p.doubleJumpPowerup(); }},
    {&UpgradeHandler::slowFallDuration,
     [](const PowerupHandler& p) -> const DurationPowerup* { return p.slowFallPowerup(); }},
    {&UpgradeHandler::shieldDuration,
     [](const PowerupHandler& p) -> const DurationPowerup* { return p.shieldPowerup(); }},
    {&UpgradeHandler::droneRideDuration,
     [](const PowerupHandler& p) -> const DurationPowerup* { return p.droneRidePowerup(); }},
    {&UpgradeHandler::speedSuitDuration,
     [](const PowerupHandler& p) -> const DurationPowerup* { return p.speedSuitPowerup(); }},
    {&UpgradeHandler::powerGlovesDuration,
     [](const PowerupHandler& p) -> const DurationPowerup* { return p.powerGlovesPowerup(); }},
};
} // namespace

WorkshopDataService::WorkshopDataService(std::shared_ptr<Economy::IWallet> wallet,
                                         std::shared_ptr<UpgradeHandler> upgradeHandler,
                                         std::shared_ptr<WorkshopRoom> workshopRoom,
                                         std::shared_ptr<PowerupHandler> powerupHandler,
                                         std::shared_ptr<Economy::IUnlockService> unlockService)
    : _wallet(std::move(wallet)), _upgradeHandler(std::move(upgradeHandler)), _workshopRoom(std::move(workshopRoom)),
      _unlockService(std::move(unlockService)) {
    if (!_upgradeHandler) return;
    // The raw pointers serve as keys and are not owned here; they stay valid only as long as the
    // handler keeps its upgrades.
    for (const auto& upgrade : _upgradeHandler->GetAllUpgrades())
        _upgradeWorkshopData.emplace_back(upgrade.get(), UpgradeWorkshopState{});
    for (const DurationUpgrade& entry : DurationUpgrades) {
        Upgrade& upgrade = *((*_upgradeHandler).*(entry.upgrade));
        if (upgrade.tiers().empty()) continue;
        // Read while the stored value still comes back unchanged: with the rule already on, a
        // first tier of 10, a 50 percent bonus and a factor of 1 would give a base of 15.
        const float baseValue = upgrade.tiers().front()->tierValue();
        // The rule gets weak references, and this service does not keep powerupHandler itself, so
        // another owner must keep it alive for the factor to apply.
        upgrade.SetValueEvaluation(
            std::make_shared<DurationEvaluation>(std::weak_ptr<const WorkshopRoom>(_workshopRoom), baseValue,
                                                 std::weak_ptr<const PowerupHandler>(powerupHandler), entry.powerup));
    }
}

bool WorkshopDataService::ShouldShowBreadcrumb() const {
    if (!_workshopRoom || !_workshopRoom->isUnlocked()) return false;
    for (const auto& [upgrade, state] : _upgradeWorkshopData) {
        if (!upgrade->nextTier() || state.upgradeSeenAsAffordable) continue;
        // An upgrade with an unlock asset counts as locked when there is no unlock service to ask.
        if (upgrade->unlockAsset && !(_unlockService && _unlockService->IsUnlocked(*upgrade->unlockAsset))) continue;
        if (CanPayNextTier(*upgrade)) return true;
    }
    return false;
}

void WorkshopDataService::UpgradeWasSeen(const Upgrade& upgrade) {
    // Nothing else in this class changes the mark, so losing and regaining the money leaves it set
    // unless a call in between finds the tier too dear.
    if (UpgradeWorkshopState* state = StateOf(upgrade)) state->upgradeSeenAsAffordable = CanPayNextTier(upgrade);
}

const WorkshopDataService::UpgradeWorkshopState*
WorkshopDataService::upgradeWorkshopData(const Upgrade& upgrade) const {
    for (const auto& [held, state] : _upgradeWorkshopData)
        if (held == &upgrade) return &state;
    return nullptr;
}

bool WorkshopDataService::CanPayNextTier(const Upgrade& upgrade) const {
    const Upgrades::UpgradeTier* next = upgrade.nextTier();
    return next && _wallet && _wallet->CanSpend(next->price());
}

WorkshopDataService::UpgradeWorkshopState* WorkshopDataService::StateOf(const Upgrade& upgrade) {
    // The cast only removes the constness the shared lookup adds; the entry belongs to this
    // non-const object, so writing to it is well defined.
    return const_cast<UpgradeWorkshopState*>(std::as_const(*this).upgradeWorkshopData(upgrade));
}

void WorkshopDataService::Reflect(Engine::TypeBuilder<WorkshopDataService>& t) { t.Name("WorkshopDataService"); }

} // namespace Vellgate::Hideout::Services
