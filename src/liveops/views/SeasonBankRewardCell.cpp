/*
 * Fills the season bank's cell from the season pass service and the localized strings. Init keeps
 * both pointers, picks the locked or unlocked state and then writes the amounts, while
 * UpdateGlitter asks the kept service about premium again whenever the cell is enabled. The cell
 * does not own either pointer, so both must outlive its use of them. Designer references may be
 * null, and each is tested before it is used.
 */
#include "liveops/views/SeasonBankRewardCell.h"

#include "economy/Loot.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/vfx/ParticleSystem.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/progression/SeasonPassReward.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/SetGraphicColor.h"

#include <optional>
#include <string>

namespace Vellgate::LiveOps::Views {

namespace {
// False without a service or a current season id, so the id is dereferenced only when it holds a
// value.
bool OwnsPremium(const Progression::ISeasonPassService* service) {
    if (!service) return false;
    const auto id = service->GetCurrentSeasonId();
    return id && service->HasUnlockedPremiumForSeason(*id);
}
} // namespace

void SeasonBankRewardCell::Init(bool upcoming, Progression::ISeasonPassService* service,
                                const Localization::IStrings* strings) {
    // Stored first because DisplayUnlockedState reads _strings and UpdateGlitter reads
    // _seasonPassService; set later, those calls would work with the values of the previous Init.
    _seasonPassService = service;
    _strings = strings;
    UI::Core::LabelLocalizationExtension::SetLabels(_localizations, strings);
    const bool owned = OwnsPremium(service);
    if (upcoming) DisplayLockedState();
    else DisplayUnlockedState(owned);
    // Follows premium alone, so an unlocked bank still shows the icon to a player without premium.
    if (_lockIcon) _lockIcon->SetActive(!owned);
    std::optional<Progression::SeasonPassReward> bank;
    // A missing service, a failed lookup and an empty optional all give 0. With the default
    // opacities a bank of 250 is drawn at 1.0 and a bank of 0 at 0.5.
    const int amount = service && service->GetSeasonBankLoot(bank) && bank ? bank->loot().amount() : 0;
    if (_amountColorSetter) _amountColorSetter->setOpacity(amount != 0 ? _amountOpacityNotEmpty : _amountOpacityEmpty);
    if (_amountLabel) _amountLabel->setText(std::to_string(amount));
    if (_maxAmountLabel && strings)
        _maxAmountLabel->setText(
            Engine::Format(UI::Core::LocalizedText::Of(*strings, Localization::StringID::SeasonPassBankMaxAmountFormat),
                           std::to_string(service ? service->maxBankPayoutAmount() : 0)));
    UpdateGlitter();
}

void SeasonBankRewardCell::DisplayLockedState() {
    if (_lockedState) _lockedState->SetActive(true);
    if (_unlockedState) _unlockedState->SetActive(false);
}

void SeasonBankRewardCell::DisplayUnlockedState(bool hasSeasonPass) {
    if (_lockedState) _lockedState->SetActive(false);
    if (_unlockedState) _unlockedState->SetActive(true);
    if (_subTextPointer) _subTextPointer->SetActive(hasSeasonPass);
    if (_subText && _strings)
        _subText->setText(
            UI::Core::LocalizedText::Of(*_strings, hasSeasonPass ? Localization::StringID::SeasonPassBankPassText
                                                                 : Localization::StringID::SeasonPassBankNoPassText));
}

void SeasonBankRewardCell::OnEnable() {
    Engine::Behaviour::OnEnable();
    // Before the first Init the service is null, so this stops the effect instead of starting it.
    UpdateGlitter();
}

void SeasonBankRewardCell::UpdateGlitter() {
    if (!_glitterEffect) return;
    const bool play = _seasonPassService && _seasonPassService->hasCurrentSeason() && OwnsPremium(_seasonPassService);
    if (play) {
        // An effect that is already playing is left alone, so a repeated Init does not call Play
        // on it again.
        if (!_glitterEffect->isPlaying()) _glitterEffect->Play();
    } else {
        _glitterEffect->Stop();
    }
}

// The copy constructor takes the template's pointers as they are, and mapping them makes the clone
// drive its own objects. A new designer reference needs a line here, in the copy constructor and
// in Reflect; plain values such as the opacities need no mapping.
void SeasonBankRewardCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _lockedState = map.Map(_lockedState);
    _unlockedState = map.Map(_unlockedState);
    _lockIcon = map.Map(_lockIcon);
    _subTextPointer = map.Map(_subTextPointer);
    _subText = map.Map(_subText);
    _amountLabel = map.Map(_amountLabel);
    _maxAmountLabel = map.Map(_maxAmountLabel);
    _amountColorSetter = map.Map(_amountColorSetter);
    _glitterEffect = map.Map(_glitterEffect);
    UI::Core::LabelLocalizationExtension::OnCloned(_localizations, map);
}

void SeasonBankRewardCell::Reflect(Engine::TypeBuilder<SeasonBankRewardCell>& t) {
    using C = SeasonBankRewardCell;
    t.Name("SeasonBankRewardCell")
        .Base<Engine::Behaviour>()
        .Field("_lockedState", &C::_lockedState)
        .Field("_unlockedState", &C::_unlockedState)
        .Field("_lockIcon", &C::_lockIcon)
        .Field("_subTextPointer", &C::_subTextPointer)
        .Field("_subText", &C::_subText)
        .Field("_amountLabel", &C::_amountLabel)
        .Field("_maxAmountLabel", &C::_maxAmountLabel)
        .Field("_amountColorSetter", &C::_amountColorSetter)
        .Field("_amountOpacityEmpty", &C::_amountOpacityEmpty)
        .Field("_amountOpacityNotEmpty", &C::_amountOpacityNotEmpty)
        .Field("_glitterEffect", &C::_glitterEffect)
        .Field("_localizations", &C::_localizations);
}

} // namespace Vellgate::LiveOps::Views
