/*
 * Paints one skin's card in two stages: Init binds the card to a skin and prepares its tooltip,
 * then RefreshSkinCard redraws it from the current unlock state and can be repeated. Until Init
 * has run, RefreshSkinCard returns at once. The services, character and skin are kept as plain
 * pointers that the card does not own, so they must stay alive for as long as the card is
 * refreshed.
 */
#include "debug/OutfitCollectionCard.h"

#include "core/util/TextStyleTag.h"
#include "crew/CharacterData.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharactersSkinService.h"
#include "crew/Perk.h"
#include "crew/SkinRarityData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "localization/IStrings.h"
#include "ui/core/LocalizedText.h"
#include "ui/menu/SetTextTooltipText.h"
#include "ui/menu/ToolTipSpeechBubble.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UIAnimatable.h"

#include <array>

namespace Vellgate::Debug {

namespace {
// Lets an object reference that was left unset be skipped, so callers need no check of their own.
void Show(Engine::SceneObject* object, bool visible) {
    if (object) object->SetActive(visible);
}
} // namespace

// The bound skin, services and tap subscription are left at their defaults, so a copy needs its
// own Init before it can show anything.
OutfitCollectionCard::OutfitCollectionCard(const OutfitCollectionCard& other)
    : Engine::Behaviour(other), _cardImage(other._cardImage), _renderedImage(other._renderedImage),
      _overlay(other._overlay), _textElements(other._textElements), _checkmark(other._checkmark),
      _descriptionText(other._descriptionText), _perkBonusText(other._perkBonusText), _tooltipText(other._tooltipText),
      _tooltipBubble(other._tooltipBubble), _tooltipOffsetAtEdge(other._tooltipOffsetAtEdge),
      _cardButton(other._cardButton), _unlockedTransformSetup(other._unlockedTransformSetup),
      _lockedTransformSetup(other._lockedTransformSetup) {}

void OutfitCollectionCard::Init(Crew::ICharactersSkinService& skinService, Localization::IStrings* strings,
                                Crew::CharacterData& character, Crew::CharacterSkinParameters& skinParameters) {
    _skinService = &skinService;
    _strings = strings;
    _character = &character;
    _skinParameters = &skinParameters;
    const Crew::SkinRarityData* rarity = skinParameters.rarityData();
    // Points into the rarity data rather than copying the colours. A skin without rarity data
    // leaves null here, and RefreshSkinCard then keeps the image's present colour.
    _rarity = rarity ? &rarity->rarityCardColors() : nullptr;
    const bool hasPerk = skinParameters.playerPerk() != nullptr;
    if (_cardButton) _cardButton->setInteractable(hasPerk);
    // SetTooltipText dereferences the perk without a check, so a skin without one has to leave
    // here.
    if (!hasPerk) return;
    SetTooltipText();
    // The active() test keeps a repeated Init from subscribing a second handler to the same
    // button.
    if (_cardButton && _tooltipBubble && !_cardTapped.active())
        _cardTapped = _cardButton->onClick().Subscribe([this] { _tooltipBubble->Show(); });
}

// Requires a bound skin with a perk; both callers test for the perk first. The style tag is
// static, so it is built on the first call and shared by all cards afterwards.
void OutfitCollectionCard::SetTooltipText() {
    static const Core::Util::TextStyleTag style("InlineBonusEffect");
    const std::array<const Core::Util::TextTag*, 1> tags{&style};
    if (_tooltipText) _tooltipText->SetText(_skinParameters->playerPerk()->GetDescription(tags));
}

void OutfitCollectionCard::RefreshSkinCard() {
    if (!_skinParameters || !_skinService) return;
    // Clears the model of an earlier refresh first; otherwise each refresh would add another one
    // to the view.
    Terminate();
    const bool unlocked = _skinService->IsSkinUnlocked(*_skinParameters);
    // Locked cards differ by the overlay only.
    if (_cardImage && _rarity) _cardImage->setColor(_rarity->unlockedCardColors());
    Crew::Perk* perk = _skinParameters->playerPerk();
    // A dynamic description can differ from the one Init wrote, so it is fetched again at each
    // refresh; a fixed one is left alone.
    if (perk && perk->hasDynamicDescription()) SetTooltipText();
    // Three outcomes: an unlocked skin shows the checkmark without the texts, a locked skin
    // without a perk shows neither, and a locked skin with a perk shows the texts without the
    // checkmark.
    if (unlocked || !perk) {
        Show(_textElements, false);
        Show(_checkmark, unlocked);
    } else {
        Show(_textElements, true);
        Show(_checkmark, false);
        // Without a string table the key itself is displayed.
        if (_descriptionText)
            _descriptionText->setText(_strings ? UI::Core::LocalizedText::Of(*_strings, perk->shortDescriptionIDKey())
                                               : perk->shortDescriptionIDKey());
        // A perk without an effect size writes an empty text, which also removes whatever the
        // label held before.
        if (_perkBonusText) _perkBonusText->setText(perk->formattedEffectSize().value_or(std::string()));
    }
    if (_renderedImage && _skinParameters->uiCharacterTemplate) {
        Engine::SceneObject* model = _renderedImage->InstantiateAndAddObject(
            *_skinParameters->uiCharacterTemplate, unlocked ? &_unlockedTransformSetup : &_lockedTransformSetup);
        // Stays null when no model was created or the model carries no such component; the idle is
        // then skipped.
        _uiAnimatable = model ? model->GetComponent<UI::Presentation::UIAnimatable>() : nullptr;
        if (_uiAnimatable) _uiAnimatable->ChooseAndPlayThumbnailIdle(false);
    }
    Show(_overlay, !unlocked);
}

// Needs the card's final position, so call it after the grid is aligned. The comparisons take x as
// the card's centre measured from the parent's left edge. With a card 200 wide in a parent 600
// wide, x = 100 shifts by +offset, x = 500 by -offset, and x = 300 not at all. If both edges
// match, as in a one-column grid, the left one wins.
void OutfitCollectionCard::AlignTooltip() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    auto* parent = rect ? dynamic_cast<Engine::RectTransform*>(rect->parent()) : nullptr;
    if (!rect || !parent || !_tooltipBubble) return;
    const float halfWidth = rect->rect().width / 2.0f;
    const float x = rect->anchoredPosition().x;
    if (halfWidth >= x) _tooltipBubble->OffsetLocalPosition(_tooltipOffsetAtEdge);
    else if (x >= parent->rect().width - halfWidth) _tooltipBubble->OffsetLocalPosition(-_tooltipOffsetAtEdge);
}

void OutfitCollectionCard::Terminate() {
    if (_renderedImage) _renderedImage->Clear();
    // The pointer refers to a component of the model just cleared, so it must not outlive it.
    _uiAnimatable = nullptr;
}

// The copy constructor took the template's pointers; here each is exchanged for its counterpart in
// the clone. The tooltip offset and the two transform setups are plain values and need no mapping.
void OutfitCollectionCard::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _cardImage = map.Map(_cardImage);
    _renderedImage = map.Map(_renderedImage);
    _overlay = map.Map(_overlay);
    _textElements = map.Map(_textElements);
    _checkmark = map.Map(_checkmark);
    _descriptionText = map.Map(_descriptionText);
    _perkBonusText = map.Map(_perkBonusText);
    _tooltipText = map.Map(_tooltipText);
    _tooltipBubble = map.Map(_tooltipBubble);
    _cardButton = map.Map(_cardButton);
}

// Lists the same designer fields as the copy constructor. A new field belongs in both, and in
// OnCloned too when it points into the cloned hierarchy.
void OutfitCollectionCard::Reflect(Engine::TypeBuilder<OutfitCollectionCard>& t) {
    using C = OutfitCollectionCard;
    t.Name("OutfitCollectionCard")
        .Base<Engine::Behaviour>()
        .Field("_cardImage", &C::_cardImage)
        .Field("_renderedImage", &C::_renderedImage)
        .Field("_overlay", &C::_overlay)
        .Field("_textElements", &C::_textElements)
        .Field("_checkmark", &C::_checkmark)
        .Field("_descriptionText", &C::_descriptionText)
        .Field("_perkBonusText", &C::_perkBonusText)
        .Field("_tooltipText", &C::_tooltipText)
        .Field("_tooltipBubble", &C::_tooltipBubble)
        .Field("_tooltipOffsetAtEdge", &C::_tooltipOffsetAtEdge)
        .Field("_cardButton", &C::_cardButton)
        .Field("_unlockedTransformSetup", &C::_unlockedTransformSetup)
        .Field("_lockedTransformSetup", &C::_lockedTransformSetup);
}

} // namespace Vellgate::Debug
