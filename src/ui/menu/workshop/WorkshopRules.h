#pragma once
// The workshop's rules that need no scene: how tier values are written
// ("{0:0.##}": at most two decimals, no trailing zeros), which text key a
// locked card shows for its unlock origin, the highest tier the room's
// level allows, and the card order.
//
// Card order: the unlocked cards, then the cards ready to unlock, then the
// locked cards the players' journey unlocks, then every other locked card.
// Within a group, when either card is locked the one whose journey chapter
// comes first (-1 for none) leads; otherwise, and on equal chapters, the
// lower uiPriority (the creation order) leads.

#include "ui/menu/workshop/WorkshopUpgradePresentation.h"

#include <span>
#include <string>
#include <vector>

namespace Vellgate::Hideout::Upgrades {
class Upgrade;
}

namespace Vellgate::UI::Menu::Workshop {

class WorkshopRules {
public:
    static constexpr const char* ValueFormat = "{0:0.##}";
    static constexpr const char* StoryKey = "UnlockOriginStory";
    static constexpr const char* InRunKey = "UnlockOriginInRun";
    static constexpr const char* DailySurpriseKey = "UnlockOriginDailySurprise";
    static constexpr const char* NotAssignedKey = "NotAssigned";

    struct CardOrderEntry {
        bool readyToUnlock = false;
        bool locked = true;
        bool unlockedByPlayersJourney = false;
        int nextTierLevelRequirement = -1;
        int uiPriority = 0;
    };

    WorkshopRules() = delete;

    static std::string FormatValue(float value);
    static const char* LockedOriginKey(UnlockOrigin origin);
    // The highest tier index whose required room level is at most
    // roomLevel, scanning from the last tier down; -1 when none qualifies.
    static int FindMaxLevelForUpgrade(const Hideout::Upgrades::Upgrade& upgrade, int roomLevel);
    // The entries' indexes in screen order.
    static std::vector<int> OrderCards(std::span<const CardOrderEntry> cards);
};

} // namespace Vellgate::UI::Menu::Workshop
