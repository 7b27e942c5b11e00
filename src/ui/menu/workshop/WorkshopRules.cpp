/*
 * Holds the workshop's decisions as static functions that work only on their arguments and keep no
 * state, so their results can be checked without a scene.
 */
#include "ui/menu/workshop/WorkshopRules.h"

#include "engine/base/TextFormat.h"
#include "hideout/upgrades/Upgrade.h"
#include "hideout/upgrades/UpgradeTier.h"

#include <algorithm>
#include <array>

namespace Vellgate::UI::Menu::Workshop {

std::string WorkshopRules::FormatValue(float value) { return Engine::Format(ValueFormat, value); }

const char* WorkshopRules::LockedOriginKey(UnlockOrigin origin) {
    switch (origin) {
    case UnlockOrigin::Story:
        return StoryKey;
    case UnlockOrigin::InRun:
        return InRunKey;
    case UnlockOrigin::DailySurprise:
        return DailySurpriseKey;
    case UnlockOrigin::Default:
        break;
    }
    // Default ends up here, as does a value outside the listed cases.
    return NotAssignedKey;
}

int WorkshopRules::FindMaxLevelForUpgrade(const Hideout::Upgrades::Upgrade& upgrade, int roomLevel) {
    const auto& tiers = upgrade.tiers();
    // The index is signed so that the loop can end below zero. With required levels 1, 3 and 5 and
    // a room at level 4, index 2 fails and 1 is returned. Null tiers are skipped.
    for (int i = static_cast<int>(tiers.size()) - 1; i >= 0; --i)
        if (tiers[static_cast<std::size_t>(i)] && tiers[static_cast<std::size_t>(i)]->requiredRoomLevel() <= roomLevel)
            return i;
    return -1;
}

std::vector<int> WorkshopRules::OrderCards(std::span<const CardOrderEntry> cards) {
    // Unlocked, ready to unlock, journey-locked, other locked.
    std::array<std::vector<int>, 4> groups;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const CardOrderEntry& card = cards[i];
        // Readiness is tested first, so a card that is ready goes to group 1 even while its locked
        // flag is set.
        const std::size_t group = card.readyToUnlock ? 1 : !card.locked ? 0 : card.unlockedByPlayersJourney ? 2 : 3;
        groups[group].push_back(static_cast<int>(i));
    }
    auto before = [&cards](int a, int b) {
        const CardOrderEntry& x = cards[static_cast<std::size_t>(a)];
        const CardOrderEntry& y = cards[static_cast<std::size_t>(b)];
        // Among unlocked cards only uiPriority counts. For two locked cards with requirements 2
        // and 5, the 2 leads whatever their priorities.
        if ((x.locked || y.locked) && x.nextTierLevelRequirement != y.nextTierLevelRequirement)
            return x.nextTierLevelRequirement < y.nextTierLevelRequirement;
        return x.uiPriority < y.uiPriority;
    };
    std::vector<int> order;
    order.reserve(cards.size());
    for (std::vector<int>& group : groups) {
        // The stable sort leaves cards that tie on both values in their input order.
        std::stable_sort(group.begin(), group.end(), before);
        order.insert(order.end(), group.begin(), group.end());
    }
    return order;
}

} // namespace Vellgate::UI::Menu::Workshop
