#pragma once
// One cell of the vault screen's robot slots, in one of four modes: the
// robot in the slot (its card with its strength), an add prompt
// ("VaultScreenAssigneeSlotAdd") for an empty slot, a lock with the room
// level that opens it ("VaultRequireRoomLevelFormat"), or the offer to buy
// the extra slot ("VaultScreenAssigneeSlotBuy" over the price, coloured by
// whether the wallet can pay it). The button takes taps without the
// overlay, and always when locked; the overlay shows when asked and when
// locked. Leaving the locked mode plays the upgrade animation once (the
// info card scales from 0.5 back to 1). Pressing calls the display with
// the cell's index.
//
// Least form: the unlock effect is the info card's scale alone.

#include "economy/records/CurrencyItem.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>

namespace Engine {
class Button;
class CloneMap;
class Label;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Crew::Abilities {
class AbilityCalculation;
}
namespace Vellgate::Economy {
class INewItemFlags;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::Hideout {
class IVaultOpeningAssignee;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class ColorAsset;
}
namespace Vellgate::UI::Menu::Missions {
class AssigneeSelectionCell;
}

namespace Vellgate::UI::Menu::Vaults {

class VaultScreenAssigneeDisplayCell : public Engine::Behaviour {
public:
    enum class DisplayMode { Assignee = 0, Locked = 1, Add = 2, Buy = 3 };

    static constexpr const char* BuyKey = "VaultScreenAssigneeSlotBuy";
    static constexpr const char* AddKey = "VaultScreenAssigneeSlotAdd";
    static constexpr const char* LockedKey = "VaultRequireRoomLevelFormat";
    static constexpr float UnlockStartScale = 0.5f;
    static constexpr float UnlockDuration = 0.5f;
    static constexpr float UnlockOvershoot = 3.5f;

    VaultScreenAssigneeDisplayCell() = default;
    VaultScreenAssigneeDisplayCell(const VaultScreenAssigneeDisplayCell& other);
    ~VaultScreenAssigneeDisplayCell() override;

    // Designer data.
    Engine::Button* _button = nullptr;
    Missions::AssigneeSelectionCell* _selectionCell = nullptr;
    Engine::SceneObject* _infoCard = nullptr;
    Engine::SceneObject* _lockedContent = nullptr;
    Engine::SceneObject* _addContent = nullptr;
    Engine::SceneObject* _buyContent = nullptr;
    Engine::SceneObject* _overlay = nullptr;
    Engine::Label* _buyText = nullptr;
    Engine::Label* _buyPriceText = nullptr;
    Engine::Label* _addText = nullptr;
    Engine::Label* _lockedText = nullptr;
    Core::ColorAsset* _buyNormalColor = nullptr;
    Core::ColorAsset* _buyNotEnoughCurrencyColor = nullptr;

    // The save's inventory (new-item flags), set by the vault screen when it loads.
    static Economy::INewItemFlags* inventoryService;

    void Init(int cellIndex, std::function<void(int)> onPressed, const Localization::IStrings& strings,
              Economy::CurrencyItem purchasePrice);
    void Show(const Economy::Wallet* wallet, DisplayMode mode, bool withOverlay,
              const Crew::Abilities::AbilityCalculation* calculation, Hideout::IVaultOpeningAssignee* vaultAssignee);
    void SetLockedContentText(int roomLevelRequired);
    void PrepareForUnlock();
    void PlayUnlock();
    void OnClicked();

    DisplayMode displayMode() const { return _currentMode; }
    Hideout::IVaultOpeningAssignee* assignee() const { return _currentAssignee; }
    int cellIndex() const { return _cellIndex; }
    bool interactable() const;
    int upgradeAnimationsPlayed() const { return _upgradeAnimations; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultScreenAssigneeDisplayCell>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayUpgradeAnimation();

    DisplayMode _currentMode = DisplayMode::Assignee;
    Hideout::IVaultOpeningAssignee* _currentAssignee = nullptr;
    int _cellIndex = 0;
    std::function<void(int)> _onPressed;
    const Localization::IStrings* _strings = nullptr;
    Economy::CurrencyItem _purchasePrice;
    int _upgradeAnimations = 0;
    std::shared_ptr<Engine::Tween> _unlockTween;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu::Vaults
