/*
 * Fills one vault kind's button and switches it between its owned look, its buy look and neither.
 * Setup must come first, since it stores the kind, wallet and press callback that the later calls
 * read. SetCount then stores the stock, and SetActive combines that stored count with the price
 * type to decide which part shows and whether the button can be pressed. Clicks arrive through a
 * subscription held between OnEnable and OnDisable and go out through the stored callback.
 */
#include "ui/menu/vaults/VaultSelectionButton.h"

#include "core/util/MiscExtensions.h"
#include "economy/VaultLootParameters.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hideout/vaults/VaultParameters.h"
#include "localization/IStrings.h"
#include "ui/core/ColorAsset.h"

#include <string>

namespace Vellgate::UI::Menu::Vaults {

using Hideout::Upgrades::VaultPriceType;

namespace {
// A key without a translation is shown as the key itself, so a gap in the strings is visible
// instead of leaving the label blank.
void SetText(Engine::Label* label, const Localization::IStrings& strings, const char* key) {
    if (label) label->setText(strings.Get(key).value_or(key));
}
// Compares first so that a part already in the wanted state gets no second SetActive call.
void Show(Engine::SceneObject* part, bool shown) {
    if (part && part->activeSelf() != shown) part->SetActive(shown);
}
} // namespace

// Copies the designer fields only. The kind, callback, wallet, count and click subscription start
// at their defaults, so a copy needs its own Setup. The copied part pointers still name the
// source's parts until OnCloned maps them.
VaultSelectionButton::VaultSelectionButton(const VaultSelectionButton& o)
    : Engine::Behaviour(o), _vaultImage(o._vaultImage), _vaultNameText(o._vaultNameText), _countText(o._countText),
      _overlayImage(o._overlayImage), _button(o._button), _pointerContainer(o._pointerContainer),
      _hackLabel(o._hackLabel), _estimatedTimeLabel(o._estimatedTimeLabel), _buyContainer(o._buyContainer),
      _buyLabel(o._buyLabel), _priceLabel(o._priceLabel), _affordableColor(o._affordableColor),
      _unaffordableColor(o._unaffordableColor) {}

// Keeps the address of the kind and the wallet pointer, so both must outlive the button; the
// strings are read only during the call.
void VaultSelectionButton::Setup(const Hideout::Vaults::VaultParameters& parameters,
                                 std::function<void(const Hideout::Vaults::VaultParameters&)> onPressed,
                                 const Localization::IStrings& strings, Economy::Wallet* wallet) {
    _vaultParameters = &parameters;
    _onPressed = std::move(onPressed);
    _wallet = wallet;
    Economy::VaultLootParameters* loot = parameters.lootVault();
    if (_vaultNameText) _vaultNameText->setText(loot ? loot->GetName(false) : std::string());
    // Without loot or an icon the image keeps the sprite it already has.
    if (_vaultImage && loot && !loot->icon().empty()) _vaultImage->setSprite(loot->icon());
    SetText(_hackLabel, strings, HackKey);
    SetText(_buyLabel, strings, BuyKey);
    // A currency price of 250 reads "250"; a price type other than these two leaves the label's
    // text alone.
    if (_priceLabel) {
        if (parameters.purchasePriceType() == VaultPriceType::Currency)
            _priceLabel->setText(std::to_string(parameters.purchasePrice().count()));
        else if (parameters.purchasePriceType() == VaultPriceType::AdVideo)
            _priceLabel->setText(strings.Get(FreeKey).value_or(FreeKey));
    }
}

bool VaultSelectionButton::ownedPartShown() const { return _pointerContainer && _pointerContainer->activeSelf(); }
bool VaultSelectionButton::buyPartShown() const { return _buyContainer && _buyContainer->activeSelf(); }

void VaultSelectionButton::SetCount(int count) {
    _currentCount = count;
    if (_countText) _countText->setText("x" + std::to_string(count));
    Show(_pointerContainer, count > 0);
    // A video price gives false here even at count 0; its buy part appears only through
    // SetActive(true).
    const bool buy =
        count <= 0 && _vaultParameters && _vaultParameters->purchasePriceType() == VaultPriceType::Currency;
    Show(_buyContainer, buy);
    if (_vaultImage) {
        Engine::Color color = _vaultImage->color();
        // Only the alpha changes, so the image keeps its tint: count 0 gives 0.5, count 1 gives
        // 1.0.
        color.a = count < 1 ? 0.5f : 1.0f;
        _vaultImage->setColor(color);
    }
    if (buy) {
        // A missing wallet counts as unable to pay and picks the unaffordable colour.
        const bool affordable = _wallet && _wallet->CanSpend(_vaultParameters->purchasePrice());
        Core::ColorAsset* color = affordable ? _affordableColor : _unaffordableColor;
        if (_priceLabel && color) _priceLabel->setColor(color->value());
        if (_overlayImage) _overlayImage->setEnabled(true);
    }
}

void VaultSelectionButton::SetTimeEstimate(Engine::TimeSpan time) {
    if (_estimatedTimeLabel) _estimatedTimeLabel->setText(::Vellgate::Core::Util::MiscExtensions::FormatSimple(time));
}

void VaultSelectionButton::HideBuyContainer() { Show(_buyContainer, false); }

// Reads the count left by SetCount, so call SetCount first when the stock has changed. At count 0,
// a currency price of 50 shows the buy part, while a currency price of 0 shows neither part and
// leaves the button not pressable.
void VaultSelectionButton::SetActive(bool active) {
    const bool owned = active && _currentCount > 0;
    bool buy = false;
    if (active && _currentCount < 1 && _vaultParameters) {
        const VaultPriceType price = _vaultParameters->purchasePriceType();
        buy = price == VaultPriceType::AdVideo ||
              (price == VaultPriceType::Currency && _vaultParameters->purchasePrice().type() &&
               _vaultParameters->purchasePrice().count() > 0);
    }
    Show(_pointerContainer, owned);
    Show(_buyContainer, buy);
    // Kept as a field because the panel asks for it when it lists the other kinds on offer during
    // a purchase.
    _interactable = owned || buy;
    if (_button) _button->setInteractable(_interactable);
    if (_overlayImage) _overlayImage->setEnabled(!active);
}

void VaultSelectionButton::OnPressed() {
    if (_onPressed && _vaultParameters) _onPressed(*_vaultParameters);
}

void VaultSelectionButton::OnEnable() {
    // Captures this, so the subscription is held as a member and replaced with an empty one in
    // OnDisable.
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnPressed(); });
}

void VaultSelectionButton::OnDisable() { _clicked = {}; }

// Redirects the copied pointers to the clone's own parts. The two colour fields are left as
// copied.
void VaultSelectionButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _vaultImage = map.Map(_vaultImage);
    _vaultNameText = map.Map(_vaultNameText);
    _countText = map.Map(_countText);
    _overlayImage = map.Map(_overlayImage);
    _button = map.Map(_button);
    _pointerContainer = map.Map(_pointerContainer);
    _hackLabel = map.Map(_hackLabel);
    _estimatedTimeLabel = map.Map(_estimatedTimeLabel);
    _buyContainer = map.Map(_buyContainer);
    _buyLabel = map.Map(_buyLabel);
    _priceLabel = map.Map(_priceLabel);
}

// Runtime state is left out: only the designer fields are described by name.
void VaultSelectionButton::Reflect(Engine::TypeBuilder<VaultSelectionButton>& t) {
    using B = VaultSelectionButton;
    t.Name("VaultSelectionButton")
        .Base<Engine::Behaviour>()
        .Field("_vaultImage", &B::_vaultImage)
        .Field("_vaultNameText", &B::_vaultNameText)
        .Field("_countText", &B::_countText)
        .Field("_overlayImage", &B::_overlayImage)
        .Field("_button", &B::_button)
        .Field("_pointerContainer", &B::_pointerContainer)
        .Field("_hackLabel", &B::_hackLabel)
        .Field("_estimatedTimeLabel", &B::_estimatedTimeLabel)
        .Field("_buyContainer", &B::_buyContainer)
        .Field("_buyLabel", &B::_buyLabel)
        .Field("_priceLabel", &B::_priceLabel)
        .Field("_affordableColor", &B::_affordableColor)
        .Field("_unaffordableColor", &B::_unaffordableColor);
}

} // namespace Vellgate::UI::Menu::Vaults
