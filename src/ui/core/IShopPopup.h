#pragma once
// The shop popup (the popup registry's shopPopup) as the UI system reaches
// it. Shop's ShopPopup implements it.

namespace Vellgate::UI::Core {

class IShopPopup {
public:
    virtual ~IShopPopup() = default;
    // Opens the shop over the screen and the popups: closing after a
    // purchase when asked, scrolled to its keys or to its coins (never
    // both: that throws ArgumentError).
    virtual void ShowShop(bool shouldCloseAfterPurchase, bool scrollToKeys, bool scrollToCoins) = 0;
};

} // namespace Vellgate::UI::Core
