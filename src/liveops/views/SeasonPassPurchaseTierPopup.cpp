/*
 * Sells the step to the next season pass reward. Showing fills in the header model and the cost
 * from the payload, and CanPay drives both the colours and what a tap does: buy the step or open
 * the shop. The colours are worked out again on each focus gain, since the wallet may have changed
 * while another popup was on top. The wallet and the season pass service come from
 * SeasonPassViewServices at each use and are not kept.
 */
#include "liveops/views/SeasonPassPurchaseTierPopup.h"

#include "economy/records/IWallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IShopPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/presentation/RenderedImage.h"

#include <span>
#include <string>

namespace Vellgate::LiveOps::Views {

// Copies designer data only. _purchaseClicked is not in the list, so a copy has no click handler
// until its own Loaded runs.
SeasonPassPurchaseTierPopup::SeasonPassPurchaseTierPopup(const SeasonPassPurchaseTierPopup& other)
    : UI::Core::PopupOf<Payload>(other), _title(other._title), _description(other._description),
      _costLabel(other._costLabel), _headerTemplate(other._headerTemplate),
      _headerTransformSetup(other._headerTransformSetup), _headerRenderedImage(other._headerRenderedImage),
      _normalCostColor(other._normalCostColor), _notEnoughCostColor(other._notEnoughCostColor),
      _purchaseButton(other._purchaseButton), _normalButtonColor(other._normalButtonColor),
      _lockedButtonColor(other._lockedButtonColor), _costLayout(other._costLayout) {}

void SeasonPassPurchaseTierPopup::Loaded() {
    UI::Core::PopupOf<Payload>::Loaded();
    _title.SetLabel(&strings());
    _description.SetLabel(&strings());
    if (_purchaseButton && _purchaseButton->_button)
        _purchaseClicked = _purchaseButton->_button->onClick().Subscribe([this] { OnPurchaseClicked(); });
}

void SeasonPassPurchaseTierPopup::Showing() {
    UI::Core::PopupOf<Payload>::Showing();
    if (_headerRenderedImage) {
        // Cleared before the model is added, so repeated showings do not stack models.
        _headerRenderedImage->Clear();
        if (_headerTemplate) _headerRenderedImage->InstantiateAndAddObject(*_headerTemplate, &_headerTransformSetup);
    }
    if (_costLabel) _costLabel->setText(std::to_string(payload().cost.count()));
    // Aligned after the text is set, because the label's width depends on the number: "50" and
    // "1500" need different room.
    if (_costLayout) _costLayout->Align();
    UpdateButtonColors();
}

void SeasonPassPurchaseTierPopup::GainedFocus() {
    UI::Core::PopupOf<Payload>::GainedFocus();
    UpdateButtonColors();
}

// Without a wallet the answer is false, so the popup shows the locked colours and a tap leads to
// the shop. The span views the payload's single cost in place.
bool SeasonPassPurchaseTierPopup::CanPay() const {
    Economy::IWallet* wallet = SeasonPassViewServices::Wallet();
    return wallet && wallet->CanSpend(std::span<const Economy::CurrencyItem>(&payload().cost, 1));
}

// Changes colours only. The button stays clickable when the player cannot pay, because that tap
// opens the shop. An unassigned colour asset leaves the previous colour in place.
void SeasonPassPurchaseTierPopup::UpdateButtonColors() {
    const bool canPay = CanPay();
    if (_purchaseButton) {
        UI::Core::ButtonColors* colors = canPay ? _normalButtonColor : _lockedButtonColor;
        if (colors) _purchaseButton->setColors(colors);
    }
    UI::Core::ColorAsset* costColor = canPay ? _normalCostColor : _notEnoughCostColor;
    if (_costLabel && costColor) _costLabel->setColor(costColor->value());
}

void SeasonPassPurchaseTierPopup::OnPurchaseClicked() {
    // Asked again at the tap instead of relying on the colours, which date from the last showing
    // or focus gain. The popup stays open in this branch.
    if (!CanPay()) {
        if (auto* shop = dynamic_cast<UI::Core::IShopPopup*>(system().popups().TryGetBound("shopPopup")))
            shop->ShowShop(true, true, false);
        return;
    }
    auto* service = SeasonPassViewServices::SeasonPass();
    // The service gets no price: the payload's cost serves only the label and CanPay. On a refusal
    // the popup stays open and onTierPurchased does not run.
    if (!service || !service->TryPurchaseProgressToNextReward()) return;
    // Runs before the close, while this popup still holds its payload. CloseCurrentPopup closes
    // whatever is on top, so the callback has to leave this popup there.
    if (payload().onTierPurchased) payload().onTierPurchased();
    system().CloseCurrentPopup();
}

void SeasonPassPurchaseTierPopup::Hid() {
    UI::Core::PopupOf<Payload>::Hid();
    if (_headerRenderedImage) _headerRenderedImage->Clear();
}

void SeasonPassPurchaseTierPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::PopupOf<Payload>::OnCloned(map);
    // The two texts remap their own references, while the template, transform setup and colour
    // assets keep their copied values.
    _title.OnCloned(map);
    _description.OnCloned(map);
    _costLabel = map.Map(_costLabel);
    _headerRenderedImage = map.Map(_headerRenderedImage);
    _purchaseButton = map.Map(_purchaseButton);
    _costLayout = map.Map(_costLayout);
}

void SeasonPassPurchaseTierPopup::Reflect(Engine::TypeBuilder<SeasonPassPurchaseTierPopup>& t) {
    using P = SeasonPassPurchaseTierPopup;
    // Lists the same designer fields as the copy constructor, so the two must be extended
    // together.
    t.Name("SeasonPassPurchaseTierPopup")
        .Base<UI::Core::Popup>()
        .Field("_title", &P::_title)
        .Field("_description", &P::_description)
        .Field("_costLabel", &P::_costLabel)
        .Field("_headerTemplate", &P::_headerTemplate)
        .Field("_headerTransformSetup", &P::_headerTransformSetup)
        .Field("_headerRenderedImage", &P::_headerRenderedImage)
        .Field("_normalCostColor", &P::_normalCostColor)
        .Field("_notEnoughCostColor", &P::_notEnoughCostColor)
        .Field("_purchaseButton", &P::_purchaseButton)
        .Field("_normalButtonColor", &P::_normalButtonColor)
        .Field("_lockedButtonColor", &P::_lockedButtonColor)
        .Field("_costLayout", &P::_costLayout);
}

} // namespace Vellgate::LiveOps::Views
