/*
 * Shows an upgrade price and turns taps into purchases. Init must come first: it supplies the
 * wallet and texts, captures the button's colour sets and routes taps to OnPurchaseTapped. Each
 * SetUpgrade stores either a catalogue item or a plain price, then calls UpdateVisuals, which
 * reads whichever applies through price(). A successful spend sets _purchasePending, which blocks
 * further taps until SetUpgrade or SetFullyUpgraded clears it. Unlike DefaultUpgradeElement, this
 * class does not subscribe to the wallet, so its owner calls UpdateVisuals after a balance change.
 */
#include "ui/presentation/assignees/LevelUpElement.h"

#include "core/logging/Log.h"
#include "core/util/NumberExtensions.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyParameters.h"
#include "economy/PurchaseHandler.h"
#include "economy/records/CurrencyItem.h"
#include "economy/records/IWallet.h"
#include "economy/records/Purchaseable.h"
#include "engine/base/Color.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/IPiggyBankService.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/presentation/assignees/AssigneeParts.h"

namespace Vellgate::UI::Presentation {

namespace {

using ::Vellgate::Core::Util::NumberExtensions;

// Returns the first coin item, or null when there is none. The pointer refers into the given
// vector and is valid only while that stays unchanged; NonCoinItem works the same way.
const Economy::CurrencyItem* CoinItem(const std::vector<Economy::CurrencyItem>& price) {
    for (const auto& item : price)
        if (AssigneeParts::IsCoin(item)) return &item;
    return nullptr;
}

const Economy::CurrencyItem* NonCoinItem(const std::vector<Economy::CurrencyItem>& price) {
    for (const auto& item : price)
        if (!AssigneeParts::IsCoin(item)) return &item;
    return nullptr;
}

// Example: "#FF0000" and "250" become "<color=#FF0000>250</color>".
std::string Colored(const std::string& hex, const std::string& text) {
    return Engine::Format(LevelUpElement::ColoredLabelFormat, hex, text);
}

// price() returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<Economy::CurrencyItem> NoPrice;

} // namespace

// The service pointers, price, callback and tap subscription are not copied, so a copy needs its
// own Init before use. The scene pointers refer to the source's parts until OnCloned remaps them.
LevelUpElement::LevelUpElement(const LevelUpElement& other)
    : Engine::Behaviour(other), _levelUpContainer(other._levelUpContainer), _levelUpButton(other._levelUpButton),
      _levelUpButtonLabel(other._levelUpButtonLabel), _levelUpButtonStringIDKey(other._levelUpButtonStringIDKey),
      _tokenImage(other._tokenImage), _tokenAmountsLabel(other._tokenAmountsLabel),
      _coinAmountLabel(other._coinAmountLabel), _tokenLayout(other._tokenLayout), _coinLayout(other._coinLayout),
      _fullyUpgradedContainer(other._fullyUpgradedContainer), _fullyUpgradedLabel(other._fullyUpgradedLabel),
      _fullyUpgradedStringIDKey(other._fullyUpgradedStringIDKey), _normalCurrencyColor(other._normalCurrencyColor),
      _missingCurrencyColor(other._missingCurrencyColor), _neededCurrencyColor(other._neededCurrencyColor) {}

LevelUpElement::~LevelUpElement() = default;

// Keeps plain pointers to the services without owning them, so they must outlive the element's use
// of them. The two fixed captions are written only here, and DoInit runs last so that a subclass
// finds everything ready.
void LevelUpElement::Init(const Localization::IStrings& strings, Core::IUISystem& uiSystem, Economy::IWallet& wallet,
                          Economy::PurchaseHandler* purchaseHandler,
                          LiveOps::Progression::IPiggyBankService* piggyBankService) {
    _strings = &strings;
    _uiSystem = &uiSystem;
    _wallet = &wallet;
    _purchaseHandler = purchaseHandler;
    _piggyBankService = piggyBankService;
    if (!_log) _log = ::Vellgate::Core::Logging::Log::Create("LevelUpElement");
    if (_fullyUpgradedLabel)
        _fullyUpgradedLabel->setText(Core::LocalizedText::Of(strings, _fullyUpgradedStringIDKey.key()));
    if (_levelUpButtonLabel)
        _levelUpButtonLabel->setText(Core::LocalizedText::Of(strings, _levelUpButtonStringIDKey.key()));
    if (_levelUpButton) {
        // Replaces any rectangle given earlier through setButtonRectTransform; an owner that wants
        // another one has to set it after Init.
        _buttonRectTransform = Engine::RectTransform::Of(_levelUpButton->sceneObject());
        // Both sets must be read before the first UpdateVisuals, which puts one of them on the
        // button through setColors; read afterwards, colors() might return the disabled set as the
        // enabled one.
        _enabledButtonColors = _levelUpButton->colors();
        _disabledButtonColors = _levelUpButton->disabledColors();
        if (_levelUpButton->_button)
            _buttonTapped = _levelUpButton->_button->onClick().Subscribe([this] { OnPurchaseTapped(); });
    }
    DoInit();
}

void LevelUpElement::Show() { sceneObject()->SetActive(true); }
void LevelUpElement::Hide() { sceneObject()->SetActive(false); }

// Also makes the button ready to spend again, as clearing _purchasePending lets the next tap
// through.
void LevelUpElement::ShowPurchaseState() {
    if (_levelUpContainer) _levelUpContainer->SetActive(true);
    if (_fullyUpgradedContainer) _fullyUpgradedContainer->SetActive(false);
    _purchasePending = false;
}

// Leaves _price untouched, since price() ignores it while a purchase is set. The purchase is not
// owned and must stay alive while it is set, because its price is read again at each refresh.
void LevelUpElement::SetUpgrade(Economy::Purchaseable* purchase, std::function<void()> onPurchased,
                                bool handlePurchase) {
    ShowPurchaseState();
    _purchase = purchase;
    _onPurchased = std::move(onPurchased);
    _handlePurchase = handlePurchase;
    UpdateVisuals();
}

void LevelUpElement::SetUpgrade(std::vector<Economy::CurrencyItem> price, std::function<void()> onPurchased,
                                std::string purchaseName, bool handlePurchase) {
    ShowPurchaseState();
    // Must be cleared, or price() and OnPurchaseTapped would go on using the earlier catalogue
    // item.
    _purchase = nullptr;
    _price = std::move(price);
    _onPurchased = std::move(onPurchased);
    _purchaseName = std::move(purchaseName);
    _handlePurchase = handlePurchase;
    UpdateVisuals();
}

void LevelUpElement::SetFullyUpgraded() {
    if (_levelUpContainer) _levelUpContainer->SetActive(false);
    if (_fullyUpgradedContainer) _fullyUpgradedContainer->SetActive(true);
    _purchasePending = false;
}

// A set purchase with an empty price gives NoPrice and not _price, so a plain price left from an
// earlier SetUpgrade cannot show up for it.
const std::vector<Economy::CurrencyItem>& LevelUpElement::price() const {
    if (_purchase && !_purchase->price().empty()) return _purchase->price();
    return _purchase ? NoPrice : _price;
}

// Also used by DefaultUpgradeElement for its not-enough style. A null colour gives "#FFFFFF".
std::string LevelUpElement::HexOf(const Core::ColorAsset* color) {
    return "#" + Engine::ToHtmlStringRGB(color ? color->value() : Engine::Color::White);
}

// Checks a single item on its own; without a wallet the answer is false, so amounts appear in the
// missing colour.
bool LevelUpElement::CanPay(const Economy::CurrencyItem& item) const {
    return _wallet && _wallet->CanSpend(std::span<const Economy::CurrencyItem>(&item, 1));
}

// Colours the coin and token parts each by their own affordability, but enables the button only
// for the whole price. With 100 coins and 10 tokens needed and 500 coins and 3 tokens owned, the
// coins look normal, the 3 looks missing and the button wears its disabled colours.
void LevelUpElement::UpdateVisuals() {
    const auto& cost = price();
    const std::string normal = HexOf(_normalCurrencyColor);
    const std::string missing = HexOf(_missingCurrencyColor);

    if (_coinAmountLabel) {
        const Economy::CurrencyItem* coins = CoinItem(cost);
        // The free text appears for any price without a positive coin count, even one that still
        // asks for tokens.
        if (coins && coins->count() > 0)
            _coinAmountLabel->setText(Colored(CanPay(*coins) ? normal : missing,
                                              NumberExtensions::ToStringWithThousandSeparator(coins->count())));
        else
            _coinAmountLabel->setText(
                Colored(normal, _strings ? Core::LocalizedText::Of(*_strings, Localization::StringID::PurchaseCostFree)
                                         : std::string()));
    }

    if (const Economy::CurrencyItem* tokens = NonCoinItem(cost)) {
        if (_tokenAmountsLabel) {
            // An item without a type has no balance to look up, so it counts as 0.
            const int balance = _wallet && tokens->type() ? _wallet->GetCurrencyAmount(*tokens->type()) : 0;
            // The balance comes first and carries the affordability colour; the needed count keeps
            // its own colour. A balance of 3 against 10 reads "3/10".
            _tokenAmountsLabel->setText(
                Colored(CanPay(*tokens) ? normal : missing, NumberExtensions::ToStringWithThousandSeparator(balance)) +
                "/" +
                Colored(HexOf(_neededCurrencyColor), NumberExtensions::ToStringWithThousandSeparator(tokens->count())));
        }
        if (_tokenImage && tokens->type()) _tokenImage->setSprite(tokens->type()->icon());
    }

    if (_levelUpButton) {
        // The empty check keeps an element without a price in the disabled look, whatever the
        // wallet would answer for an empty list.
        if (!cost.empty() && _wallet && _wallet->CanSpend(cost)) {
            _levelUpButton->setColors(_enabledButtonColors);
            _levelUpButton->setInteractable(true);
            _levelUpButton->EnabledButton();
            _levelUpButton->StartGlow();
        } else {
            // The interactable flag stays: the tap opens the not-enough-currency flow.
            _levelUpButton->setColors(_disabledButtonColors);
            _levelUpButton->StopGlow();
        }
    }

    // Aligned after the texts and icon have changed, so the layouts work with the new contents.
    if (_tokenLayout) _tokenLayout->Align();
    if (_coinLayout) _coinLayout->Align();
}

// Announces the tap, then buys through the handler, spends through the wallet or only calls the
// owner. _onPurchased is reached only after a successful spend, or directly when the owner handles
// the purchase.
void LevelUpElement::OnPurchaseTapped() {
    // Stands before the pending check, so taps are announced even when they go on to buy nothing.
    // Averaging corners 0 and 2, diagonal opposites when the corners run around the rectangle,
    // gives its centre: (0, 0) and (200, 80) give (100, 40).
    if (_piggyBankService && _buttonRectTransform) {
        const auto corners = _buttonRectTransform->GetWorldCorners();
        _piggyBankService->OnSpendCurrencyButtonPressed((corners[0] + corners[2]) * 0.5f);
    }
    if (_purchasePending) return;

    if (_handlePurchase && _purchase) {
        if (!_purchaseHandler) {
            if (_log) _log->Error("No purchase handler to buy " + _purchase->id());
            return;
        }
        // Captured by reference and read straight after the call, so this relies on TryPurchase
        // running its success callback before it returns.
        bool bought = false;
        _purchaseHandler->TryPurchase<Economy::Purchaseable>(
            *_purchase, PurchaseSource, [&](Economy::Purchaseable&) { bought = true; }, nullptr,
            [this](Economy::Purchaseable& item) {
                if (_uiSystem) _uiSystem->HandleNotEnoughCurrency(item.price(), _buttonRectTransform);
            });
        if (!bought) return;
        // Set before the callback on purpose: the owner may call SetUpgrade from inside it, which
        // clears the flag. Set afterwards, it would block the newly shown upgrade.
        _purchasePending = true;
        if (_onPurchased) _onPurchased();
        return;
    }

    if (_handlePurchase) {
        // With nothing to pay or no wallet the tap ends here, and the owner is not told of a
        // purchase.
        if (_price.empty() || !_wallet) return;
        // A refused spend leaves _purchasePending false, so the player can tap again once the
        // currency is there.
        if (!_wallet->TrySpend(PurchaseSource, _purchaseName, _price)) {
            if (_uiSystem) _uiSystem->HandleNotEnoughCurrency(_price, _buttonRectTransform);
            return;
        }
        // Set only when this element did the spending; with _handlePurchase false each tap reaches
        // the owner's callback.
        _purchasePending = true;
    }
    if (_onPurchased) _onPurchased();
}

// Points the ten scene references at the clone's own parts. The three colour assets and two text
// keys need no remapping and keep their copied values.
void LevelUpElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _levelUpContainer = map.Map(_levelUpContainer);
    _levelUpButton = map.Map(_levelUpButton);
    _levelUpButtonLabel = map.Map(_levelUpButtonLabel);
    _tokenImage = map.Map(_tokenImage);
    _tokenAmountsLabel = map.Map(_tokenAmountsLabel);
    _coinAmountLabel = map.Map(_coinAmountLabel);
    _tokenLayout = map.Map(_tokenLayout);
    _coinLayout = map.Map(_coinLayout);
    _fullyUpgradedContainer = map.Map(_fullyUpgradedContainer);
    _fullyUpgradedLabel = map.Map(_fullyUpgradedLabel);
}

// Registers the same fifteen designer fields as the copy constructor; the services and purchase
// state are supplied at run time by Init and SetUpgrade.
void LevelUpElement::Reflect(Engine::TypeBuilder<LevelUpElement>& t) {
    t.Name("LevelUpElement")
        .Base<Engine::Behaviour>()
        .Field("_levelUpContainer", &LevelUpElement::_levelUpContainer)
        .Field("_levelUpButton", &LevelUpElement::_levelUpButton)
        .Field("_levelUpButtonLabel", &LevelUpElement::_levelUpButtonLabel)
        .Field("_levelUpButtonStringIDKey", &LevelUpElement::_levelUpButtonStringIDKey)
        .Field("_tokenImage", &LevelUpElement::_tokenImage)
        .Field("_tokenAmountsLabel", &LevelUpElement::_tokenAmountsLabel)
        .Field("_coinAmountLabel", &LevelUpElement::_coinAmountLabel)
        .Field("_tokenLayout", &LevelUpElement::_tokenLayout)
        .Field("_coinLayout", &LevelUpElement::_coinLayout)
        .Field("_fullyUpgradedContainer", &LevelUpElement::_fullyUpgradedContainer)
        .Field("_fullyUpgradedLabel", &LevelUpElement::_fullyUpgradedLabel)
        .Field("_fullyUpgradedStringIDKey", &LevelUpElement::_fullyUpgradedStringIDKey)
        .Field("_normalCurrencyColor", &LevelUpElement::_normalCurrencyColor)
        .Field("_missingCurrencyColor", &LevelUpElement::_missingCurrencyColor)
        .Field("_neededCurrencyColor", &LevelUpElement::_neededCurrencyColor);
}

} // namespace Vellgate::UI::Presentation
