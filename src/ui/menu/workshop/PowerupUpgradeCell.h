#pragma once
// The content of one workshop card: a powerup's upgrade, read now from the
// upgrade, the wallet, the unlock service and the workshop room.
//
// The card is unlocked when the upgrade's unlock asset is (none: when the
// powerup itself is unlocked); its unlock key is that asset's (else the
// powerup's). The next tier is available when the card is unlocked and
// there is one; the room requirement is met when the room's level is at
// least the next tier's requiredRoomLevel. Seen: the workshop data
// service's UpgradeWasSeen, then the powerup is seen as unlocked. A click
// goes to the screen's handler with (card, this cell).

#include "ui/menu/workshop/IWorkshopCellContentProvider.h"

#include <functional>

namespace Vellgate::Economy {
class IUnlockService;
class IWallet;
} // namespace Vellgate::Economy
namespace Vellgate::Hideout {
class WorkshopRoom;
}
namespace Vellgate::Hideout::Services {
class WorkshopDataService;
}
namespace Vellgate::Hideout::Upgrades {
class Upgrade;
}
namespace Vellgate::Interactables {
class Powerup;
}

namespace Vellgate::UI::Menu::Workshop {

class PowerupUpgradeCell final : public IWorkshopCellContentProvider {
public:
    using ClickEvent = std::function<void(WorkshopUpgradeElement&, PowerupUpgradeCell&)>;

    struct Parts {
        Hideout::Services::WorkshopDataService* workshopDataService = nullptr;
        Economy::IWallet* wallet = nullptr;
        Economy::IUnlockService* unlockService = nullptr;
        Interactables::Powerup* powerup = nullptr;
        Hideout::Upgrades::Upgrade* upgrade = nullptr;
        Hideout::Upgrades::Upgrade* iconTierSelector = nullptr;
        Hideout::WorkshopRoom* room = nullptr;
        const WorkshopUpgradePresentation* presentation = nullptr;
        int unlockRequirement = -1;
        ClickEvent onClicked;
    };

    explicit PowerupUpgradeCell(Parts parts);

    // The upgrade's unlock asset's key, else the powerup's.
    static std::string UnlockKeyOf(const Hideout::Upgrades::Upgrade* upgrade, const Interactables::Powerup* powerup);

    Interactables::Powerup* powerup() const { return _parts.powerup; }
    Hideout::Upgrades::Upgrade* upgrade() const { return _parts.upgrade; }
    const WorkshopUpgradePresentation& presentation() const;
    int roomLevel() const;

    std::string unlockKey() const override;
    Engine::Color iconColor() const override;
    int unlockRequirement() const override { return _parts.unlockRequirement; }
    bool hasNextTier() const override;
    bool nextTierAvailable() const override;
    bool canAffordNextTier() const override;
    bool isRoomRequirementsMet() const override;
    int currentValue() const override;
    int maxValue() const override;
    void OnElementSeen() override;
    void OnClicked(WorkshopUpgradeElement& card) override;
    const Localization::StringIDKey& incrementKey() const override;
    float currentTierValue() const override;
    bool isBonusEffectActive() const override;
    bool isUnlockedByPlayersJourney() const override { return _parts.unlockRequirement >= 0; }
    UnlockOrigin unlockOrigin() const override;
    bool isUnlocked() const override;

private:
    Parts _parts;
};

} // namespace Vellgate::UI::Menu::Workshop
