#pragma once
// What a workshop card shows and asks of the thing it stands for. The
// workshop builds every card with a PowerupUpgradeCell.

#include "engine/base/Color.h"
#include "localization/StringIDKey.h"
#include "ui/menu/workshop/WorkshopUpgradePresentation.h"

#include <string>

namespace Vellgate::UI::Menu::Workshop {

class WorkshopUpgradeElement;

class IWorkshopCellContentProvider {
public:
    virtual ~IWorkshopCellContentProvider() = default;
    virtual std::string unlockKey() const = 0;
    virtual Engine::Color iconColor() const = 0;
    // The players' journey chapter that unlocks the card, -1 for none.
    virtual int unlockRequirement() const = 0;
    virtual bool hasNextTier() const = 0;
    // The upgrade is unlocked and has a next tier.
    virtual bool nextTierAvailable() const = 0;
    // Asked only when there is a next tier.
    virtual bool canAffordNextTier() const = 0;
    virtual bool isRoomRequirementsMet() const = 0;
    virtual int currentValue() const = 0;
    virtual int maxValue() const = 0;
    virtual void OnElementSeen() = 0;
    virtual void OnClicked(WorkshopUpgradeElement& card) = 0;
    virtual const Localization::StringIDKey& incrementKey() const = 0;
    virtual float currentTierValue() const = 0;
    virtual bool isBonusEffectActive() const = 0;
    virtual bool isUnlockedByPlayersJourney() const = 0;
    virtual UnlockOrigin unlockOrigin() const = 0;
    virtual bool isUnlocked() const = 0;
};

} // namespace Vellgate::UI::Menu::Workshop
