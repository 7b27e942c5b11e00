/*
 * Drives two pieces of the crew page: the header, which switches between two layouts, and the
 * overlay of a locked character. The overlay's text and daily-surprise services are shared by all
 * its instances and are handed in once through InitializeType. Init then reads them each time it
 * fills the labels. Before that call the overlay still works, but shows raw text keys and no day.
 */
#include "ui/presentation/assignees/CharacterElements.h"

#include "crew/CharacterData.h"
#include "crew/CharacterUnlockOrigin.h"
#include "economy/UnlockCharacterLootParameters.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/IDailySurpriseService.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"
#include "ui/core/LocalizedText.h"

namespace Vellgate::UI::Presentation {

namespace {
// Holds providers rather than services, so the service is looked up at the moment of use and not
// when the type is initialised.
struct LockedOverlayServices {
    Engine::Provider<Localization::IStrings> strings;
    Engine::Provider<LiveOps::Progression::IDailySurpriseService> dailySurprise;
};
// A function-local static is built on first use, which avoids depending on the initialisation
// order of other globals.
LockedOverlayServices& LockedOverlayShared() {
    static LockedOverlayServices services;
    return services;
}
// Falls back to the key itself when there is no provider or it returns null, so a label is never
// blank for want of the string service.
std::string LockedOverlayText(const char* key) {
    const auto& provider = LockedOverlayShared().strings;
    const std::shared_ptr<Localization::IStrings> strings = provider ? provider() : nullptr;
    return strings ? Core::LocalizedText::Of(*strings, key) : std::string(key);
}
} // namespace

void CharacterElement::SetActive(bool active) { sceneObject()->SetActive(active); }

// Axis 1 is the vertical one. With the default heights, large gives a background of 200 and small
// one of 100. A missing anchor leaves the header where it is but still resizes the background.
void CharacterElement::SetLargeState(bool large) {
    Engine::RectTransform* anchor = large ? _anchorLarge : _anchorSmall;
    if (_headerElement && anchor) _headerElement->setAnchoredPosition(anchor->anchoredPosition());
    if (_background)
        _background->SetSizeWithCurrentAnchors(
            1, static_cast<float>(large ? _backgroundHeightLarge : _backgroundHeightSmall));
}

void CharacterElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _headerElement = map.Map(_headerElement);
    _background = map.Map(_background);
    _anchorLarge = map.Map(_anchorLarge);
    _anchorSmall = map.Map(_anchorSmall);
}

void CharacterElement::Reflect(Engine::TypeBuilder<CharacterElement>& t) {
    t.Name("CharacterElement")
        .Base<Engine::Behaviour>()
        .Field("_headerElement", &CharacterElement::_headerElement)
        .Field("_background", &CharacterElement::_background)
        .Field("_anchorLarge", &CharacterElement::_anchorLarge)
        .Field("_anchorSmall", &CharacterElement::_anchorSmall)
        .Field("_backgroundHeightLarge", &CharacterElement::_backgroundHeightLarge)
        .Field("_backgroundHeightSmall", &CharacterElement::_backgroundHeightSmall);
}

void CharacterLockedOverlay::InitializeType(
    Engine::Provider<Localization::IStrings> strings,
    Engine::Provider<LiveOps::Progression::IDailySurpriseService> dailySurprise) {
    LockedOverlayShared() = {std::move(strings), std::move(dailySurprise)};
}

// Drops both providers, so one test's services do not leak into the next.
void CharacterLockedOverlay::ResetTypeForTests() { LockedOverlayShared() = {}; }

// A payload without a character returns before any label is touched, so the overlay keeps its
// earlier texts. The caller handles visibility, as CharacterPresentationModule::UpdateVisuals does
// right after this call.
void CharacterLockedOverlay::Init(const Payload& payload) {
    _data = payload.characterData;
    if (!_data) return;
    // Kept because the daily-surprise case below looks up the day by this loot parameter.
    _characterLoot = _data->characterLootParameter();
    if (_characterNameText) _characterNameText->setText(_data->displayName());
    if (_lockedText) _lockedText->setText(LockedOverlayText(Localization::StringID::CrewPageCharacterLocked));
    if (_buttonText) _buttonText->setText(LockedOverlayText(Localization::StringID::CrewPageCharacterLockedButton));
    // The label is written only from the switch, so nothing after this point matters without it.
    if (!_howToUnlockText) return;
    switch (_data->unlockOrigin()) {
    case Crew::CharacterUnlockOrigin::DailySurprise: {
        const auto& provider = LockedOverlayShared().dailySurprise;
        const auto dailySurprise = provider ? provider() : nullptr;
        // The day goes into the localized text through Format, as does the style tag in the story
        // case.
        const int day = dailySurprise ? dailySurprise->GetDayFromParameter(_characterLoot) : -1;
        _howToUnlockText->setText(
            Engine::Format(LockedOverlayText(Localization::StringID::CrewLockedByDailySurpriseText), day));
        break;
    }
    case Crew::CharacterUnlockOrigin::Story:
        _howToUnlockText->setText(
            Engine::Format(LockedOverlayText(Localization::StringID::UnlockCharacterInfo), TextRegularStrokedStyle));
        break;
    default:
        break;
    }
}

// The daily-surprise preview and the players' journey popups are not
// built yet: the info button has nowhere to lead.
void CharacterLockedOverlay::OnInfoButton() {}

void CharacterLockedOverlay::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _characterNameText = map.Map(_characterNameText);
    _lockedText = map.Map(_lockedText);
    _howToUnlockText = map.Map(_howToUnlockText);
    _buttonText = map.Map(_buttonText);
}

void CharacterLockedOverlay::Reflect(Engine::TypeBuilder<CharacterLockedOverlay>& t) {
    t.Name("CharacterLockedOverlay")
        .Base<Engine::Behaviour>()
        .Field("_characterNameText", &CharacterLockedOverlay::_characterNameText)
        .Field("_lockedText", &CharacterLockedOverlay::_lockedText)
        .Field("_howToUnlockText", &CharacterLockedOverlay::_howToUnlockText)
        .Field("_buttonText", &CharacterLockedOverlay::_buttonText)
        .Method("InitializeType", &CharacterLockedOverlay::InitializeType);
}

} // namespace Vellgate::UI::Presentation
