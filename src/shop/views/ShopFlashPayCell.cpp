/*
 * Hands a flash deal to the conversion cell base, which can read it back through the conversion()
 * and consumed() overrides, then draws the cell.
 */
#include "shop/views/ShopFlashPayCell.h"

#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IPiggyBankService.h"

namespace Vellgate::Shop::Views {

void ShopFlashPayCell::Init(DealType deal, std::shared_ptr<Economy::Wallet> wallet, UI::Core::IUISystem* ui,
                            std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank) {
    // Filled before RefreshUI, because conversion() returns null while _deal is empty.
    _deal.emplace(std::move(deal));
    Bind(std::move(wallet), ui, std::move(piggyBank));
    RefreshUI();
}

void ShopFlashPayCell::Reflect(Engine::TypeBuilder<ShopFlashPayCell>& t) {
    t.Name("ShopFlashPayCell").Base<ConversionCell>();
}

} // namespace Vellgate::Shop::Views
