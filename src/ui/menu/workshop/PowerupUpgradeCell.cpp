/*
 * Answers a workshop card's questions by reading the live game objects at each call, so a change
 * in the wallet, the room or the upgrade shows on the next read. The objects come in through Parts
 * as raw pointers that the cell does not own, and they must outlive it. Each pointer is tested
 * before use, and a missing one yields a neutral answer such as false, zero or an empty key.
 */
#include "ui/menu/workshop/PowerupUpgradeCell.h"

#include "economy/records/IUnlock.h"
#include "economy/records/IUnlockService.h"
#include "economy/records/IWallet.h"
#include "hideout/WorkshopRoom.h"
#include "hideout/services/WorkshopDataService.h"
#include "hideout/upgrades/Upgrade.h"
#include "hideout/upgrades/UpgradeTier.h"
#include "interactables/Powerup.h"

namespace Vellgate::UI::Menu::Workshop {

namespace {
const WorkshopUpgradePresentation& NoPresentation() {
    // The static object lives on after the call, so presentation() can return a reference even
    // when the cell was given none.
    static const WorkshopUpgradePresentation none;
    return none;
}
} // namespace

PowerupUpgradeCell::PowerupUpgradeCell(Parts parts) : _parts(std::move(parts)) {}

const WorkshopUpgradePresentation& PowerupUpgradeCell::presentation() const {
    return _parts.presentation ? *_parts.presentation : NoPresentation();
}

int PowerupUpgradeCell::roomLevel() const { return _parts.room ? _parts.room->currentLevel() : 0; }

std::string PowerupUpgradeCell::UnlockKeyOf(const Hideout::Upgrades::Upgrade* upgrade,
                                            const Interactables::Powerup* powerup) {
    // The unlock asset takes precedence over the powerup, in the same order as in isUnlocked; keep
    // the two in step, or a card would show one unlock's key and another's state.
    if (upgrade && upgrade->unlockAsset) return upgrade->unlockAsset->unlockKey();
    return powerup ? powerup->unlockKey() : std::string();
}

std::string PowerupUpgradeCell::unlockKey() const { return UnlockKeyOf(_parts.upgrade, _parts.powerup); }

Engine::Color PowerupUpgradeCell::iconColor() const { return presentation().iconColor; }

bool PowerupUpgradeCell::hasNextTier() const { return _parts.upgrade && _parts.upgrade->nextTier(); }

// Covers the lock and the existence of a tier only; price and room level are separate questions.
bool PowerupUpgradeCell::nextTierAvailable() const { return isUnlocked() && hasNextTier(); }

bool PowerupUpgradeCell::canAffordNextTier() const {
    const Hideout::Upgrades::UpgradeTier* next = _parts.upgrade ? _parts.upgrade->nextTier() : nullptr;
    // With no next tier the answer is false, so a fully upgraded card never counts as affordable.
    return next && _parts.wallet && _parts.wallet->CanSpend(next->price());
}

bool PowerupUpgradeCell::isRoomRequirementsMet() const {
    const Hideout::Upgrades::UpgradeTier* next = _parts.upgrade ? _parts.upgrade->nextTier() : nullptr;
    // A missing room counts as level 0 and meets only a requirement of 0 or less.
    return next && roomLevel() >= next->requiredRoomLevel();
}

int PowerupUpgradeCell::currentValue() const {
    // The tier index starts at 0, and 0 also stands for having no current tier.
    return _parts.upgrade ? _parts.upgrade->currentTierIndex().value_or(0) : 0;
}

int PowerupUpgradeCell::maxValue() const {
    // This is the last tier's index: five tiers give 4, and an empty list gives -1. The cast comes
    // before the subtraction because an unsigned size of 0 would wrap around.
    return _parts.upgrade ? static_cast<int>(_parts.upgrade->tiers().size()) - 1 : -1;
}

void PowerupUpgradeCell::OnElementSeen() {
    if (_parts.workshopDataService && _parts.upgrade) _parts.workshopDataService->UpgradeWasSeen(*_parts.upgrade);
    if (_parts.powerup) _parts.powerup->seenAsUnlocked = true;
}

void PowerupUpgradeCell::OnClicked(WorkshopUpgradeElement& card) {
    if (_parts.onClicked) _parts.onClicked(card, *this);
}

const Localization::StringIDKey& PowerupUpgradeCell::incrementKey() const { return presentation().incrementKey; }

float PowerupUpgradeCell::currentTierValue() const {
    return _parts.upgrade ? _parts.upgrade->currentTierValue().value_or(0.0f) : 0.0f;
}

bool PowerupUpgradeCell::isBonusEffectActive() const { return _parts.powerup && _parts.powerup->isBonusEffectActive(); }

UnlockOrigin PowerupUpgradeCell::unlockOrigin() const {
    return _parts.upgrade ? _parts.upgrade->unlockOrigin : UnlockOrigin::Default;
}

bool PowerupUpgradeCell::isUnlocked() const {
    // When there is an unlock asset, the service alone decides; without a service the card stays
    // locked, even if the powerup itself is unlocked.
    if (_parts.upgrade && _parts.upgrade->unlockAsset)
        return _parts.unlockService && _parts.unlockService->IsUnlocked(*_parts.upgrade->unlockAsset);
    return _parts.powerup && _parts.powerup->isUnlocked();
}

} // namespace Vellgate::UI::Menu::Workshop
