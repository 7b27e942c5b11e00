#pragma once
// The room upgrade popup's price button: a level-up element that the popup
// sets up through its room-upgrade interface. It never spends itself (the
// popup pays through the room): a tap only tells the piggy bank that a
// spend button was pressed and calls the popup. It initialises itself with
// the UI's texts and system and the wallet, purchase handler and piggy bank
// of its type the first time the popup sets it up.

#include "engine/reflect/Provider.h"
#include "ui/menu/hideout/RoomUpgradeParts.h"
#include "ui/presentation/assignees/LevelUpElement.h"

namespace Vellgate::UI::Presentation {

class RoomUpgradeLevelUpElement final : public LevelUpElement, public Menu::HideoutMenu::IRoomUpgradeElement {
public:
    using LevelUpElement::SetUpgrade;

    void SetUpgrade(std::span<const Economy::CurrencyItem> price, std::function<void()> onPressed,
                    const std::string& purchaseName) override;
    void SetFullyUpgraded() override;
    Engine::RectTransform* buttonRect() const override { return buttonRectTransform(); }

    static void InitializeType(Engine::Provider<Economy::IWallet> wallet,
                               Engine::Provider<Economy::PurchaseHandler> purchaseHandler,
                               Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<RoomUpgradeLevelUpElement>& t);

private:
    void EnsureInitialized();

    bool _initialized = false;
};

} // namespace Vellgate::UI::Presentation
