#pragma once
// A key pack sold for real money: the first reward's amount (grouped with
// thin spaces from 10000 on), the item's icon, its price (ShopPriceText)
// and the most-popular marker when the item is marked so. A tap starts the
// purchase of the item's product with the cell's origin as its source (the
// store's price text is shown as written, never read as markup); the
// purchase service pays, reports and celebrates it, and a refused or failed
// purchase leaves the cell as it was. Redraws read the item each time.
//
// Without an item or a purchase service a tap does nothing.

#include "engine/base/Subscription.h"
#include "shop/views/InAppCell.h"

#include <memory>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Shop::Services {
class IInAppPurchaseService;
class InAppItem;
} // namespace Vellgate::Shop::Services

namespace Vellgate::Shop::Views {

class InAppCurrencyCell : public InAppCell {
public:
    InAppCurrencyCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    InAppCurrencyCell(const InAppCurrencyCell& other);

    // Designer data.
    Engine::Button* _button = nullptr;
    Engine::Label* _amountLabel = nullptr;
    Engine::Label* _priceLabel = nullptr;
    Engine::Image* _itemImage = nullptr;
    Engine::SceneObject* _mostPopularMarker = nullptr;

    void Init(Services::InAppItem* item, std::shared_ptr<Services::IInAppPurchaseService> purchases,
              const Localization::IStrings* strings);
    void RefreshUI() override;
    void OnClick();
    const Services::InAppItem* item() const { return _item; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<InAppCurrencyCell>& t);

protected:
    const Localization::IStrings* strings() const { return _strings; }
    void OnEnable() override;
    void OnDisable() override;

private:
    Services::InAppItem* _item = nullptr;
    std::shared_ptr<Services::IInAppPurchaseService> _purchases;
    const Localization::IStrings* _strings = nullptr;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::Shop::Views
