#pragma once
// The tier purchase popup (the popup registry's
// seasonPassPurchaseTierPopup): buys, for keys, the XP missing to the
// season's next reward. The cost shows in decimal, in the normal colours
// while the wallet can pay it, else in the locked colours; a regained focus
// (back from the shop) colours it again.
//
// The purchase button: with enough keys the season pass service spends the
// price and adds the XP; only when it did, the payload's onTierPurchased
// runs and the popup closes. A refused purchase (the season ended, nothing
// left to buy, the spend refused) leaves the popup open and runs nothing.
// Without enough keys the shop opens over it at the keys and closes after a
// purchase.

#include "economy/records/CurrencyItem.h"
#include "engine/base/Subscription.h"
#include "ui/core/LabelLocalization.h"
#include "ui/core/PopupOf.h"
#include "ui/presentation/TransformSetup.h"

#include <functional>

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Core {
class BaseLayout;
class ButtonColors;
class ButtonEffect;
class ColorAsset;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Presentation {
class RenderedImage;
}

namespace Vellgate::LiveOps::Views {

struct SeasonPassPurchaseTierPopupPayload {
    SeasonPassPurchaseTierPopupPayload() = default;
    SeasonPassPurchaseTierPopupPayload(Economy::CurrencyItem price, std::function<void()> purchased)
        : cost(price), onTierPurchased(std::move(purchased)) {}

    Economy::CurrencyItem cost;
    std::function<void()> onTierPurchased;
};

class SeasonPassPurchaseTierPopup : public UI::Core::PopupOf<SeasonPassPurchaseTierPopupPayload> {
public:
    using Payload = SeasonPassPurchaseTierPopupPayload;

    SeasonPassPurchaseTierPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassPurchaseTierPopup(const SeasonPassPurchaseTierPopup& other);

    // Designer data.
    UI::Core::LabelLocalization _title;
    UI::Core::LabelLocalization _description;
    Engine::Label* _costLabel = nullptr;
    Engine::SceneObject* _headerTemplate = nullptr;
    UI::Presentation::TransformSetup _headerTransformSetup;
    UI::Presentation::RenderedImage* _headerRenderedImage = nullptr;
    UI::Core::ColorAsset* _normalCostColor = nullptr;
    UI::Core::ColorAsset* _notEnoughCostColor = nullptr;
    UI::Core::ButtonEffect* _purchaseButton = nullptr;
    UI::Core::ButtonColors* _normalButtonColor = nullptr;
    UI::Core::ButtonColors* _lockedButtonColor = nullptr;
    UI::Core::BaseLayout* _costLayout = nullptr;

    void UpdateButtonColors();
    // Bound to the purchase button.
    void OnPurchaseClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassPurchaseTierPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void GainedFocus() override;
    void Hid() override;

private:
    bool CanPay() const;

    Engine::Subscription _purchaseClicked;
};

} // namespace Vellgate::LiveOps::Views
