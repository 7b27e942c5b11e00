#pragma once
// The welcome bundle sold for real money (the catalogue's welcome pack
// item): the title "Special_Offer_Title", the keys, coins and tokens of the
// pack (the item's first reward, a welcome pack whose own list holds at
// least three rewards: keys, coins, tokens, each grouped with thin spaces
// from 10000 on) and the price (ShopPriceText). A tap starts the purchase
// as a key pack's does. The shop shows the cell only while the catalogue
// offers the item.
//
// A first reward that is not such a welcome pack is broken data: the
// amounts stay empty and an error is logged once per redraw.

#include "shop/views/InAppCurrencyCell.h"

namespace Vellgate::Shop::Views {

class WelcomeBundleCell : public InAppCurrencyCell {
public:
    static constexpr const char* TitleKey = "Special_Offer_Title";

    WelcomeBundleCell() = default;
    WelcomeBundleCell(const WelcomeBundleCell& other);

    // Designer data; the keys go to _amountLabel.
    Engine::Label* _titleLabel = nullptr;
    Engine::Label* _coinLabel = nullptr;
    Engine::Label* _tokenLabel = nullptr;

    void RefreshUI() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<WelcomeBundleCell>& t);
};

} // namespace Vellgate::Shop::Views
