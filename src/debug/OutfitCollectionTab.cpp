/*
 * Builds a grid of outfit cards once at load and redraws it at each activation. OnLoaded fetches
 * the services, creates the cards and lays them out; OnActiveChanged then drives the cards,
 * refreshing them when the page opens and terminating them when it closes. Both directions walk
 * _skinCards, which lists the cards in creation order and does not own them. The totals are
 * recounted from the skin service at each opening, independently of the cards.
 */
#include "debug/OutfitCollectionTab.h"

#include "crew/CharacterData.h"
#include "crew/CharacterSkinParameters.h"
#include "crew/ICharacterDataService.h"
#include "crew/ICharactersSkinService.h"
#include "crew/SkinRarityData.h"
#include "debug/FadeScrollShadow.h"
#include "debug/OutfitCollectionCard.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "localization/StringID.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/HGridLayout.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/ViewServices.h"

#include <algorithm>
#include <climits>
#include <string>

namespace Vellgate::Debug {

namespace {
// A skin without rarity data gets the smallest int and so sorts ahead of the ranked ones.
int RankOf(const Crew::CharacterSkinParameters* skin) {
    const Crew::SkinRarityData* rarity = skin->rarityData();
    return rarity ? rarity->compareValue() : INT_MIN;
}
} // namespace

// _skinCards and the services are not copied, so the new page starts empty and fills itself in its
// own OnLoaded.
OutfitCollectionTab::OutfitCollectionTab(const OutfitCollectionTab& other)
    : UI::Core::TabPage(other), _titleLabel(other._titleLabel), _outfitAmountLabel(other._outfitAmountLabel),
      _maxOutfitAmountLabel(other._maxOutfitAmountLabel), _outfitsAmountLayout(other._outfitsAmountLayout),
      _outfitCollectionCardTemplate(other._outfitCollectionCardTemplate), _gridLayout(other._gridLayout),
      _outfitCollectionScreenKey(other._outfitCollectionScreenKey), _statsScrollRect(other._statsScrollRect),
      _contentTransform(other._contentTransform), _scrollShadow(other._scrollShadow),
      _scrollShadowFadeInDistance(other._scrollShadowFadeInDistance) {}

void OutfitCollectionTab::OnLoaded() {
    UI::Core::TabPage::OnLoaded();
    _characterDataService = UI::Core::ViewServices::Get<Crew::ICharacterDataService>();
    _charactersSkinService = UI::Core::ViewServices::Get<Crew::ICharactersSkinService>();
    // Without a string table the title shows the key itself.
    if (_titleLabel)
        _titleLabel->setText(
            strings() ? UI::Core::LocalizedText::Of(*strings(), Localization::StringID::OutfitCollectionTabHeader)
                      : std::string(Localization::StringID::OutfitCollectionTabHeader));
    CreateCards();
    // The grid has to be aligned before the tooltips, because AlignTooltip decides from each
    // card's position whether it touches an edge.
    if (_gridLayout) _gridLayout->Align();
    for (OutfitCollectionCard* card : _skinCards)
        card->AlignTooltip();
    if (_statsScrollRect) _statsScrollRect->setEnabled(true);
    if (_scrollShadow) _scrollShadow->sceneObject()->SetActive(true);
    // Set after the cards are in place and the scroll view is enabled; 1 is the top of the
    // vertical range and 0 the bottom.
    if (_statsScrollRect) _statsScrollRect->setVerticalNormalizedPosition(1.0f);
}

// Does nothing when cards already exist, so a second load adds no duplicates. It also gives up
// when the scene, template, grid or a service is absent, leaving _skinCards empty; the loops over
// it then simply do nothing.
void OutfitCollectionTab::CreateCards() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_skinCards.empty() || !scenes || !_outfitCollectionCardTemplate || !_gridLayout || !_characterDataService ||
        !_charactersSkinService)
        return;
    for (Crew::CharacterData* character : _characterDataService->GetCharacters()) {
        // A local vector, so sorting it leaves the character's own list in its order.
        std::vector<Crew::CharacterSkinParameters*> skins = character->GetAllSkins();
        // The stable sort keeps equal ranks in listed order: skins A (2), B (1), C (no rarity), D
        // (1) become C, B, D, A.
        std::stable_sort(skins.begin(), skins.end(),
                         [](const auto* a, const auto* b) { return RankOf(a) < RankOf(b); });
        for (Crew::CharacterSkinParameters* skin : skins) {
            OutfitCollectionCard* card = scenes->Instantiate(*_outfitCollectionCardTemplate, _gridLayout->transform());
            // Activated explicitly, so the card shows even when the template it was made from is
            // kept inactive.
            card->sceneObject()->SetActive(true);
            // Init comes before the card is listed, so a card found in _skinCards is already bound
            // to its skin.
            card->Init(*_charactersSkinService, strings(), *character, *skin);
            _skinCards.push_back(card);
        }
    }
}

void OutfitCollectionTab::OnActiveChanged(bool active) {
    if (!active) {
        // Terminate drops only the models; the cards and their skins stay bound, and the next
        // activation can refresh them without creating anything.
        for (OutfitCollectionCard* card : _skinCards)
            card->Terminate();
        return;
    }
    if (_outfitCollectionScreenKey) _outfitCollectionScreenKey->setCompleted(true);
    CountSkins();
    for (OutfitCollectionCard* card : _skinCards)
        card->RefreshSkinCard();
}

// Sums the owned and total amounts over all characters: with 2 of 5 for one and 1 of 4 for
// another, the labels read "3" and "9".
void OutfitCollectionTab::CountSkins() {
    if (!_characterDataService || !_charactersSkinService) return;
    int unlocked = 0;
    int all = 0;
    for (const Crew::CharacterData* character : _characterDataService->GetCharacters()) {
        const auto [owned, total] = _charactersSkinService->GetSkinAmounts(character->id());
        unlocked += owned;
        all += total;
    }
    if (_outfitAmountLabel) _outfitAmountLabel->setText(std::to_string(unlocked));
    if (_maxOutfitAmountLabel) _maxOutfitAmountLabel->setText(std::to_string(all));
    // Aligned last, since the new numbers can change the width of the labels.
    if (_outfitsAmountLayout) _outfitsAmountLayout->Align();
}

void OutfitCollectionTab::Update() { FadeScrollShadow(_scrollShadow, _contentTransform, _scrollShadowFadeInDistance); }

// Copies through the copy constructor, so the pointers still refer to the template's objects until
// OnCloned maps them.
std::unique_ptr<Engine::Component> OutfitCollectionTab::Clone() const {
    return std::unique_ptr<Engine::Component>(new OutfitCollectionTab(*this));
}

// _outfitCollectionScreenKey is not mapped: the clone keeps the copied pointer, so completing the
// key through either page marks the same object.
void OutfitCollectionTab::OnCloned(const Engine::CloneMap& map) {
    UI::Core::TabPage::OnCloned(map);
    _titleLabel = map.Map(_titleLabel);
    _outfitAmountLabel = map.Map(_outfitAmountLabel);
    _maxOutfitAmountLabel = map.Map(_maxOutfitAmountLabel);
    _outfitsAmountLayout = map.Map(_outfitsAmountLayout);
    _outfitCollectionCardTemplate = map.Map(_outfitCollectionCardTemplate);
    _gridLayout = map.Map(_gridLayout);
    _statsScrollRect = map.Map(_statsScrollRect);
    _contentTransform = map.Map(_contentTransform);
    _scrollShadow = map.Map(_scrollShadow);
}

// Keep this list in step with the copy constructor, which takes the same fields.
void OutfitCollectionTab::Reflect(Engine::TypeBuilder<OutfitCollectionTab>& t) {
    using T = OutfitCollectionTab;
    t.Name("OutfitCollectionTab")
        .Base<UI::Core::TabPage>()
        .Field("_titleLabel", &T::_titleLabel)
        .Field("_outfitAmountLabel", &T::_outfitAmountLabel)
        .Field("_maxOutfitAmountLabel", &T::_maxOutfitAmountLabel)
        .Field("_outfitsAmountLayout", &T::_outfitsAmountLayout)
        .Field("_outfitCollectionCardTemplate", &T::_outfitCollectionCardTemplate)
        .Field("_gridLayout", &T::_gridLayout)
        .Field("_outfitCollectionScreenKey", &T::_outfitCollectionScreenKey)
        .Field("_statsScrollRect", &T::_statsScrollRect)
        .Field("_contentTransform", &T::_contentTransform)
        .Field("_scrollShadow", &T::_scrollShadow)
        .Field("_scrollShadowFadeInDistance", &T::_scrollShadowFadeInDistance);
}

} // namespace Vellgate::Debug
