/*
 * Runs the strip of skin cards for one character: Show builds and sorts the cards, UpdateCards
 * brings the model, the cards and the labels in line with _selectedSkin, and Hide tears it all
 * down. A tap on a card and a finished unlock both set _selectedSkin first and then call
 * UpdateCards, which also equips the skin if it is owned. Init has to run before Show, since the
 * cards get their services from here. Show adds to the card list and Hide empties it, so the two
 * are meant to alternate. Drags turn the module's model without touching the selection.
 */
#include "ui/presentation/assignees/SkinSelectionElement.h"

#include "core/app/RoutineUtil.h"
#include "crew/CharacterData.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharactersSkinService.h"
#include "crew/SkinRarityData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Screen.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "rendering/CharacterUIAnimation.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ViewFonts.h"
#include "ui/presentation/assignees/CharacterPresentationModule.h"
#include "ui/presentation/assignees/CrewPageParts.h"
#include "ui/presentation/assignees/SkinSelectionCard.h"
#include "ui/presentation/assignees/UnlockSkinButtonElement.h"

#include <algorithm>
#include <memory>

namespace Vellgate::UI::Presentation {

namespace {

// A skin without rarity data ranks as 0.
int RarityRank(const Crew::CharacterSkinParameters& skin) {
    return skin.rarityData() ? skin.rarityData()->compareValue() : 0;
}

} // namespace

SkinSelectionElement::SkinSelectionElement(const SkinSelectionElement& other)
    : Engine::Behaviour(other), _contentLayout(other._contentLayout), _contentTransform(other._contentTransform),
      _unlockSkinButtonElement(other._unlockSkinButtonElement), _scrollToTargetOffset(other._scrollToTargetOffset),
      _unlockEffect(other._unlockEffect), _rarityLabel(other._rarityLabel), _skinNameLabel(other._skinNameLabel),
      _skinSelectionCardTemplate(other._skinSelectionCardTemplate),
      _dragRotationMultiplier(other._dragRotationMultiplier), _dragReturnDuration(other._dragReturnDuration) {}

// The routine resumes inside this object after its wait, so it must be stopped before the members
// go.
SkinSelectionElement::~SkinSelectionElement() {
    if (_unlockEffectReturn.IsRunning()) Vellgate::Core::App::RoutineUtil::StopRoutine(_unlockEffectReturn);
}

void SkinSelectionElement::Init(CharacterPresentationModule& presentationModule, const SkinViewServices& services) {
    _presentationModule = &presentationModule;
    _services = services;
    if (_unlockSkinButtonElement) _unlockSkinButtonElement->Init(services);
    if (_unlockEffect) _unlockEffect->Initialize();
}

// Without a skin service no skin counts as owned.
bool SkinSelectionElement::IsOwned(const Crew::CharacterSkinParameters& skin) const {
    return _services.skins && _services.skins->IsSkinUnlocked(skin);
}

// Compares addresses, not ids, so the skin has to be the same object the card was set up with.
SkinSelectionCard* SkinSelectionElement::CardOf(const Crew::CharacterSkinParameters& skin) const {
    for (SkinSelectionCard* card : _skinSelectionCards)
        if (card->characterSkinParameters() == &skin) return card;
    return nullptr;
}

void SkinSelectionElement::Show(Crew::CharacterData& selectedCharacter) {
    sceneObject()->SetActive(true);
    _selectedCharacter = &selectedCharacter;
    if (!_services.skins) return;
    const Crew::CharacterSkinParameters* equipped = _services.skins->GetSelectedSkin(selectedCharacter.id());
    std::vector<Crew::CharacterSkinParameters*> skins;
    for (Crew::CharacterSkinParameters* skin : _services.skins->GetSkinsForCharacter(selectedCharacter.id()))
        if (skin) skins.push_back(skin);
    // Owned skins come first, then lower rarity before higher; equal ones keep the service's
    // order. Owned ranks 3 and 1 with locked ranks 2 and 0 end up as owned 1, 3, then locked 0, 2.
    std::stable_sort(skins.begin(), skins.end(), [this](const auto* a, const auto* b) {
        const bool ownedA = IsOwned(*a), ownedB = IsOwned(*b);
        if (ownedA != ownedB) return ownedA;
        return RarityRank(*a) < RarityRank(*b);
    });
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (_skinSelectionCardTemplate && scenes && _contentTransform)
        for (Crew::CharacterSkinParameters* skin : skins) {
            Engine::SceneObject* copy =
                scenes->Instantiate(*_skinSelectionCardTemplate->sceneObject(), _contentTransform->transform());
            Core::ViewFonts::Share(*sceneObject(), *copy);
            copy->SetActive(true);
            auto* card = copy->GetComponent<SkinSelectionCard>();
            // Init before SetupSkin: the card subscribes to the wallet and writes its price during
            // setup.
            card->Init(_services);
            card->SetupSkin(*skin, selectedCharacter, IsOwned(*skin), skin == equipped,
                            [this](Crew::CharacterSkinParameters& clicked) { SelectSkin(clicked); });
            _skinSelectionCards.push_back(card);
        }
    if (_contentLayout) _contentLayout->Align();
    // Takes the strip back to its start, keeping y. ScrollTo below moves it again if the equipped
    // skin is in the list.
    if (_contentTransform) _contentTransform->setAnchoredPosition({0.0f, _contentTransform->anchoredPosition().y});
    // The equipped skin is looked up in the list, which also gives the non-const pointer that the
    // preview needs. If it isn't there, nothing is previewed and UpdateCards returns at once.
    _selectedSkin = nullptr;
    for (Crew::CharacterSkinParameters* skin : skins)
        if (skin == equipped) _selectedSkin = skin;
    UpdateCards();
    if (_selectedSkin) ScrollTo(*_selectedSkin);
    if (_unlockSkinButtonElement) {
        // The unlocked skin becomes the preview while its celebration may still be showing; the
        // effect on its card waits for the second event, when the celebration has gone.
        _skinUnlocked =
            _unlockSkinButtonElement->onSkinUnlocked().Subscribe([this](Crew::CharacterSkinParameters& skin) {
                _selectedSkin = &skin;
                UpdateCards();
                ScrollTo(skin);
            });
        _skinCelebrationHid = _unlockSkinButtonElement->onSkinCelebrationHid().Subscribe(
            [this](Crew::CharacterSkinParameters& skin) { PlayUnlockEffectOn(skin); });
    }
}

// The order matters: equip first, then read back what is equipped, then refresh the views from
// that. The equipped skin is asked for again because TrySelectSkin may refuse, so the check mark
// follows the service and not the tap.
void SkinSelectionElement::UpdateCards() {
    Crew::CharacterSkinParameters* previewed = _selectedSkin;
    Crew::CharacterData* character = _selectedCharacter;
    if (!previewed || !character || !_services.skins) return;
    const bool previewedOwned = IsOwned(*previewed);
    // Previewing an owned skin equips it; a locked one is only shown on the model, and the
    // equipped skin stays.
    if (previewedOwned) (void)_services.skins->TrySelectSkin(character->id(), *previewed);
    const Crew::CharacterSkinParameters* equipped = _services.skins->GetSelectedSkin(character->id());
    if (_presentationModule) _presentationModule->RefreshCharacterInstance(previewed);
    if (_unlockSkinButtonElement) {
        _unlockSkinButtonElement->SetCharacterSkin(previewed);
        _unlockSkinButtonElement->sceneObject()->SetActive(!previewedOwned);
    }
    // A skin unlocked since the last call moves up behind the cards already owned, while the order
    // inside both groups is kept. Owned A, B and locked C, D become A, B, D, C once D is owned.
    std::stable_partition(_skinSelectionCards.begin(), _skinSelectionCards.end(),
                          [this](SkinSelectionCard* card) { return IsOwned(*card->characterSkinParameters()); });
    for (SkinSelectionCard* card : _skinSelectionCards) {
        const Crew::CharacterSkinParameters* skin = card->characterSkinParameters();
        card->UpdateSelected(skin == previewed, skin == equipped, IsOwned(*skin));
        // Sending each card to the end in turn makes the sibling order equal the list order, which
        // the layout below can then follow.
        card->transform()->SetAsLastSibling();
    }
    if (_contentLayout) _contentLayout->Align();
    if (_skinNameLabel) _skinNameLabel->setText(previewed->displayName());
    if (const Crew::SkinRarityData* rarity = previewed->rarityData(); rarity && _rarityLabel) {
        _rarityLabel->setText(rarity->rarityName());
        _rarityLabel->setColor(rarity->_rarityColor);
    }
}

// Draws the current preview again without changing it, for use when ownership or the equipped skin
// may have changed elsewhere.
void SkinSelectionElement::UpdateVisuals() {
    if (!_selectedSkin) return;
    UpdateCards();
    ScrollTo(*_selectedSkin);
}

// Doesn't scroll: the tapped card is already in view.
void SkinSelectionElement::SelectSkin(Crew::CharacterSkinParameters& skin) {
    _selectedSkin = &skin;
    UpdateCards();
}

void SkinSelectionElement::ScrollTo(const Crew::CharacterSkinParameters& skin) {
    SkinSelectionCard* card = CardOf(skin);
    if (!card || !_contentTransform) return;
    // Moves the content against the card's position, so call it after the layout has placed the
    // cards. With an offset of 100, a card at x = 340 puts the content at x = -240.
    _contentTransform->setAnchoredPosition(
        {_scrollToTargetOffset - card->transform()->localPosition().x, _contentTransform->anchoredPosition().y});
}

void SkinSelectionElement::Hide() {
    sceneObject()->SetActive(false);
    for (SkinSelectionCard* card : _skinSelectionCards)
        Engine::Object::Destroy(card->sceneObject());
    // The list holds plain pointers, so it is emptied along with the destroyed cards.
    _skinSelectionCards.clear();
    // True when the preview was a skin that never got equipped: the model still wears it, so it is
    // refreshed without a preview skin. This needs both selection fields, which is why they are
    // cleared only at the end.
    if (_selectedCharacter && _selectedSkin && _services.skins && _presentationModule &&
        _services.skins->GetSelectedSkin(_selectedCharacter->id()) != _selectedSkin)
        _presentationModule->RefreshCharacterInstance(nullptr);
    // Drops both subscriptions, so an unlock event can't work on a closed strip.
    _skinUnlocked = {};
    _skinCelebrationHid = {};
    _selectedSkin = nullptr;
    _selectedCharacter = nullptr;
}

// Lends the one shared effect to the skin's card, plays it, and starts a routine that gives it
// back. Nothing happens if the skin has no card.
void SkinSelectionElement::PlayUnlockEffectOn(Crew::CharacterSkinParameters& skin) {
    SkinSelectionCard* card = CardOf(skin);
    if (!_unlockEffect || !card) return;
    Engine::Transform* previousParent = _unlockEffect->transform()->parent();
    _unlockEffect->transform()->SetParent(card->transform(), false);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(_unlockEffect->transform())) {
        // Anchors at opposite corners with no extra size stretch the effect over the whole card,
        // whatever the card's size.
        rect->setAnchorMin({0.0f, 0.0f});
        rect->setAnchorMax({1.0f, 1.0f});
        rect->setSizeDelta({0.0f, 0.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
    }
    _unlockEffect->sceneObject()->SetActive(true);
    _unlockEffect->Play();
    // An earlier timer would switch the effect off in the middle of the new run.
    if (_unlockEffectReturn.IsRunning()) Vellgate::Core::App::RoutineUtil::StopRoutine(_unlockEffectReturn);
    _unlockEffectReturn =
        Vellgate::Core::App::RoutineUtil::StartRoutine(ReturnUnlockEffect(previousParent, _unlockEffect->_duration));
}

// Both arguments are taken by value, so they stay valid in the suspended routine after the caller
// has returned.
Engine::Routine SkinSelectionElement::ReturnUnlockEffect(Engine::Transform* parent, float after) {
    co_yield std::make_unique<Engine::WaitForSeconds>(after);
    if (!_unlockEffect) co_return;
    _unlockEffect->transform()->SetParent(parent, false);
    _unlockEffect->sceneObject()->SetActive(false);
}

void SkinSelectionElement::OnDragStart() {
    Engine::Transform* model = _presentationModule ? _presentationModule->characterInstanceTransform() : nullptr;
    if (!model) return;
    // Stops the return turn of an earlier drag, which would otherwise go on pulling against the
    // finger.
    if (Engine::TweenManager* tweens = Engine::TweenManager::active()) tweens->Kill(model);
    _dragStartRotation = model->localEulerAngles();
}

void SkinSelectionElement::OnDrag(const Engine::PointerEventData& eventData) {
    Engine::Transform* model = _presentationModule ? _presentationModule->characterInstanceTransform() : nullptr;
    const float dpi = Engine::Screen::dpi();
    if (!model || dpi <= 0.0f) return;
    // Dividing by the dpi turns pixels into inches, so the same finger movement turns the model
    // equally far on any screen. 80 pixels at 160 dpi are half an inch and turn it by half of
    // _dragRotationMultiplier.
    model->Rotate(Engine::Vector3(0.0f, _dragRotationMultiplier * (eventData.delta.x / dpi), 0.0f));
}

void SkinSelectionElement::OnDragEnd() {
    Engine::Transform* model = _presentationModule ? _presentationModule->characterInstanceTransform() : nullptr;
    if (!model) return;
    // Returns to the rotation stored by OnDragStart, in one step if there is no tween manager to
    // animate it.
    if (Engine::TweenManager* tweens = Engine::TweenManager::active())
        tweens->LocalRotate(*model, _dragStartRotation, _dragReturnDuration);
    else model->setLocalEulerAngles(_dragStartRotation);
}

// Points the copied references at the clone's own parts; the offset, multiplier and duration are
// plain numbers and need no mapping.
void SkinSelectionElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _contentLayout = map.Map(_contentLayout);
    _contentTransform = map.Map(_contentTransform);
    _unlockSkinButtonElement = map.Map(_unlockSkinButtonElement);
    _unlockEffect = map.Map(_unlockEffect);
    _rarityLabel = map.Map(_rarityLabel);
    _skinNameLabel = map.Map(_skinNameLabel);
    _skinSelectionCardTemplate = map.Map(_skinSelectionCardTemplate);
}

void SkinSelectionElement::Reflect(Engine::TypeBuilder<SkinSelectionElement>& t) {
    using C = SkinSelectionElement;
    t.Name("SkinSelectionElement")
        .Base<Engine::Behaviour>()
        .Field("_contentLayout", &C::_contentLayout)
        .Field("_contentTransform", &C::_contentTransform)
        .Field("_unlockSkinButtonElement", &C::_unlockSkinButtonElement)
        .Field("_scrollToTargetOffset", &C::_scrollToTargetOffset)
        .Field("_unlockEffect", &C::_unlockEffect)
        .Field("_rarityLabel", &C::_rarityLabel)
        .Field("_skinNameLabel", &C::_skinNameLabel)
        .Field("_skinSelectionCardTemplate", &C::_skinSelectionCardTemplate)
        .Field("_dragRotationMultiplier", &C::_dragRotationMultiplier)
        .Field("_dragReturnDuration", &C::_dragReturnDuration);
}

} // namespace Vellgate::UI::Presentation
