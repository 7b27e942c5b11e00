/*
 * Hosts the shop content as a page and passes purchase, offer, enable and focus events on to it.
 * Loading subscribes first, then builds the content and shows it; unloading drops the
 * subscriptions.
 */
#include "shop/views/ShopPage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "shop/views/ShopContent.h"

namespace Vellgate::Shop::Views {

void ShopPage::Loaded() {
    _purchaseEvents = ShopContent::ListenToPurchases(
        [this] {
            if (_shopContent) _shopContent->RefreshUI();
        },
        [this](const std::string& productId) {
            if (_shopContent) _shopContent->UpdateUIAfterPurchase(productId);
        });
    // Kept in the same list as the purchase events, so the one clear in Unloaded ends them all.
    _purchaseEvents.push_back(ShopContent::ListenToOffers([this] {
        if (_shopContent) _shopContent->RefreshUI();
    }));
    if (!_shopContent) return;
    // Init must come before Showing, which refreshes the groups that Init builds.
    _shopContent->Init(strings(), ShopContent::PiggyBank(), system());
    _shopContent->Showing(nullptr);
}

void ShopPage::Unloaded() { _purchaseEvents.clear(); }

void ShopPage::Enabled() {
    if (_shopContent) _shopContent->RefreshUI();
}

void ShopPage::GainedFocus() {
    // A null payload asks for no scroll, so the list stays at its top.
    if (_shopContent) _shopContent->Showing(nullptr);
}

void ShopPage::OnCloned(const Engine::CloneMap& map) {
    UI::Menu::Page::OnCloned(map);
    _shopContent = map.Map(_shopContent);
}

void ShopPage::Reflect(Engine::TypeBuilder<ShopPage>& t) {
    t.Name("ShopPage").Base<UI::Menu::Page>().Field("_shopContent", &ShopPage::_shopContent);
}

} // namespace Vellgate::Shop::Views
