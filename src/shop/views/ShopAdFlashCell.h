#pragma once
// A flash deal paid with a watched video: the gained count as a plain
// integer and the deal's reward icon; a tap asks the ad system for a
// rewarded video (placement "ShopFlashAdOffer_" + the gained currency's
// asset name). A rewarded finish pays the gain (a loot of the deal's kind,
// same source), consumes the deal and celebrates, but only while the deal
// is still unconsumed and only once per video: a repeated or late answer
// pays nothing. Rewarded or not, the cell redraws if it still exists.

#include "shop/ShopFlashDeals.h"
#include "shop/views/ShopOfferCell.h"

#include <optional>

namespace Vellgate::Shop {
class IAdSystem;
}

namespace Vellgate::Shop::Views {

class ShopAdFlashCell : public ShopOfferCell {
public:
    using DealType = ShopFlashDeals::Deal<AdFlashDeal>;
    static constexpr const char* PlacementPrefix = "ShopFlashAdOffer_";

    ShopAdFlashCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    ShopAdFlashCell(const ShopAdFlashCell& other) : ShopOfferCell(other) {}

    void Init(DealType deal, std::shared_ptr<IAdSystem> adSystem, UI::Core::IUISystem* ui);
    void RefreshUI() override;
    void OnClick() override;
    const std::optional<DealType>& deal() const { return _deal; }

    static void Reflect(Engine::TypeBuilder<ShopAdFlashCell>& t);

private:
    std::optional<DealType> _deal;
    std::shared_ptr<IAdSystem> _adSystem;
    UI::Core::IUISystem* _ui = nullptr;
};

} // namespace Vellgate::Shop::Views
