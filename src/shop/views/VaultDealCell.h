#pragma once
// A vault deal (VaultDeal): the number of vaults (grouped with thin spaces
// from 10000 on), the vault kind's loot icon and the price (see
// PricedOfferCell). Never locked: the deal can be bought again while the
// wallet pays.
//
// A tap tells the piggy bank the button, spends the price (source
// "ShopVaultDeal", purchase name "{price}{currencyId}_to_{count}{kind}"
// with the kind's asset name) and opens the vaults on the spot: for each
// vault, the kind's loot is rolled and every rolled reward paid out with
// the same source, and the vault is reported added. The vault reward itself
// is not paid. The celebration shows one vault per bought vault, each with
// its own rolled contents, in order. A spend the wallet refuses changes
// nothing. A bought deal's button takes no taps until the next redraw
// (the shop redraws when the celebration gives it back the focus), so a
// double tap buys once. Without the vault analytics (InitializeType)
// nothing is reported.

#include "engine/reflect/Provider.h"
#include "shop/views/PricedOfferCell.h"

#include <string>

namespace Vellgate::Analytics {
class IVaultAnalytics;
}
namespace Vellgate::Shop {
struct VaultDeal;
}

namespace Vellgate::Shop::Views {

class VaultDealCell : public PricedOfferCell {
public:
    static constexpr const char* Source = "ShopVaultDeal";

    VaultDealCell() = default;
    VaultDealCell(const VaultDealCell& other) = default;

    void Init(const VaultDeal* deal, std::shared_ptr<Economy::Wallet> wallet, UI::Core::IUISystem* ui,
              std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank);
    const VaultDeal* deal() const { return _deal; }

    void RefreshUI() override;
    void OnClick() override;
    static std::string PurchaseName(const VaultDeal& deal);

    static void InitializeType(Engine::Provider<Analytics::IVaultAnalytics> vaultAnalytics);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<VaultDealCell>& t);

private:
    const VaultDeal* _deal = nullptr;
};

} // namespace Vellgate::Shop::Views
