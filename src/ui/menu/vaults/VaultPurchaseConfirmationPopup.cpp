/*
 * Shows a vault's price and reports one yes or no after the popup has hidden. BuyClicked only
 * records the answer and asks for the close, while Hid delivers it, so buying and declining leave
 * by the same path.
 */
#include "ui/menu/vaults/VaultPurchaseConfirmationPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "hideout/vaults/VaultParameters.h"
#include "localization/IStrings.h"
#include "ui/core/IUISystem.h"

#include <string>

namespace Vellgate::UI::Menu::Vaults {

VaultPurchaseConfirmationPopup::VaultPurchaseConfirmationPopup(const VaultPurchaseConfirmationPopup& o)
    : Core::Popup(o), _descriptionLabel(o._descriptionLabel), _priceLabel(o._priceLabel), _buyButton(o._buyButton) {}

void VaultPurchaseConfirmationPopup::Show(Payload payload) {
    // Stored before the base Show, because Showing reads the price from the payload.
    _payload = std::move(payload);
    _confirmed = false;
    Core::Popup::Show();
}

void VaultPurchaseConfirmationPopup::Loaded() {
    Core::Popup::Loaded();
    if (_buyButton) _buyClicked = _buyButton->onClick().Subscribe([this] { BuyClicked(); });
}

void VaultPurchaseConfirmationPopup::Showing() {
    Core::Popup::Showing();
    if (_descriptionLabel) _descriptionLabel->setText(strings().Get(DescriptionKey).value_or(DescriptionKey));
    if (_priceLabel && _payload.vaultParameters)
        _priceLabel->setText(std::to_string(_payload.vaultParameters->purchasePrice().count()));
}

void VaultPurchaseConfirmationPopup::BuyClicked() {
    // CloseCurrentPopup closes whichever popup is current, so a press is ignored unless that is
    // this one.
    if (_confirmed || system().currentPopup() != this) return;
    _confirmed = true;
    system().CloseCurrentPopup();
}

void VaultPurchaseConfirmationPopup::Hid() {
    Core::Popup::Hid();
    // Once per showing: the callback is taken before it runs.
    std::function<void(bool)> closed = std::move(_payload.onPopupClosed);
    // A moved-from std::function has an unspecified value, so it is emptied by hand. This is done
    // before the call, so a callback that shows the popup again keeps its new payload.
    _payload.onPopupClosed = nullptr;
    if (closed) closed(_confirmed);
}

// Points the copied label and button pointers at the clone's own objects.
void VaultPurchaseConfirmationPopup::OnCloned(const Engine::CloneMap& map) {
    Core::Popup::OnCloned(map);
    _descriptionLabel = map.Map(_descriptionLabel);
    _priceLabel = map.Map(_priceLabel);
    _buyButton = map.Map(_buyButton);
}

void VaultPurchaseConfirmationPopup::Reflect(Engine::TypeBuilder<VaultPurchaseConfirmationPopup>& t) {
    using P = VaultPurchaseConfirmationPopup;
    t.Name("VaultPurchaseConfirmationPopup")
        .Base<Core::Popup>()
        .Field("_descriptionLabel", &P::_descriptionLabel)
        .Field("_priceLabel", &P::_priceLabel)
        .Field("_buyButton", &P::_buyButton);
}

} // namespace Vellgate::UI::Menu::Vaults
