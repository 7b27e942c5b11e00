#pragma once
// The shop as a popup (the popup registry's shopPopup), opened by the
// status bar's currency button and by the UI system when the player lacks
// keys or coins. It shows its ShopContent: built when the popup is loaded,
// shown (and scrolled to the keys or the coins) at each showing, redrawn
// when the store's products are updated and whenever the popup regains
// focus.
//
// Close after a purchase: when a purchase or restore completes while the
// popup is on the popup stack (on top or covered) and its payload asks for
// it, the first return of focus (from the purchase's celebration) is let
// pass and the second closes the popup on the next frame; a new showing
// clears that.
//
// Fails: a payload that scrolls to both keys and coins throws
// ArgumentError("Invalid setup, both scrollToCoins and scrollToKeys cannot
// be true") when made, and the popup is not opened.

#include "engine/base/Subscription.h"
#include "ui/core/IShopPopup.h"
#include "ui/core/PopupOf.h"

#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Shop::Views {
class ShopContent;
}

namespace Vellgate::Shop {

// What the shop is shown with.
class ShopPopupPayload {
public:
    static constexpr const char* BothScrollsMessage =
        "Invalid setup, both scrollToCoins and scrollToKeys cannot be true";

    ShopPopupPayload() = default;
    ShopPopupPayload(bool shouldCloseAfterPurchase, bool scrollToKeys, bool scrollToCoins);
    bool shouldCloseAfterPurchase() const { return _shouldCloseAfterPurchase; }
    bool scrollToKeys() const { return _scrollToKeys; }
    bool scrollToCoins() const { return _scrollToCoins; }

private:
    bool _shouldCloseAfterPurchase = false;
    bool _scrollToKeys = false;
    bool _scrollToCoins = false;
};

class ShopPopup : public UI::Core::PopupOf<ShopPopupPayload>, public UI::Core::IShopPopup {
public:
    using Payload = ShopPopupPayload;
    enum class ScrollTarget { None, Keys, Coins };

    ShopPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    ShopPopup(const ShopPopup& other)
        : UI::Core::PopupOf<ShopPopupPayload>(other), UI::Core::IShopPopup(other), _shopContent(other._shopContent) {}

    // Designer data.
    Views::ShopContent* _shopContent = nullptr;

    void ShowShop(bool shouldCloseAfterPurchase, bool scrollToKeys, bool scrollToCoins) override;
    // Where the last showing scrolled to.
    ScrollTarget scrolledTo() const { return _scrolledTo; }
    // Null before the popup is loaded or without a content.
    Engine::ScrollRect* scrollRect() const;
    // A close is armed for a later return of focus.
    bool closeOnFocus() const { return _closeOnFocus; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ShopPopup>& t);

protected:
    void Loaded() override;
    void Unloaded() override;
    void Showing() override;
    void Hiding() override;
    void GainedFocus() override;

private:
    void AfterPurchase(const std::string& productId);

    ScrollTarget _scrolledTo = ScrollTarget::None;
    bool _closeOnFocus = false;
    bool _skipNextFocus = false;
    std::vector<Engine::Subscription> _purchaseEvents;
    Engine::Subscription _offersRefreshed;
};

} // namespace Vellgate::Shop
