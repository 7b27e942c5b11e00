/*
 * Draws one skin's card and keeps its price line current. SetupSkin stores the skin and the click
 * action, then runs UpdateSelected, which sets the look from three flags and ends in UpdatePrice.
 * Later calls come from two sides: the owner calls UpdateSelected when the preview, the equipped
 * skin or ownership changes, and the wallet's change event calls UpdatePrice alone. Init has to
 * come before SetupSkin, since the first price and the wallet subscription both read _services.
 * Designer references are checked before use, so a card may leave some out.
 */
#include "ui/presentation/assignees/SkinSelectionCard.h"

#include "core/util/MiscExtensions.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/SkinRarityData.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/generation/City.h"
#include "liveops/progression/ISeasonPassService.h"
#include "localization/IStrings.h"
#include "localization/StringIDKey.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/presentation/assignees/AssigneeParts.h"

namespace Vellgate::UI::Presentation {

namespace {

// White stands in for a missing asset, because the price text needs some colour to write into its
// tag.
Engine::Color CardColorOf(const Core::ColorAsset* asset) { return asset ? asset->value() : Engine::Color::White; }

void SetCardLabelColor(Engine::Label* label, const Core::ColorAsset* asset) {
    if (label && asset) label->setColor(asset->value());
}

// A null sprite hides the icon's whole object. Callers pass the address of a string they hold,
// which is read only during the call.
void ShowCardIcon(Engine::Image* icon, const std::string* sprite) {
    if (!icon) return;
    icon->sceneObject()->SetActive(sprite != nullptr);
    if (sprite) icon->setSprite(*sprite);
}

} // namespace

// The services, the skin, the click action and both subscriptions start empty in a copy, so a new
// card does nothing on a tap until SetupSkin has run on it.
SkinSelectionCard::SkinSelectionCard(const SkinSelectionCard& other)
    : Engine::Behaviour(other), _cardImage(other._cardImage), _button(other._button), _thumbnail(other._thumbnail),
      _selectedElement(other._selectedElement), _dropShadow(other._dropShadow), _checkmark(other._checkmark),
      _tab(other._tab), _talentPointsImage(other._talentPointsImage), _costIcon(other._costIcon),
      _costLayout(other._costLayout), _costLabel(other._costLabel), _priceLabelColor(other._priceLabelColor),
      _canEffortLabelColor(other._canEffortLabelColor), _cannotEffortLabelColor(other._cannotEffortLabelColor),
      _redirectLabelColor(other._redirectLabelColor), _lockedThumbnailColor(other._lockedThumbnailColor),
      _shopIcon(other._shopIcon), _goldPassIcon(other._goldPassIcon), _lockIcon(other._lockIcon) {}

SkinSelectionCard::~SkinSelectionCard() = default;

void SkinSelectionCard::SetupSkin(Crew::CharacterSkinParameters& skinParameter, Crew::CharacterData&, bool isUnlocked,
                                  bool isSelected,
                                  std::function<void(Crew::CharacterSkinParameters&)> onClickedAction) {
    // Stored before UpdateSelected, which takes the card colour from this skin's rarity and whose
    // UpdatePrice returns early without a skin.
    _characterSkinParameters = &skinParameter;
    _onClickedAction = std::move(onClickedAction);
    if (const Crew::SkinRarityData* rarity = skinParameter.rarityData();
        rarity && _talentPointsImage && !rarity->rarityCardColors().talentPointsSprite().empty())
        _talentPointsImage->setSprite(rarity->rarityCardColors().talentPointsSprite());
    // isSelected serves as both the previewed and the equipped flag here: a card set up as
    // selected starts with its check mark on.
    UpdateSelected(isSelected, isSelected, isUnlocked);
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClicked(); });
    // The callback ignores which currency changed and works out the whole price again.
    if (_services.wallet)
        _walletChanged = _services.wallet->onChanged().Subscribe([this](const std::string&) { UpdatePrice(); });
}

// The flags are independent. A previewed skin not yet owned gets the selected element, the tab,
// the cost and the talent points but no check mark; an owned skin that is neither previewed nor
// equipped gets the drop shadow and no tab.
void SkinSelectionCard::UpdateSelected(bool isSelected, bool isEquipped, bool isUnlocked) {
    _isUnlocked = isUnlocked;
    if (_cardImage && _characterSkinParameters)
        if (const Crew::SkinRarityData* rarity = _characterSkinParameters->rarityData())
            _cardImage->setColor(isUnlocked ? rarity->rarityCardColors().unlockedCardColors()
                                            : rarity->rarityCardColors().lockedCardColors());
    AssigneeParts::SetActive(_selectedElement, isSelected);
    AssigneeParts::SetActive(_checkmark, isEquipped);
    AssigneeParts::SetActive(_dropShadow, !isSelected);
    AssigneeParts::SetActive(_tab, isEquipped || !isUnlocked);
    if (_costLayout) _costLayout->sceneObject()->SetActive(!isEquipped && !isUnlocked);
    if (_talentPointsImage) _talentPointsImage->sceneObject()->SetActive(!isUnlocked);
    if (_thumbnail) _thumbnail->setColor(isUnlocked ? Engine::Color::White : _lockedThumbnailColor);
    // Set to 1 as well as to SelectedScale, so a card that loses the preview shrinks back.
    transform()->setLocalScale(Engine::Vector3(isSelected ? SelectedScale : 1.0f));
    UpdatePrice();
}

// Each kind of unlock picks the icon and the text, and the shared end of the method writes the
// text and lays out the row. Safe to call before SetupSkin, when it does nothing.
void SkinSelectionCard::UpdatePrice() {
    const Crew::CharacterSkinParameters* skin = _characterSkinParameters;
    if (!skin) return;
    std::string text;
    switch (skin->skinUnlockType()) {
    case Crew::CharacterSkinUnlockType::SkinToken: {
        // Only the first price entry is shown. With an empty price the icon is hidden, the balance
        // reads 0, the part after the slash is blank and the cannot-afford colour is used.
        const Economy::CurrencyItem* item = skin->price().empty() ? nullptr : &skin->price().front();
        const std::string icon = item && item->type() ? item->type()->icon() : std::string();
        ShowCardIcon(_costIcon, item ? &icon : nullptr);
        // Affordability is asked of the wallet for the whole price rather than worked out from the
        // balance shown; without a wallet it is false.
        const bool canPay = item && _services.wallet && _services.wallet->CanSpend(skin->price());
        const int balance =
            item && item->type() && _services.wallet ? _services.wallet->GetCurrencyAmount(*item->type()) : 0;
        // The tag colours the balance only; the slash and the price keep the label's own colour,
        // set just below. A balance of 3 against a price of 5 gives "3" in the tag's colour, then
        // "/5".
        text = Engine::Format(PriceFormat,
                              ::Vellgate::Core::Util::MiscExtensions::ToHex(
                                  CardColorOf(canPay ? _canEffortLabelColor : _cannotEffortLabelColor)),
                              balance, item ? std::to_string(item->count()) : std::string());
        SetCardLabelColor(_costLabel, _priceLabelColor);
        break;
    }
    case Crew::CharacterSkinUnlockType::IAP:
        ShowCardIcon(_costIcon, &_shopIcon);
        text = "Shop";
        SetCardLabelColor(_costLabel, _redirectLabelColor);
        break;
    case Crew::CharacterSkinUnlockType::Loot:
        ShowCardIcon(_costIcon, nullptr);
        text = "Loot";
        break;
    case Crew::CharacterSkinUnlockType::GoldPass: {
        const std::optional<Level::City> current =
            _services.seasonPass ? _services.seasonPass->GetCurrentSeasonCity() : std::nullopt;
        // With no season service or no running season there is no current city, so the skin counts
        // as one of another season and gets the lock icon.
        const bool currentCity = current && Level::CityName(*current) == skin->skinUnlockCity();
        ShowCardIcon(_costIcon, currentCity ? &_goldPassIcon : &_lockIcon);
        if (currentCity) {
            text = "Gold Pass";
        } else {
            // The skin holds its city as a name, so the enum value that GetSeasonNameKey needs is
            // found by comparing names. If no city matches, the key stays null and the text is
            // empty; a key without a translation is shown as the raw key.
            const Localization::StringIDKey* key = nullptr;
            for (Level::City city : Level::AllCities)
                if (Level::CityName(city) == skin->skinUnlockCity() && _services.seasonPass)
                    key = _services.seasonPass->GetSeasonNameKey(city);
            text = key && _services.strings ? _services.strings->Get(*key).value_or(key->key()) : std::string();
        }
        SetCardLabelColor(_costLabel, _redirectLabelColor);
        break;
    }
    case Crew::CharacterSkinUnlockType::Level:
        ShowCardIcon(_costIcon, nullptr);
        text = "Level 50";
        SetCardLabelColor(_costLabel, _redirectLabelColor);
        break;
    default:
        throw Engine::ArgumentOutOfRangeError("skinUnlockType");
    }
    if (_costLabel) _costLabel->setText(std::move(text));
    // Comes last because the icon's visibility and the new text can both change how much room the
    // row takes.
    if (_costLayout) _costLayout->Align();
}

void SkinSelectionCard::OnClicked() {
    if (_onClickedAction && _characterSkinParameters) _onClickedAction(*_characterSkinParameters);
}

// Maps the references to scene parts, which would otherwise still point at the template's. Colour
// assets and sprite names are not parts of the cloned object and stay as copied.
void SkinSelectionCard::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _cardImage = map.Map(_cardImage);
    _button = map.Map(_button);
    _thumbnail = map.Map(_thumbnail);
    _selectedElement = map.Map(_selectedElement);
    _dropShadow = map.Map(_dropShadow);
    _checkmark = map.Map(_checkmark);
    _tab = map.Map(_tab);
    _talentPointsImage = map.Map(_talentPointsImage);
    _costIcon = map.Map(_costIcon);
    _costLayout = map.Map(_costLayout);
    _costLabel = map.Map(_costLabel);
}

void SkinSelectionCard::Reflect(Engine::TypeBuilder<SkinSelectionCard>& t) {
    using C = SkinSelectionCard;
    t.Name("SkinSelectionCard")
        .Base<Engine::Behaviour>()
        .Field("_cardImage", &C::_cardImage)
        .Field("_button", &C::_button)
        .Field("_thumbnail", &C::_thumbnail)
        .Field("_selectedElement", &C::_selectedElement)
        .Field("_dropShadow", &C::_dropShadow)
        .Field("_checkmark", &C::_checkmark)
        .Field("_tab", &C::_tab)
        .Field("_talentPointsImage", &C::_talentPointsImage)
        .Field("_costIcon", &C::_costIcon)
        .Field("_costLayout", &C::_costLayout)
        .Field("_costLabel", &C::_costLabel)
        .Field("_priceLabelColor", &C::_priceLabelColor)
        .Field("_canEffortLabelColor", &C::_canEffortLabelColor)
        .Field("_cannotEffortLabelColor", &C::_cannotEffortLabelColor)
        .Field("_redirectLabelColor", &C::_redirectLabelColor)
        .Field("_lockedThumbnailColor", &C::_lockedThumbnailColor)
        .Field("_shopIcon", &C::_shopIcon)
        .Field("_goldPassIcon", &C::_goldPassIcon)
        .Field("_lockIcon", &C::_lockIcon);
}

} // namespace Vellgate::UI::Presentation
