/*
 * Hosts the shop content as a popup and can close itself after a purchase. Purchase events are
 * heard from load to unload, offer refreshes only from showing to hiding. AfterPurchase arms two
 * flags that GainedFocus uses up over later focus gains, so the close comes after the purchase
 * rather than during it.
 */
#include "shop/views/ShopPopup.h"

#include "core/timing/Timer.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "shop/views/ShopContent.h"
#include "ui/core/IUISystem.h"

namespace Vellgate::Shop {

ShopPopupPayload::ShopPopupPayload(bool shouldCloseAfterPurchase, bool scrollToKeys, bool scrollToCoins)
    : _shouldCloseAfterPurchase(shouldCloseAfterPurchase), _scrollToKeys(scrollToKeys), _scrollToCoins(scrollToCoins) {
    // The list can scroll to one group only, so asking for both throws; ShowShop builds its
    // payload first and so never reaches Show in that case.
    if (scrollToKeys && scrollToCoins) throw Engine::ArgumentError(BothScrollsMessage, "scrollToCoins");
}

void ShopPopup::ShowShop(bool shouldCloseAfterPurchase, bool scrollToKeys, bool scrollToCoins) {
    Show(Payload(shouldCloseAfterPurchase, scrollToKeys, scrollToCoins));
}

Engine::ScrollRect* ShopPopup::scrollRect() const { return _shopContent ? _shopContent->scrollRect() : nullptr; }

void ShopPopup::Loaded() {
    UI::Core::Popup::Loaded();
    _purchaseEvents = Views::ShopContent::ListenToPurchases(
        [this] {
            if (_shopContent) _shopContent->RefreshUI();
        },
        [this](const std::string& productId) { AfterPurchase(productId); });
    if (_shopContent) _shopContent->Init(strings(), Views::ShopContent::PiggyBank(), system());
    _closeOnFocus = false;
}

void ShopPopup::Unloaded() {
    _purchaseEvents.clear();
    UI::Core::Popup::Unloaded();
}

void ShopPopup::Showing() {
    UI::Core::Popup::Showing();
    // Records the group asked for, keys or coins, or None when the payload asks for neither.
    _scrolledTo = payload().scrollToKeys()    ? ScrollTarget::Keys
                  : payload().scrollToCoins() ? ScrollTarget::Coins
                                              : ScrollTarget::None;
    if (_shopContent) _shopContent->Showing(&payload());
    _closeOnFocus = false;
    // Subscribed after the content's own Showing, which has already refreshed it.
    _offersRefreshed = Views::ShopContent::ListenToOffers([this] {
        if (_shopContent) _shopContent->RefreshUI();
    });
}

void ShopPopup::Hiding() {
    _offersRefreshed = {};
    UI::Core::Popup::Hiding();
}

void ShopPopup::AfterPurchase(const std::string& productId) {
    if (_shopContent) _shopContent->UpdateUIAfterPurchase(productId);
    UI::Core::IUISystem& ui = system();
    // Counts as open when it is the current popup or is still shown beneath another one; the
    // payload is consulted only then.
    const bool onStack = ui.currentPopup() == this || ui.IsPopupShown(internalCallbacks());
    if (onStack && payload().shouldCloseAfterPurchase()) {
        _closeOnFocus = true;
        // The first focus gain after the purchase only clears this flag; the second one closes the
        // popup.
        _skipNextFocus = true;
    }
}

void ShopPopup::GainedFocus() {
    UI::Core::Popup::GainedFocus();
    if (_closeOnFocus) {
        if (_skipNextFocus) {
            _skipNextFocus = false;
        } else {
            _closeOnFocus = false;
            // The close waits for the next frame, so this focus change finishes first, and it acts
            // on whichever popup is current by then.
            Core::Timing::Timer::ExecuteNextFrame([] { View::system().CloseCurrentPopup(); });
        }
    }
    // Runs on every focus gain, even one that has just scheduled the close.
    if (_shopContent) _shopContent->RefreshUI();
}

void ShopPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Popup::OnCloned(map);
    _shopContent = map.Map(_shopContent);
}

void ShopPopup::Reflect(Engine::TypeBuilder<ShopPopup>& t) {
    t.Name("ShopPopup").Base<UI::Core::Popup>().Field("_shopContent", &ShopPopup::_shopContent);
}

} // namespace Vellgate::Shop
