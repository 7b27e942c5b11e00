/*
 * Shows the price of finishing now, colours it by whether the wallet can pay, and passes presses
 * on to a callback. Load has to come before UpdateCost, because without a wallet every price
 * counts as too high. UpdateCost writes the amount and then runs PriceCheck, and clicks are heard
 * from OnEnable until OnDisable.
 */
#include "ui/menu/vaults/VaultOpenNowButton.h"

#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"

#include <string>

namespace Vellgate::UI::Menu::Vaults {

VaultOpenNowButton::VaultOpenNowButton(const VaultOpenNowButton& o)
    : Engine::Behaviour(o), _button(o._button), _finishButtonOpenLabel(o._finishButtonOpenLabel),
      _finishButtonAmountLabel(o._finishButtonAmountLabel), _finishButtonLayout(o._finishButtonLayout),
      _normalFaceColor(o._normalFaceColor), _insufficientFundsFaceColor(o._insufficientFundsFaceColor) {}

void VaultOpenNowButton::Load(const Localization::IStrings& strings, Economy::Wallet* wallet,
                              std::function<void()> onPressed) {
    if (_finishButtonOpenLabel) _finishButtonOpenLabel->setText(strings.Get(OpenNowKey).value_or(OpenNowKey));
    _wallet = wallet;
    _onPressed = std::move(onPressed);
}

void VaultOpenNowButton::SetActive(bool active) { sceneObject()->SetActive(active); }

void VaultOpenNowButton::UpdateCost(const Economy::CurrencyItem& cost) {
    if (_finishButtonAmountLabel) _finishButtonAmountLabel->setText(std::to_string(cost.count()));
    // Aligned after the text is set, since a new amount can have another width.
    if (_finishButtonLayout) _finishButtonLayout->Align();
    PriceCheck(cost);
}

void VaultOpenNowButton::PriceCheck(const Economy::CurrencyItem& cost) {
    // The result sets the colour and affordable() but does not block the button: OnButtonPressed
    // runs the callback even when the wallet is short.
    _affordable = _wallet && _wallet->CanSpend(cost);
    Core::ColorAsset* color = _affordable ? _normalFaceColor : _insufficientFundsFaceColor;
    if (_finishButtonAmountLabel && color) _finishButtonAmountLabel->setColor(color->value());
}

void VaultOpenNowButton::OnButtonPressed() {
    if (_onPressed) _onPressed();
}

void VaultOpenNowButton::OnEnable() {
    // Assigning the subscription replaces an earlier one, so enabling again does not make a press
    // count twice.
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnButtonPressed(); });
}

void VaultOpenNowButton::OnDisable() { _clicked = {}; }

// The copied pointers still name the source's objects until they are mapped to the clone's. The
// two colour assets are left shared.
void VaultOpenNowButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _finishButtonOpenLabel = map.Map(_finishButtonOpenLabel);
    _finishButtonAmountLabel = map.Map(_finishButtonAmountLabel);
    _finishButtonLayout = map.Map(_finishButtonLayout);
}

void VaultOpenNowButton::Reflect(Engine::TypeBuilder<VaultOpenNowButton>& t) {
    using B = VaultOpenNowButton;
    t.Name("VaultOpenNowButton")
        .Base<Engine::Behaviour>()
        .Field("_button", &B::_button)
        .Field("_finishButtonOpenLabel", &B::_finishButtonOpenLabel)
        .Field("_finishButtonAmountLabel", &B::_finishButtonAmountLabel)
        .Field("_finishButtonLayout", &B::_finishButtonLayout)
        .Field("_normalFaceColor", &B::_normalFaceColor)
        .Field("_insufficientFundsFaceColor", &B::_insufficientFundsFaceColor);
}

} // namespace Vellgate::UI::Menu::Vaults
