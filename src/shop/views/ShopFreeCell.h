#pragma once
// A flash deal given for nothing: the gained count as a plain integer and
// the gained currency's icon; a tap earns the gain (source
// "ShopFreeOffer"), consumes the deal and celebrates. A consumed deal is
// checked at the tap and the cell locks right after Consume, so a second
// tap before the celebration pays nothing.

#include "shop/ShopFlashDeals.h"
#include "shop/views/ShopOfferCell.h"

#include <optional>

namespace Vellgate::Economy {
class Wallet;
}

namespace Vellgate::Shop::Views {

class ShopFreeCell : public ShopOfferCell {
public:
    using DealType = ShopFlashDeals::Deal<FreeDeal>;
    static constexpr const char* Source = "ShopFreeOffer";

    ShopFreeCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    ShopFreeCell(const ShopFreeCell& other) : ShopOfferCell(other) {}

    void Init(DealType deal, std::shared_ptr<Economy::Wallet> wallet, UI::Core::IUISystem* ui);
    void RefreshUI() override;
    void OnClick() override;
    const std::optional<DealType>& deal() const { return _deal; }

    static void Reflect(Engine::TypeBuilder<ShopFreeCell>& t);

private:
    std::optional<DealType> _deal;
    std::shared_ptr<Economy::Wallet> _wallet;
    UI::Core::IUISystem* _ui = nullptr;
};

} // namespace Vellgate::Shop::Views
