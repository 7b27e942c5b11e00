#pragma once
// The shop as a popup (the popup registry's shopPopup), opened when the
// player lacks keys or coins and by the features that sell them. Least
// form: its title (the template's "ShopPopupTitle") over a list
// (_listContent, scrolled vertically in _listViewport by a scroll view the
// popup adds there when it is loaded) of the key group above the coin group
// (the template's "CurrencyKeys" and "CurrencyCoins"); shown scrolled to
// the keys, the list is at its top, to the coins, at its bottom. It sells nothing yet, so
// closing after a purchase never comes about; the back key and the back bar
// close it. The shop issue gives it its content, purchases and offers.
//
// Fails: a payload that scrolls to both keys and coins throws
// ArgumentError("scrollToCoins") when made, changing nothing.

#include "ui/core/IShopPopup.h"
#include "ui/core/PopupOf.h"

namespace Engine {
class CloneMap;
class RectTransform;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Shop {

// What the shop is shown with.
class ShopPopupPayload {
public:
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
        : UI::Core::PopupOf<ShopPopupPayload>(other), UI::Core::IShopPopup(other), _listViewport(other._listViewport),
          _listContent(other._listContent) {}

    Engine::RectTransform* _listViewport = nullptr;
    Engine::RectTransform* _listContent = nullptr;

    void ShowShop(bool shouldCloseAfterPurchase, bool scrollToKeys, bool scrollToCoins) override;
    // Where the last showing scrolled to.
    ScrollTarget scrolledTo() const { return _scrolledTo; }
    // Null before the popup is loaded or without a list.
    Engine::ScrollRect* scrollRect() const { return _scrollRect; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ShopPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;

private:
    Engine::ScrollRect* _scrollRect = nullptr;
    ScrollTarget _scrolledTo = ScrollTarget::None;
};

} // namespace Vellgate::Shop
