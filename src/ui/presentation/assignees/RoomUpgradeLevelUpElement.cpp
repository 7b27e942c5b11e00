/*
 * Adapts the general level-up element to the room upgrade popup. Both setup calls first run
 * EnsureInitialized, then show the element and hand over to the base class. The services come from
 * providers shared by the type, so InitializeType must have supplied a wallet before setup can
 * initialise the element.
 */
#include "ui/presentation/assignees/RoomUpgradeLevelUpElement.h"

#include "economy/PurchaseHandler.h"
#include "economy/records/IWallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IPiggyBankService.h"
#include "ui/core/View.h"

#include <utility>
#include <vector>

namespace Vellgate::UI::Presentation {

namespace {
struct RoomUpgradeElementProviders {
    Engine::Provider<Economy::IWallet> wallet;
    Engine::Provider<Economy::PurchaseHandler> purchaseHandler;
    Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank;
};
RoomUpgradeElementProviders& Shared() {
    static RoomUpgradeElementProviders providers;
    return providers;
}
} // namespace

void RoomUpgradeLevelUpElement::InitializeType(Engine::Provider<Economy::IWallet> wallet,
                                               Engine::Provider<Economy::PurchaseHandler> purchaseHandler,
                                               Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank) {
    Shared() = {std::move(wallet), std::move(purchaseHandler), std::move(piggyBank)};
}

void RoomUpgradeLevelUpElement::ResetTypeForTests() { Shared() = {}; }

// Does nothing without a wallet and leaves the flag unset, so the next setup call tries again. The
// purchase handler and the piggy bank are optional and go in as null when absent.
void RoomUpgradeLevelUpElement::EnsureInitialized() {
    if (_initialized || !Shared().wallet) return;
    std::shared_ptr<Economy::IWallet> wallet = Shared().wallet();
    if (!wallet) return;
    Economy::PurchaseHandler* purchaseHandler = Shared().purchaseHandler ? Shared().purchaseHandler().get() : nullptr;
    LiveOps::Progression::IPiggyBankService* piggyBank = Shared().piggyBank ? Shared().piggyBank().get() : nullptr;
    // The services outlive the views (the composition root holds them).
    Init(Core::View::strings(), Core::View::system(), *wallet, purchaseHandler, piggyBank);
    // Set only after Init has run, so later setups skip it and the element is initialised once.
    _initialized = true;
}

void RoomUpgradeLevelUpElement::SetUpgrade(std::span<const Economy::CurrencyItem> price,
                                           std::function<void()> onPressed, const std::string& purchaseName) {
    EnsureInitialized();
    Show();
    // The price is copied into a vector of its own, so the caller's span need not outlive the
    // call. The qualified name picks the base version instead of calling this override again.
    LevelUpElement::SetUpgrade(std::vector<Economy::CurrencyItem>(price.begin(), price.end()), std::move(onPressed),
                               purchaseName, false);
}

void RoomUpgradeLevelUpElement::SetFullyUpgraded() {
    EnsureInitialized();
    Show();
    LevelUpElement::SetFullyUpgraded();
}

void RoomUpgradeLevelUpElement::Reflect(Engine::TypeBuilder<RoomUpgradeLevelUpElement>& t) {
    t.Name("RoomUpgradeLevelUpElement")
        .Base<LevelUpElement>()
        .Method("InitializeType", &RoomUpgradeLevelUpElement::InitializeType);
}

} // namespace Vellgate::UI::Presentation
