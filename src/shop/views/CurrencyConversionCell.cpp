/*
 * Binds a conversion cell to one repeatable offer, whose pointer it keeps without owning it.
 */
#include "shop/views/CurrencyConversionCell.h"

#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/IPiggyBankService.h"

namespace Vellgate::Shop::Views {

void CurrencyConversionCell::Init(const CurrencyConversion* item, std::shared_ptr<Economy::Wallet> wallet,
                                  UI::Core::IUISystem* ui,
                                  std::shared_ptr<LiveOps::Progression::IPiggyBankService> piggyBank) {
    _item = item;
    // The wallet must be bound before the refresh, since the price's colour depends on what the
    // wallet can pay.
    Bind(std::move(wallet), ui, std::move(piggyBank));
    RefreshUI();
}

void CurrencyConversionCell::Reflect(Engine::TypeBuilder<CurrencyConversionCell>& t) {
    t.Name("CurrencyConversionCell").Base<ConversionCell>();
}

} // namespace Vellgate::Shop::Views
