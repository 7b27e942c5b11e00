/*
 * Shows how one skin can be obtained and carries out the tap on its button. SetCharacterSkin
 * stores the skin and redraws everything through UpdateElement, which uses the colours Init
 * remembered, so Init comes first. A tap on the unlock button goes through CanUnlock to the skin
 * service, then saves, announces the unlock and hands over to Celebrate, which ends in the second
 * event. A tap on the get button only opens another popup. The stored skin is what both tap
 * handlers act on, and most services may be absent.
 */
#include "ui/presentation/assignees/UnlockSkinButtonElement.h"

#include "core/logging/Log.h"
#include "core/util/TextStyleTag.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharactersSkinService.h"
#include "crew/ITalentService.h"
#include "crew/Perk.h"
#include "crew/SkinRarityData.h"
#include "economy/Loot.h"
#include "economy/SkinTokenParameters.h"
#include "economy/SkinUnlockLootParameters.h"
#include "economy/Wallet.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "level/generation/City.h"
#include "liveops/progression/ISeasonPassService.h"
#include "localization/IStrings.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ISeasonPassPopup.h"
#include "ui/core/IShopPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/presentation/assignees/AssigneeParts.h"

#include <array>

namespace Vellgate::UI::Presentation {

namespace {

// The log is created on the first call and reused afterwards.
const Vellgate::Core::Logging::Log& UnlockLog() {
    static const auto log = Vellgate::Core::Logging::Log::Create(UnlockSkinButtonElement::LogTag);
    return *log;
}

// Falls back to the key itself both when there is no string table and when the table has no entry
// for it, so the label is not left blank.
std::string UnlockText(const SkinViewServices& services, const char* key) {
    return services.strings ? services.strings->Get(key).value_or(key) : std::string(key);
}

} // namespace

// Services, the shown skin, remembered colours, events and tap subscriptions are left at their
// defaults. The subscriptions' handlers capture the original's this, so a copy needs its own Init
// to react to taps.
UnlockSkinButtonElement::UnlockSkinButtonElement(const UnlockSkinButtonElement& other)
    : Engine::Behaviour(other), _unlockButton(other._unlockButton),
      _unlockButtonPriceLabel(other._unlockButtonPriceLabel),
      _unlockButtonInsufficientCurrencyColor(other._unlockButtonInsufficientCurrencyColor),
      _unlockButtonLayout(other._unlockButtonLayout), _unlockButtonButtonEffect(other._unlockButtonButtonEffect),
      _getButton(other._getButton), _getButtonLabel(other._getButtonLabel),
      _getButtonButtonEffect(other._getButtonButtonEffect), _getButtonDisabledOverlay(other._getButtonDisabledOverlay),
      _playerPerkDescriptionLabel(other._playerPerkDescriptionLabel), _skinLootParameters(other._skinLootParameters) {}

// Must run before the first SetCharacterSkin: UpdateElement overwrites the effect's colours and
// the price label's colour, so the originals can only be read while they are untouched.
void UnlockSkinButtonElement::Init(const SkinViewServices& services) {
    _services = services;
    if (_unlockButtonButtonEffect) {
        _enabledButtonColors = _unlockButtonButtonEffect->colors();
        _disabledButtonColors = _unlockButtonButtonEffect->disabledColors();
    }
    if (_unlockButtonPriceLabel) _unlockButtonCurrencyColor = _unlockButtonPriceLabel->color();
    if (_unlockButtonButtonEffect && _unlockButtonButtonEffect->_button)
        _unlockTapped = _unlockButtonButtonEffect->_button->onClick().Subscribe([this] { OnTappedUnlock(); });
    if (_getButtonButtonEffect && _getButtonButtonEffect->_button)
        _getTapped = _getButtonButtonEffect->_button->onClick().Subscribe([this] { OnTappedGet(); });
}

// Null is ignored and the previous skin stays on display. This is the one path into UpdateElement,
// so passing the same skin again is how the price colour and buttons are refreshed after the
// wallet changes.
void UnlockSkinButtonElement::SetCharacterSkin(Crew::CharacterSkinParameters* skin) {
    if (!skin) return;
    _characterSkinParameters = skin;
    UpdateElement();
}

// Supported means exactly one price entry, and that entry in skin tokens. A single entry of 40
// tokens passes; an empty price, or 40 tokens plus a second entry, does not. A null skin also
// gives false.
bool UnlockSkinButtonElement::IsPriceSupported() const {
    const Crew::CharacterSkinParameters* skin = _characterSkinParameters;
    return skin && skin->price().size() == 1 &&
           dynamic_cast<const Economy::SkinTokenParameters*>(skin->price().front().type()) != nullptr;
}

// IsPriceSupported has to stay first, since it also rules out the null skin that the later terms
// dereference. Without a wallet the answer is false. Without a skin service only the ownership
// test drops out; OnTappedUnlock checks for the service itself.
bool UnlockSkinButtonElement::CanUnlock() const {
    return IsPriceSupported() && _services.wallet && _services.wallet->CanSpend(_characterSkinParameters->price()) &&
           !(_services.skins && _services.skins->IsSkinUnlocked(*_characterSkinParameters));
}

// Requires a stored skin, which SetCharacterSkin guarantees by returning early on null.
void UnlockSkinButtonElement::UpdateElement() {
    Crew::CharacterSkinParameters& skin = *_characterSkinParameters;
    const bool tokens = skin.skinUnlockType() == Crew::CharacterSkinUnlockType::SkinToken;
    // Both buttons hang on the same flag with opposite signs, so one is shown exactly when the
    // other is hidden.
    AssigneeParts::SetActive(_unlockButton, tokens);
    AssigneeParts::SetActive(_getButton, !tokens);
    if (_playerPerkDescriptionLabel) {
        // The style is static because it is the same for each skin; the array only holds its
        // address for the call.
        static const Vellgate::Core::Util::TextStyleTag style("InlineBonusEffect");
        const std::array<const Vellgate::Core::Util::TextTag*, 1> tags{&style};
        _playerPerkDescriptionLabel->setText(skin.playerPerk() ? skin.playerPerk()->GetDescription(tags)
                                                               : std::string());
    }
    // One answer drives both the button's colours and the price colour, so they cannot disagree.
    // Only the look changes here: the button is not made uninteractable, because a tap that cannot
    // pay must still reach OnTappedUnlock to open the not-enough-currency flow.
    const bool canUnlock = CanUnlock();
    if (_unlockButtonButtonEffect) {
        _unlockButtonButtonEffect->setColors(canUnlock ? _enabledButtonColors : _disabledButtonColors);
        _unlockButtonButtonEffect->UpdateButtonState();
    }
    if (_unlockButtonPriceLabel) {
        _unlockButtonPriceLabel->setColor(canUnlock ? _unlockButtonCurrencyColor
                                                    : _unlockButtonInsufficientCurrencyColor);
        // The support test also protects front(), which must not be called on an empty price. A
        // price of 40 tokens reads "40"; an unsupported one leaves the label empty.
        _unlockButtonPriceLabel->setText(IsPriceSupported() ? std::to_string(skin.price().front().count())
                                                            : std::string());
    }
    // Follows the price text, whose width may have changed.
    if (_unlockButtonLayout) _unlockButtonLayout->Align();

    switch (skin.skinUnlockType()) {
    case Crew::CharacterSkinUnlockType::IAP:
        if (_getButtonLabel) _getButtonLabel->setText(UnlockText(_services, "UnlockSkinGetInShop"));
        break;
    case Crew::CharacterSkinUnlockType::GoldPass: {
        if (_getButtonLabel) _getButtonLabel->setText(UnlockText(_services, "UnlockSkinGetInSeasonPass"));
        const std::optional<Level::City> city =
            _services.seasonPass ? _services.seasonPass->GetCurrentSeasonCity() : std::nullopt;
        // With no season pass service or no current season the optional is empty and the test is
        // false, so the button is disabled and the overlay shown, just as for a season in another
        // city.
        const bool currentCity = city && Level::CityName(*city) == skin.skinUnlockCity();
        if (_getButtonButtonEffect) _getButtonButtonEffect->setInteractable(currentCity);
        AssigneeParts::SetActive(_getButtonDisabledOverlay, !currentCity);
        break;
    }
    // Skin-token skins land here too; their get button is hidden, and its label is emptied so that
    // no text from an earlier skin remains.
    default:
        if (_getButtonLabel) _getButtonLabel->setText(std::string());
        break;
    }
}

// The skin is held in a local, so the whole sequence stays with the tapped skin even if a listener
// selects another one meanwhile.
void UnlockSkinButtonElement::OnTappedUnlock() {
    Crew::CharacterSkinParameters* skin = _characterSkinParameters;
    if (!skin) return;
    if (CanUnlock() && _services.skins && _services.skins->TryUnlockSkin(*skin, Source)) {
        // Saved before anyone is told, so listeners and the celebration only start once the save
        // has been requested.
        if (_services.saveGame) _services.saveGame->Save();
        // Must precede Celebrate, which can raise onSkinCelebrationHid before it returns; this
        // order lets listeners hear of the unlock first.
        _onSkinUnlocked.Publish(*skin);
        Celebrate(*skin);
        return;
    }
    // Reached by each refusal alike: a price too high or unsupported, a skin already owned, or a
    // skin service that is absent or declines.
    if (_services.uiSystem) _services.uiSystem->HandleNotEnoughCurrency(skin->price(), nullptr);
}

void UnlockSkinButtonElement::Celebrate(Crew::CharacterSkinParameters& skin) {
    Economy::SkinUnlockLootParameters* kind = nullptr;
    // Matches by address, not by id, and the loop does not stop at a hit, so the last matching
    // entry wins.
    for (Economy::SkinUnlockLootParameters* candidate : _skinLootParameters)
        if (candidate && candidate->skinParameters() == &skin) kind = candidate;
    auto* popup =
        _services.uiSystem
            ? dynamic_cast<Onboarding::CelebrationPopup*>(_services.uiSystem->popups().TryGetBound("celebrationPopup"))
            : nullptr;
    if (!kind || !kind->flow() || !popup) {
        UnlockLog().Error("Nothing to celebrate the skin " + skin.id() + " with");
        // Raised even though no popup was shown, so that a listener waiting for the celebration to
        // end is not left waiting.
        _onSkinCelebrationHid.Publish(skin);
        return;
    }
    // The points are read after the unlock and taken to include the gain already, so the earlier
    // total is found by subtraction: 12 points now with 2 gained shows 10 going to 12.
    const int after = _services.talents ? _services.talents->talentPoints() : 0;
    const int gained = skin.rarityData() ? skin.rarityData()->talentPointsGainedWhenUnlocked() : 0;
    Onboarding::CelebrationPopup::Payload payload;
    payload.loot.push_back(std::make_shared<Onboarding::SkinPresentationObject>(
        std::make_shared<Economy::Loot>(kind, 1), after - gained, after));
    payload.hidAction = [this, &skin] { _onSkinCelebrationHid.Publish(skin); };
    popup->Show(std::move(payload));
}

// The popup is looked up by its bound name and then cast to the interface needed. If the UI system
// or the popup is absent, or the popup has another type, the cast yields null and the tap does
// nothing.
void UnlockSkinButtonElement::OnTappedGet() {
    Crew::CharacterSkinParameters* skin = _characterSkinParameters;
    if (!skin) return;
    Core::PopupBase* popup = nullptr;
    switch (skin->skinUnlockType()) {
    case Crew::CharacterSkinUnlockType::GoldPass:
        popup = _services.uiSystem ? _services.uiSystem->popups().TryGetBound("seasonPassPopup") : nullptr;
        if (auto* seasonPass = dynamic_cast<Core::ISeasonPassPopup*>(popup))
            seasonPass->ShowScrolledToSeasonCharacter();
        return;
    case Crew::CharacterSkinUnlockType::IAP:
        popup = _services.uiSystem ? _services.uiSystem->popups().TryGetBound("shopPopup") : nullptr;
        if (auto* shop = dynamic_cast<Core::IShopPopup*>(popup)) shop->ShowShop(false, false, false);
        return;
    default:
        UnlockLog().Error(Engine::Format("Skin unlock type ({0}), is not supported",
                                         Crew::CharacterSkinUnlockTypeName(skin->skinUnlockType())));
        return;
    }
}

void UnlockSkinButtonElement::StartButtonGlow() {
    if (_unlockButtonButtonEffect) _unlockButtonButtonEffect->StartGlow();
}

void UnlockSkinButtonElement::StopButtonGlow() {
    if (_unlockButtonButtonEffect) _unlockButtonButtonEffect->StopGlow();
}

// The button effects must be mapped before the clone's Init, which subscribes to the buttons they
// point at. The reward kinds are not mapped, so the clone refers to the same ones as the template.
void UnlockSkinButtonElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _unlockButton = map.Map(_unlockButton);
    _unlockButtonPriceLabel = map.Map(_unlockButtonPriceLabel);
    _unlockButtonLayout = map.Map(_unlockButtonLayout);
    _unlockButtonButtonEffect = map.Map(_unlockButtonButtonEffect);
    _getButton = map.Map(_getButton);
    _getButtonLabel = map.Map(_getButtonLabel);
    _getButtonButtonEffect = map.Map(_getButtonButtonEffect);
    _getButtonDisabledOverlay = map.Map(_getButtonDisabledOverlay);
    _playerPerkDescriptionLabel = map.Map(_playerPerkDescriptionLabel);
}

// These are the same fields the copy constructor takes over. A new designer field belongs in both
// places, and in OnCloned as well if it points into the cloned hierarchy.
void UnlockSkinButtonElement::Reflect(Engine::TypeBuilder<UnlockSkinButtonElement>& t) {
    using C = UnlockSkinButtonElement;
    t.Name("UnlockSkinButtonElement")
        .Base<Engine::Behaviour>()
        .Field("_unlockButton", &C::_unlockButton)
        .Field("_unlockButtonPriceLabel", &C::_unlockButtonPriceLabel)
        .Field("_unlockButtonInsufficientCurrencyColor", &C::_unlockButtonInsufficientCurrencyColor)
        .Field("_unlockButtonLayout", &C::_unlockButtonLayout)
        .Field("_unlockButtonButtonEffect", &C::_unlockButtonButtonEffect)
        .Field("_getButton", &C::_getButton)
        .Field("_getButtonLabel", &C::_getButtonLabel)
        .Field("_getButtonButtonEffect", &C::_getButtonButtonEffect)
        .Field("_getButtonDisabledOverlay", &C::_getButtonDisabledOverlay)
        .Field("_playerPerkDescriptionLabel", &C::_playerPerkDescriptionLabel)
        .Field("_skinLootParameters", &C::_skinLootParameters);
}

} // namespace Vellgate::UI::Presentation
