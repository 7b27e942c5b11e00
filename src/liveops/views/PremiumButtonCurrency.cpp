/*
 * Setup stores a price and draws the button for it; a tap then checks the wallet afresh and either
 * opens the not-enough-currency flow or asks the season pass service to unlock. The stored price
 * serves the label, the look and the checks, while the service is called without it.
 */
#include "liveops/views/PremiumButtonCurrency.h"

#include "economy/records/IWallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/IPiggyBankService.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"

#include <span>
#include <string>

namespace Vellgate::LiveOps::Views {

void PremiumButtonCurrency::Setup(Economy::CurrencyItem cost) {
    _costToCheck = cost;
    // Setup may run again with a new price. Without this guard each run would add a handler, and
    // one tap would try to buy several times.
    if (!_clicked.active() && _buttonEffect && _buttonEffect->_button)
        _clicked = _buttonEffect->_button->onClick().Subscribe([this] { TryPurchasePremium(); });
    if (_text) _text->setText(std::to_string(_costToCheck.count()));
    // The look is chosen only here, so a changed balance shows after the next Setup.
    Apply(canAfford() ? _availableSetup : _unavailableSetup);
}

// False without a wallet, which gives the unavailable look. The span views the member itself as a
// list of one.
bool PremiumButtonCurrency::canAfford() const {
    Economy::IWallet* wallet = SeasonPassViewServices::Wallet();
    return wallet && wallet->CanSpend(std::span<const Economy::CurrencyItem>(&_costToCheck, 1));
}

// A null colour leaves that part as it was.
void PremiumButtonCurrency::Apply(const ButtonSetup& setup) {
    if (_buttonEffect && setup.buttonColor) _buttonEffect->setColors(setup.buttonColor);
    if (_text && setup.fontColor) _text->setColor(setup.fontColor->value());
}

void PremiumButtonCurrency::TryPurchasePremium() {
    Engine::RectTransform* rect = Engine::RectTransform::Of(sceneObject());
    if (auto* piggyBank = SeasonPassViewServices::PiggyBank(); piggyBank && rect) {
        // Corners 0 and 2 are opposite, so their mean is the button's centre: (100, 40) and (300,
        // 100) give (200, 70).
        const auto corners = rect->GetWorldCorners();
        piggyBank->OnSpendCurrencyButtonPressed((corners[0] + corners[2]) * 0.5f);
    }
    // Asked again because the balance may have changed since Setup.
    if (!canAfford()) {
        if (auto* ui = SeasonPassViewServices::UISystem())
            ui->HandleNotEnoughCurrency(std::span<const Economy::CurrencyItem>(&_costToCheck, 1), rect);
        return;
    }
    auto* service = SeasonPassViewServices::SeasonPass();
    if (service && service->TryUnlockPremiumTrackForChips()) _onPremiumPurchased.Publish();
}

void PremiumButtonCurrency::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _buttonEffect = map.Map(_buttonEffect);
    _text = map.Map(_text);
}

void PremiumButtonCurrency::ButtonSetup::Reflect(Engine::TypeBuilder<ButtonSetup>& t) {
    t.Name("PremiumButtonCurrency.ButtonSetup")
        .Field("buttonColor", &ButtonSetup::buttonColor)
        .Field("fontColor", &ButtonSetup::fontColor);
}

void PremiumButtonCurrency::Reflect(Engine::TypeBuilder<PremiumButtonCurrency>& t) {
    using B = PremiumButtonCurrency;
    t.Name("PremiumButtonCurrency")
        .Base<Engine::Behaviour>()
        .Field("_buttonEffect", &B::_buttonEffect)
        .Field("_text", &B::_text)
        .Field("_availableSetup", &B::_availableSetup)
        .Field("_unavailableSetup", &B::_unavailableSetup);
}

} // namespace Vellgate::LiveOps::Views
