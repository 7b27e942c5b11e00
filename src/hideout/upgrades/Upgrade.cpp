/*
 * Works out which tier of an upgrade is current and which comes next from the ids the inventory
 * owns, and keeps both in step with it. Construction computes them once; after that the two
 * inventory subscriptions drive the recomputation, and an addition that advances the upgrade is
 * also published and logged. The tiers are borrowed pointers into the designer data, so a tier's
 * place is found by address.
 */
#include "hideout/upgrades/Upgrade.h"

#include "hideout/upgrades/IUpgradeAnalytics.h"
#include "hideout/upgrades/IUpgradeInventory.h"
#include "hideout/upgrades/UpgradeParameters.h"
#include "hideout/upgrades/UpgradeTier.h"

namespace Vellgate::Hideout::Upgrades {

namespace {

// The pointers lead into parameters->tiers itself, so growing or reassigning that vector later
// would leave them dangling. Null parameters give an empty list.
std::vector<UpgradeTier*> TiersOf(UpgradeParameters* parameters) {
    std::vector<UpgradeTier*> tiers;
    if (parameters)
        for (UpgradeTier& tier : parameters->tiers)
            tiers.push_back(&tier);
    return tiers;
}

} // namespace

Upgrade::Upgrade(std::vector<UpgradeTier*> tiers, std::shared_ptr<IUpgradeInventory> inventory,
                 std::shared_ptr<IUpgradeAnalytics> analytics)
    : _tiers(std::move(tiers)), _inventory(std::move(inventory)), _analytics(std::move(analytics)) {
    if (_inventory) {
        // Both handlers capture this, so they rely on the upgrade staying at its address.
        _added = _inventory->onAddedOwnedItem().Subscribe([this](const std::string& id) { OnAddedOwnedItem(id); });
        _removed =
            _inventory->onRemovedOwnedItem().Subscribe([this](const std::string& id) { OnRemovedOwnedItem(id); });
    }
    RefreshNextAndCurrentTiers();
}

Upgrade::Upgrade(UpgradeParameters* parameters, std::shared_ptr<IUpgradeInventory> inventory,
                 std::shared_ptr<IUpgradeAnalytics> analytics)
    : Upgrade(TiersOf(parameters), std::move(inventory), std::move(analytics)) {
    if (!parameters) return;
    presentation = parameters->presentation;
    // The empty deleter makes this a non-owning pointer: the unlock belongs to the designer data
    // and must not be deleted here.
    if (parameters->unlockParameters)
        unlockAsset = std::shared_ptr<Economy::IUnlock>(parameters->unlockParameters, [](Economy::IUnlock*) {});
    unlockOrigin = parameters->unlockOrigin;
}

std::optional<int> Upgrade::currentTierIndex() const {
    for (std::size_t i = 0; i < _tiers.size(); ++i)
        if (_tiers[i] == _currentTier) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<float> Upgrade::currentTierValue() const {
    if (!_currentTier) return std::nullopt;
    return _currentTier->tierValue();
}

bool Upgrade::IsOwned(const UpgradeTier& tier) const { return _inventory && _inventory->HasItem(tier.id()); }

void Upgrade::SetValueEvaluation(std::shared_ptr<const IUpgradeTierEvaluation> evaluation) {
    for (UpgradeTier* tier : _tiers)
        tier->setTierEvaluation(evaluation);
}

void Upgrade::RefreshNextAndCurrentTiers() {
    _currentTier = nullptr;
    _nextTier = nullptr;
    // Stops at the first gap. With tiers 0, 1 and 3 of four owned, current is 1 and next is 2;
    // once 2 is added too, the loop runs to the end, current jumps to 3 and next stays null.
    for (const UpgradeTier* tier : _tiers) {
        if (!IsOwned(*tier)) {
            _nextTier = tier;
            break;
        }
        _currentTier = tier;
    }
    // Reached when tier 0 is unowned: the loop had made it the next tier, and it becomes current
    // instead, with tier 1 next. A single tier leaves next null.
    if (!_currentTier) {
        _currentTier = _tiers.empty() ? nullptr : _tiers[0];
        _nextTier = _tiers.size() < 2 ? nullptr : _tiers[1];
    }
}

void Upgrade::OnAddedOwnedItem(const std::string& id) {
    if (!_nextTier || _nextTier->id() != id) return;
    // Taken before the refresh overwrites it, as listeners receive both the old and the new tier.
    const UpgradeTier* previous = _currentTier;
    RefreshNextAndCurrentTiers();
    _onUpgraded.Publish(previous, _currentTier);
    if (_analytics) _analytics->LogItemUpgraded(*this);
}

void Upgrade::OnRemovedOwnedItem(const std::string& id) {
    for (const UpgradeTier* tier : _tiers)
        if (tier->id() == id) {
            // With 0, 1 and 2 owned, removing 1 drops current to 0 and makes 1 next, although 2 is
            // still owned.
            RefreshNextAndCurrentTiers();
            return;
        }
}

} // namespace Vellgate::Hideout::Upgrades
