/*
 * Drives a price button that follows the wallet. Both SetPurchase overloads end in
 * SetPurchaseInternal, which stores the price, callback and flags, switches to the normal state
 * and refreshes; later refreshes come from the wallet subscription held between OnEnable and
 * OnDisable and reuse the stored _price. PurchasePressed reads the same stored fields to choose
 * between the purchase handler, a plain wallet spend and a bare callback. ShowFullyUpgraded swaps
 * the panels for the maxed-out ones, and the next SetPurchase swaps them back. Awake has to run
 * before the first refresh, because it prepares the two colour values the refresh relies on.
 */
#include "ui/presentation/assignees/DefaultUpgradeElement.h"

#include "core/logging/Log.h"
#include "core/util/NumberExtensions.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyParameters.h"
#include "economy/PurchaseHandler.h"
#include "economy/Wallet.h"
#include "economy/records/Purchaseable.h"
#include "engine/base/Color.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/UIShineEffect.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/assignees/AssigneeParts.h"
#include "ui/presentation/assignees/LevelUpElement.h"

namespace Vellgate::UI::Presentation {

namespace {

using ::Vellgate::Core::Util::NumberExtensions;

// The function-local static creates the log on the first message, and later calls return the same
// object by reference.
const std::shared_ptr<::Vellgate::Core::Logging::Log>& UpgradeLog() {
    static const auto log = ::Vellgate::Core::Logging::Log::Create("DefaultUpgradeElement");
    return log;
}

struct Services {
    Core::ViewService<Core::IUISystem> ui;
    Core::ViewService<Economy::PurchaseHandler> purchases;
    Core::ViewService<Economy::Wallet> wallet;
    Core::ViewService<Localization::IStrings> strings;
};

// Built on the first call, not at program start, so OnEnable can test ViewServices::installed()
// before anything here is touched.
Services& Shared() {
    static Services services;
    return services;
}

// Asks about one item alone by viewing it as a span of length one, with no copy. UpdateVisuals
// uses this to colour the coin and the main currency separately, while the button itself depends
// on the whole price.
bool CanPay(const Economy::CurrencyItem& item) {
    return Shared().wallet->CanSpend(std::span<const Economy::CurrencyItem>(&item, 1));
}

} // namespace

// Members left out of this list start from their in-class defaults, so a copy has an empty price,
// no callback and no wallet subscription, and needs its own Awake and SetPurchase. The copied
// pointers still refer to the source's scene parts until OnCloned remaps them. A new designer
// field has to be added here and in Reflect, and in OnCloned too if it points into the cloned
// scene.
DefaultUpgradeElement::DefaultUpgradeElement(const DefaultUpgradeElement& other)
    : Engine::Behaviour(other), _currencyName(other._currencyName), _currencyAmountOwned(other._currencyAmountOwned),
      _currencyAmountOwnedColorSetter(other._currencyAmountOwnedColorSetter),
      _currencyAmountRequired(other._currencyAmountRequired), _currencyLayout(other._currencyLayout),
      _defaultIcon(other._defaultIcon), _currencyPanel(other._currencyPanel),
      _currencyButtonTextColor(other._currencyButtonTextColor), _upgradeButtonRoot(other._upgradeButtonRoot),
      _upgradeButtonText(other._upgradeButtonText), _button(other._button),
      _canAffordButtonColors(other._canAffordButtonColors), _canNotAffordButtonColors(other._canNotAffordButtonColors),
      _buttonShine(other._buttonShine), _buttonOverlay(other._buttonOverlay),
      _notEnoughCurrencyTextColor(other._notEnoughCurrencyTextColor), _maxedOutPanel(other._maxedOutPanel),
      _maxedOutText(other._maxedOutText), _maxedOutButtonTextColor(other._maxedOutButtonTextColor) {}

DefaultUpgradeElement::~DefaultUpgradeElement() = default;

void DefaultUpgradeElement::Awake() {
    // Only the opening tag is built, for example "<color=#FF0000>" for pure red, as the localized
    // caption format receives it as a separate argument. Without a colour asset HexOf gives white.
    _notEnoughCurrencyStyle = "<color=" + LevelUpElement::HexOf(_notEnoughCurrencyTextColor) + ">";
    // The setter's own colour is remembered before UpdateVisuals can replace it with the
    // not-enough colour; read any later, the colour to go back to might already be lost.
    if (_currencyAmountOwnedColorSetter) _currencyAmountOwnedDefaultColor = _currencyAmountOwnedColorSetter->color();
}

void DefaultUpgradeElement::OnEnable() {
    // Outside the game (no view services) there is no wallet to follow.
    if (!Core::ViewServices::installed()) return;
    // The callback captures this, so the subscription must not outlive the element's enabled time;
    // OnDisable replaces it with an empty one. The callback's string argument is ignored and every
    // change causes a full refresh.
    _walletChanged = Shared().wallet->onChanged().Subscribe([this](const std::string&) { UpdateVisuals(); });
}

void DefaultUpgradeElement::OnDisable() { _walletChanged = {}; }

void DefaultUpgradeElement::SetPurchase(std::vector<Economy::CurrencyItem> price, std::function<void()> onPurchase,
                                        std::string buttonAction, bool handlePurchase, std::string purchaseName,
                                        bool allowShine) {
    // Clearing the catalogue item sends PurchasePressed down the wallet branch; an item left from
    // an earlier call would be bought instead of this price.
    _purchase = nullptr;
    SetPurchaseInternal(std::move(price), std::move(onPurchase), handlePurchase, std::move(purchaseName),
                        std::move(buttonAction), allowShine);
}

// Keeps a plain pointer to the purchase without owning it, so the item has to stay alive while it
// is set here. The displayed price is a copy taken now: if the item's price changes later,
// SetPurchase must be called again to show it.
void DefaultUpgradeElement::SetPurchase(Economy::Purchaseable& purchase, std::function<void()> onPurchase,
                                        std::string buttonAction, bool handlePurchase, std::string purchaseName,
                                        bool allowShine) {
    _purchase = &purchase;
    SetPurchaseInternal(purchase.price(), std::move(onPurchase), handlePurchase, std::move(purchaseName),
                        std::move(buttonAction), allowShine);
}

// Stores everything before refreshing, because RefreshShine reads _price and _allowShine from the
// members, not from arguments. ShowNormalState comes first since a reused element may still be in
// the fully-upgraded state.
void DefaultUpgradeElement::SetPurchaseInternal(std::vector<Economy::CurrencyItem> price,
                                                std::function<void()> onPurchase, bool handlePurchase,
                                                std::string purchaseName, std::string buttonAction, bool allowShine) {
    _price = std::move(price);
    _purchaseAction = std::move(onPurchase);
    _handlePurchase = handlePurchase;
    _purchaseName = std::move(purchaseName);
    _buttonAction = std::move(buttonAction);
    _allowShine = allowShine;
    ShowNormalState();
    UpdateVisuals(_price);
}

void DefaultUpgradeElement::UpdateVisuals() { UpdateVisuals(_price); }

// Refreshes in three independent parts: the coin caption, the main currency row, and the button's
// colours, glow and shine. Example: for 500 coins and 3 tokens with 200 coins and 5 tokens owned,
// the row shows 5 in its default colour and "/3", the caption gets the not-enough style, and the
// button wears the cannot-afford colours.
void DefaultUpgradeElement::UpdateVisuals(const std::vector<Economy::CurrencyItem>& price) {
    // Returns before any widget is touched, so an element without a price keeps its previous look.
    // A wallet change that arrives before SetPurchase ends here too.
    if (price.empty()) {
        UpgradeLog()->Error("Unable to refresh upgrade element - has everything been setup?");
        return;
    }
    // Only logs and carries on: the first coin item and the first other item are shown, and
    // further items stay invisible although CanSpend below still counts them.
    if (price.size() > 2) UpgradeLog()->Error("Unable to display purchase price properly!");
    // Both pointers refer into the price vector, which must stay unchanged until the end of this
    // call.
    const Economy::CurrencyItem* coins = nullptr;
    const Economy::CurrencyItem* main = nullptr;
    for (const auto& item : price) {
        if (AssigneeParts::IsCoin(item)) {
            if (!coins) coins = &item;
        } else if (!main) {
            main = &item;
        }
    }
    const Localization::IStrings& strings = Shared().strings.get();
    if (_upgradeButtonText) {
        // A missing or zero coin part leaves the bare action text. Otherwise the format receives
        // the action, a style that is empty when the coins suffice, and the count with separators.
        if (coins && coins->count() > 0)
            _upgradeButtonText->setText(Engine::Format(
                Core::LocalizedText::Of(strings, Localization::StringID::DefaultUpgradeElementTextStyleCoins),
                _buttonAction, CanPay(*coins) ? std::string() : _notEnoughCurrencyStyle,
                NumberExtensions::ToStringWithThousandSeparator(coins->count())));
        else _upgradeButtonText->setText(_buttonAction);
    }
    // A price made of coins only also lands here. Only the currency row is skipped; the button
    // state below is still updated.
    if (!main || !main->type()) {
        UpgradeLog()->Error("Unable to update main currency!");
    } else {
        if (_defaultIcon) _defaultIcon->setSprite(main->type()->icon());
        if (_currencyAmountOwnedColorSetter) {
            Core::ColorAsset* color = CanPay(*main) ? _currencyAmountOwnedDefaultColor : _notEnoughCurrencyTextColor;
            // Passing the setter's current opacity back changes the colour and leaves the
            // transparency as it was.
            _currencyAmountOwnedColorSetter->Set(color, _currencyAmountOwnedColorSetter->_opacity);
        }
        if (_currencyAmountOwned)
            _currencyAmountOwned->setText(
                NumberExtensions::ToStringWithThousandSeparator(Shared().wallet->GetCurrencyAmount(*main->type())));
        if (_currencyAmountRequired) _currencyAmountRequired->setText(Engine::Format("/{0}", main->count()));
        if (_currencyName) _currencyName->setText(main->type()->displayName());
        // Aligned after the icon and texts are set, so the layout works with the new contents.
        if (_currencyLayout) _currencyLayout->Align();
    }
    // Tests all items together, unlike the per-item checks above, so one missing currency is
    // enough for the cannot-afford look. The button stays interactable, which lets a tap reach the
    // not-enough-currency flow.
    const bool affordable = Shared().wallet->CanSpend(price);
    SetButtonColors(affordable ? _canAffordButtonColors : _canNotAffordButtonColors);
    if (_button) {
        if (affordable) _button->StartGlow();
        else _button->StopGlow();
    }
    RefreshShine();
}

// Undoes the panels, overlay, interactable flag and text colour set by ShowFullyUpgraded. The
// caption, button colours, glow and shine are not restored here; they come from UpdateVisuals,
// which SetPurchaseInternal calls next.
void DefaultUpgradeElement::ShowNormalState() {
    AssigneeParts::SetActive(_currencyPanel, true);
    AssigneeParts::SetActive(_maxedOutPanel, false);
    AssigneeParts::SetActive(_buttonOverlay, false);
    if (_button) _button->setInteractable(true);
    if (_upgradeButtonText && _currencyButtonTextColor) _upgradeButtonText->setColor(_currencyButtonTextColor->value());
}

// The argument fills only the maxed-out panel's text, while the button's caption comes from the
// localized texts. The stored price and purchase are left in place.
void DefaultUpgradeElement::ShowFullyUpgraded(const std::string& maxedOutText) {
    AssigneeParts::SetActive(_currencyPanel, false);
    AssigneeParts::SetActive(_maxedOutPanel, true);
    AssigneeParts::SetActive(_buttonOverlay, true);
    SetButtonColors(_canNotAffordButtonColors);
    if (_button) _button->setInteractable(false);
    if (_upgradeButtonText) {
        _upgradeButtonText->setText(
            Core::LocalizedText::Of(Shared().strings.get(), Localization::StringID::FullyUpgradedButton));
        if (_maxedOutButtonTextColor) _upgradeButtonText->setColor(_maxedOutButtonTextColor->value());
    }
    if (_maxedOutText) _maxedOutText->setText(maxedOutText);
    // Has to be cleared before RefreshShine, which would otherwise keep the shine on for a price
    // the wallet can pay. It stays off until the next SetPurchase passes a new value.
    _allowShine = false;
    RefreshShine();
    if (_button) _button->StopGlow();
}

void DefaultUpgradeElement::SetButtonColors(Core::ButtonColors* colors) {
    if (_button) _button->setColors(colors);
}

void DefaultUpgradeElement::SetUpgradeButtonActive(bool active) {
    AssigneeParts::SetActive(_upgradeButtonRoot, active);
}

// The shine needs permission, a price and a wallet that can pay all of it. The empty check comes
// before the wallet call, so an element without a price does not shine whatever the wallet would
// answer.
void DefaultUpgradeElement::RefreshShine() {
    if (!_buttonShine) return;
    _buttonShine->sceneObject()->SetActive(_allowShine && !_price.empty() && Shared().wallet->CanSpend(_price));
}

// Gives the not-enough-currency flow its place on screen; null when no button root is assigned.
Engine::RectTransform* DefaultUpgradeElement::buttonRect() const {
    return _upgradeButtonRoot ? Engine::RectTransform::Of(_upgradeButtonRoot) : nullptr;
}

// Takes one of three routes: the purchase handler for a catalogue item, the wallet for a plain
// price, or just the callback when _handlePurchase is false and the owner does the spending.
void DefaultUpgradeElement::PurchasePressed() {
    if (_handlePurchase && _purchase) {
        // The owner's callback runs only from the success handler, and the refusal handler opens
        // the currency flow with the item's current price, not the copy in _price.
        Shared().purchases->TryPurchase<Economy::Purchaseable>(
            *_purchase, UpgradePurchaseSource,
            [this](Economy::Purchaseable&) {
                if (_purchaseAction) _purchaseAction();
            },
            nullptr,
            [this](Economy::Purchaseable& item) { Shared().ui->HandleNotEnoughCurrency(item.price(), buttonRect()); });
        return;
    }
    // The order of the condition matters: TrySpend takes the money, so it must not be reached when
    // the owner handles the purchase. A refused spend returns before the callback.
    if (_handlePurchase && !Shared().wallet->TrySpend(UpgradePurchaseSource, _purchaseName, _price)) {
        Shared().ui->HandleNotEnoughCurrency(_price, nullptr);
        return;
    }
    if (_purchaseAction) _purchaseAction();
}

// Redirects the scene pointers from the source's parts to the clone's; without this a copy would
// write into the original's labels and button. The three colour assets and two button colour sets
// are not remapped, so copies share them.
void DefaultUpgradeElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _currencyName = map.Map(_currencyName);
    _currencyAmountOwned = map.Map(_currencyAmountOwned);
    _currencyAmountOwnedColorSetter = map.Map(_currencyAmountOwnedColorSetter);
    _currencyAmountRequired = map.Map(_currencyAmountRequired);
    _currencyLayout = map.Map(_currencyLayout);
    _defaultIcon = map.Map(_defaultIcon);
    _currencyPanel = map.Map(_currencyPanel);
    _upgradeButtonRoot = map.Map(_upgradeButtonRoot);
    _upgradeButtonText = map.Map(_upgradeButtonText);
    _button = map.Map(_button);
    _buttonShine = map.Map(_buttonShine);
    _buttonOverlay = map.Map(_buttonOverlay);
    _maxedOutPanel = map.Map(_maxedOutPanel);
    _maxedOutText = map.Map(_maxedOutText);
}

// Registers the same nineteen designer fields that the copy constructor takes. Runtime state such
// as _price and _purchase is left out.
void DefaultUpgradeElement::Reflect(Engine::TypeBuilder<DefaultUpgradeElement>& t) {
    t.Name("DefaultUpgradeElement")
        .Base<Engine::Behaviour>()
        .Field("_currencyName", &DefaultUpgradeElement::_currencyName)
        .Field("_currencyAmountOwned", &DefaultUpgradeElement::_currencyAmountOwned)
        .Field("_currencyAmountOwnedColorSetter", &DefaultUpgradeElement::_currencyAmountOwnedColorSetter)
        .Field("_currencyAmountRequired", &DefaultUpgradeElement::_currencyAmountRequired)
        .Field("_currencyLayout", &DefaultUpgradeElement::_currencyLayout)
        .Field("_defaultIcon", &DefaultUpgradeElement::_defaultIcon)
        .Field("_currencyPanel", &DefaultUpgradeElement::_currencyPanel)
        .Field("_currencyButtonTextColor", &DefaultUpgradeElement::_currencyButtonTextColor)
        .Field("_upgradeButtonRoot", &DefaultUpgradeElement::_upgradeButtonRoot)
        .Field("_upgradeButtonText", &DefaultUpgradeElement::_upgradeButtonText)
        .Field("_button", &DefaultUpgradeElement::_button)
        .Field("_canAffordButtonColors", &DefaultUpgradeElement::_canAffordButtonColors)
        .Field("_canNotAffordButtonColors", &DefaultUpgradeElement::_canNotAffordButtonColors)
        .Field("_buttonShine", &DefaultUpgradeElement::_buttonShine)
        .Field("_buttonOverlay", &DefaultUpgradeElement::_buttonOverlay)
        .Field("_notEnoughCurrencyTextColor", &DefaultUpgradeElement::_notEnoughCurrencyTextColor)
        .Field("_maxedOutPanel", &DefaultUpgradeElement::_maxedOutPanel)
        .Field("_maxedOutText", &DefaultUpgradeElement::_maxedOutText)
        .Field("_maxedOutButtonTextColor", &DefaultUpgradeElement::_maxedOutButtonTextColor);
}

} // namespace Vellgate::UI::Presentation
