/*
 * Shows the shop list scrolled to its keys or its coins. ShowShop packs its flags into a payload,
 * Loaded prepares the scroll view once the list is there, and Showing reads the payload to place
 * it.
 */
#include "shop/ShopPopup.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Vellgate::Shop {

ShopPopupPayload::ShopPopupPayload(bool shouldCloseAfterPurchase, bool scrollToKeys, bool scrollToCoins)
    : _shouldCloseAfterPurchase(shouldCloseAfterPurchase), _scrollToKeys(scrollToKeys), _scrollToCoins(scrollToCoins) {
    if (scrollToKeys && scrollToCoins)
        throw Engine::ArgumentError("The shop scrolls to its keys or to its coins, not to both.", "scrollToCoins");
}

void ShopPopup::ShowShop(bool shouldCloseAfterPurchase, bool scrollToKeys, bool scrollToCoins) {
    Show(Payload(shouldCloseAfterPurchase, scrollToKeys, scrollToCoins));
}

// Without both list parts the scroll view stays null, and Showing then only records its target. A
// scroll view already on the viewport is reused rather than doubled.
void ShopPopup::Loaded() {
    UI::Core::Popup::Loaded();
    if (!_listViewport || !_listContent) return;
    _scrollRect = _listViewport->GetComponent<Engine::ScrollRect>();
    if (!_scrollRect) _scrollRect = _listViewport->sceneObject()->AddComponent<Engine::ScrollRect>();
    _scrollRect->setContent(_listContent);
    _scrollRect->setHorizontal(false);
}

// With neither flag set the target is None and the list keeps the position it has.
void ShopPopup::Showing() {
    UI::Core::Popup::Showing();
    _scrolledTo = payload().scrollToKeys()    ? ScrollTarget::Keys
                  : payload().scrollToCoins() ? ScrollTarget::Coins
                                              : ScrollTarget::None;
    if (!_scrollRect) return;
    // The key group heads the list and the coin group ends it.
    if (_scrolledTo == ScrollTarget::Keys) _scrollRect->setVerticalNormalizedPosition(1.0f);
    if (_scrolledTo == ScrollTarget::Coins) _scrollRect->setVerticalNormalizedPosition(0.0f);
}

// The copy constructor took the template's pointers; mapping them to the copy's own objects keeps
// Loaded from setting up the template's list. The scroll view is not copied, so it needs no
// mapping.
void ShopPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _listViewport = map.Map(_listViewport);
    _listContent = map.Map(_listContent);
}

void ShopPopup::Reflect(Engine::TypeBuilder<ShopPopup>& t) {
    t.Name("ShopPopup")
        .Base<UI::Core::Popup>()
        .Field("_listViewport", &ShopPopup::_listViewport)
        .Field("_listContent", &ShopPopup::_listContent);
}

} // namespace Vellgate::Shop
