/*
 * Shows one catalogue item as a pack and hands its product id to the purchase service on a tap.
 * Init keeps a raw pointer to the item, which has to outlive its use here, and draws at once. The
 * button subscription follows the enabled state of the cell: OnEnable makes it and OnDisable drops
 * it. The result of a purchase is not handled here, so a changed item shows at the next RefreshUI.
 */
#include "shop/views/InAppCurrencyCell.h"

#include "core/util/NumberExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/services/IInAppPurchaseService.h"
#include "shop/services/InAppItem.h"
#include "shop/views/ShopPriceText.h"

namespace Vellgate::Shop::Views {

// The click subscription stays behind because its callback captured the source's this; the copy
// subscribes in its own OnEnable. Item and services come with its own Init.
InAppCurrencyCell::InAppCurrencyCell(const InAppCurrencyCell& other)
    : InAppCell(other), _button(other._button), _amountLabel(other._amountLabel), _priceLabel(other._priceLabel),
      _itemImage(other._itemImage), _mostPopularMarker(other._mostPopularMarker) {}

void InAppCurrencyCell::Init(Services::InAppItem* item, std::shared_ptr<Services::IInAppPurchaseService> purchases,
                             const Localization::IStrings* strings) {
    _item = item;
    _purchases = std::move(purchases);
    _strings = strings;
    RefreshUI();
}

void InAppCurrencyCell::RefreshUI() {
    if (!_item) return;
    // Only the first loot entry is shown; an item with no loot shows 0, since loot[0] of an empty
    // list must not be read.
    if (_amountLabel)
        _amountLabel->setText(
            _item->loot.empty() ? "0"
                                : Core::Util::NumberExtensions::ToStringWithThousandSeparator(_item->loot[0].amount()));
    // An item without an icon leaves the image as it is.
    if (_itemImage && !_item->itemIcon.empty()) _itemImage->setSprite(_item->itemIcon);
    if (_priceLabel && _strings) {
        // The store's text is shown as written, never read as markup.
        _priceLabel->setRichText(false);
        _priceLabel->setText(ShopPriceText::For(*_priceLabel, *_item, *_strings));
    }
    if (_mostPopularMarker) _mostPopularMarker->SetActive(_item->isMostPopular);
}

void InAppCurrencyCell::OnClick() {
    if (!_item || !_purchases) return;
    _purchases->ReinitializeOrStartPurchase(_item->productId, cellOrigin());
}

void InAppCurrencyCell::OnEnable() {
    // This does not depend on Init having run: OnClick tests the item and the service itself.
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClick(); });
}

void InAppCurrencyCell::OnDisable() { _clicked = {}; }

void InAppCurrencyCell::OnCloned(const Engine::CloneMap& map) {
    InAppCell::OnCloned(map);
    _button = map.Map(_button);
    _amountLabel = map.Map(_amountLabel);
    _priceLabel = map.Map(_priceLabel);
    _itemImage = map.Map(_itemImage);
    _mostPopularMarker = map.Map(_mostPopularMarker);
}

void InAppCurrencyCell::Reflect(Engine::TypeBuilder<InAppCurrencyCell>& t) {
    t.Name("InAppCurrencyCell")
        .Base<InAppCell>()
        .Field("_button", &InAppCurrencyCell::_button)
        .Field("_amountLabel", &InAppCurrencyCell::_amountLabel)
        .Field("_priceLabel", &InAppCurrencyCell::_priceLabel)
        .Field("_itemImage", &InAppCurrencyCell::_itemImage)
        .Field("_mostPopularMarker", &InAppCurrencyCell::_mostPopularMarker);
}

} // namespace Vellgate::Shop::Views
