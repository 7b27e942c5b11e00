/*
 * Sells a slot through a popup that is filled from its payload. Loaded fetches the wallet and
 * connects the buy button, Showing writes the texts and opens a new purchase, and
 * UpdateButtonColors shows whether the wallet covers the price. That colouring is only a display:
 * OnPurchaseSlotClicked relies on the wallet's TrySpend for the real decision, and _purchased
 * limits a showing to one sale.
 */
#include "ui/menu/vaults/UnlockSlotPopup.h"

#include "crew/ICharacterDataService.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::UI::Menu::Vaults {

namespace {

struct UnlockSlotProviders {
    Engine::Provider<Economy::Wallet> wallet;
    Engine::Provider<Crew::ICharacterDataService> characterDataService;
};

// A function-local static is built on first use, so it is ready whenever InitializeType is called,
// even during static initialisation.
UnlockSlotProviders& unlockSlotProviders() {
    static UnlockSlotProviders p;
    return p;
}

} // namespace

// The wallet, both flags and the click subscription are left out; a copy obtains its own wallet
// and subscription in Loaded.
UnlockSlotPopup::UnlockSlotPopup(const UnlockSlotPopup& o)
    : Core::PopupOf<UnlockSlotPayload>(o), _priceLabel(o._priceLabel), _priceLayouter(o._priceLayouter),
      _buttonEffect(o._buttonEffect), _activeButtonColors(o._activeButtonColors),
      _disabledButtonColors(o._disabledButtonColors), _unlockLabel(o._unlockLabel), _unlockKey(o._unlockKey),
      _newSlotLabel(o._newSlotLabel), _descriptionLabel(o._descriptionLabel),
      _normalCurrencyColor(o._normalCurrencyColor), _notEnoughCurrencyColor(o._notEnoughCurrencyColor),
      _buyButton(o._buyButton) {}

void UnlockSlotPopup::InitializeType(Engine::Provider<Economy::Wallet> wallet,
                                     Engine::Provider<Crew::ICharacterDataService> characterDataService) {
    unlockSlotProviders() = UnlockSlotProviders{std::move(wallet), std::move(characterDataService)};
}

void UnlockSlotPopup::ResetTypeForTests() { unlockSlotProviders() = UnlockSlotProviders{}; }

void UnlockSlotPopup::Loaded() {
    Core::PopupOf<UnlockSlotPayload>::Loaded();
    // With no wallet the popup still opens, but it shows the price as unaffordable and a press
    // does nothing.
    if (unlockSlotProviders().wallet) _wallet = unlockSlotProviders().wallet();
    // A key without a translation is shown as it is; the header and description in Showing fall
    // back the same way.
    if (_unlockLabel) _unlockLabel->setText(strings().Get(_unlockKey).value_or(_unlockKey));
    if (_buyButton) _buyClicked = _buyButton->onClick().Subscribe([this] { OnPurchaseSlotClicked(); });
}

void UnlockSlotPopup::Showing() {
    Core::PopupOf<UnlockSlotPayload>::Showing();
    // The popup object is reused, so without this reset a sale in one showing would block every
    // later one.
    _purchased = false;
    const Payload& p = payload();
    if (_newSlotLabel) _newSlotLabel->setText(strings().Get(p.headerKey).value_or(p.headerKey));
    if (_descriptionLabel) _descriptionLabel->setText(strings().Get(p.descriptionKey).value_or(p.descriptionKey));
    if (_priceLabel) _priceLabel->setText(std::to_string(p.price.count()));
    // Comes after the price text is set, so the row is aligned around the new number.
    if (_priceLayouter) _priceLayouter->Align();
    UpdateButtonColors();
}

void UnlockSlotPopup::GainedFocus() {
    Core::PopupOf<UnlockSlotPayload>::GainedFocus();
    UpdateButtonColors();
}

void UnlockSlotPopup::Hid() { Core::PopupOf<UnlockSlotPayload>::Hid(); }

void UnlockSlotPopup::UpdateButtonColors() {
    // A price without a currency type counts as unaffordable and never reaches CanSpend.
    _affordable = _wallet && payload().price.type() && _wallet->CanSpend(payload().price);
    // Only the look changes and the button still takes presses. With a price of 50 that the wallet
    // cannot cover, it gets the disabled colours, yet a press goes on to the not-enough-currency
    // flow.
    if (_buttonEffect) _buttonEffect->setColors(_affordable ? _activeButtonColors : _disabledButtonColors);
    Core::ColorAsset* color = _affordable ? _normalCurrencyColor : _notEnoughCurrencyColor;
    if (_priceLabel && color) _priceLabel->setColor(color->value());
}

void UnlockSlotPopup::OnPurchaseSlotClicked() {
    // One purchase per showing: a second press while the popups close
    // would spend the price again.
    if (_purchased || !_wallet || !payload().price.type()) return;
    const Economy::CurrencyItem price = payload().price;
    // A refusal leaves _purchased false, so the player can press again in the same showing once
    // there is enough currency.
    if (!_wallet->TrySpend(SpendSource, payload().purchaseName, {price})) {
        system().HandleNotEnoughCurrency(std::span<const Economy::CurrencyItem>(&price, 1), nullptr);
        return;
    }
    // Set before the callback runs, so a press that arrives during it is already turned away by
    // the check at the top.
    _purchased = true;
    // Called through a local copy, which stays alive even if the callback leads to this popup's
    // payload being replaced.
    std::function<void()> purchased = payload().onPurchased;
    if (purchased) purchased();
    system().CloseAllPopups();
}

void UnlockSlotPopup::OnCloned(const Engine::CloneMap& map) {
    Core::PopupOf<UnlockSlotPayload>::OnCloned(map);
    // Pointers to parts of the popup are exchanged for the copy's own; the colour assets and
    // _unlockKey keep the values taken from the template.
    _priceLabel = map.Map(_priceLabel);
    _priceLayouter = map.Map(_priceLayouter);
    _buttonEffect = map.Map(_buttonEffect);
    _unlockLabel = map.Map(_unlockLabel);
    _newSlotLabel = map.Map(_newSlotLabel);
    _descriptionLabel = map.Map(_descriptionLabel);
    _buyButton = map.Map(_buyButton);
}

void UnlockSlotPopup::Reflect(Engine::TypeBuilder<UnlockSlotPopup>& t) {
    using P = UnlockSlotPopup;
    t.Name("UnlockSlotPopup")
        .Base<Core::Popup>()
        .Field("_priceLabel", &P::_priceLabel)
        .Field("_priceLayouter", &P::_priceLayouter)
        .Field("_buttonEffect", &P::_buttonEffect)
        .Field("_activeButtonColors", &P::_activeButtonColors)
        .Field("_disabledButtonColors", &P::_disabledButtonColors)
        .Field("_unlockLabel", &P::_unlockLabel)
        .Field("_unlockKey", &P::_unlockKey)
        .Field("_newSlotLabel", &P::_newSlotLabel)
        .Field("_descriptionLabel", &P::_descriptionLabel)
        .Field("_normalCurrencyColor", &P::_normalCurrencyColor)
        .Field("_notEnoughCurrencyColor", &P::_notEnoughCurrencyColor)
        .Field("_buyButton", &P::_buyButton)
        .Method("InitializeType", &P::InitializeType);
}

} // namespace Vellgate::UI::Menu::Vaults
