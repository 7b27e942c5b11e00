/*
 * Keeps one tier's cards in step with its talents by deriving each card's state from two fields,
 * the open flag and the selected talent. Setup has to succeed first, as it stores the tier and
 * subscribes to the cards; UpdateTier then works the states out again for a new point total. A
 * pick travels from the card's event to SelectTalent, which switches talents and cards itself
 * before it publishes. The tier is held by plain pointer and has to outlive its use here.
 */
#include "ui/menu/TalentTierLayout.h"

#include "core/logging/Log.h"
#include "crew/Talent.h"
#include "crew/TalentTier.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"

#include <fmt/format.h>
#include <string>

namespace Vellgate::UI::Menu {

namespace {
Vellgate::Core::Logging::Log& SectionLog() {
    static std::shared_ptr<Vellgate::Core::Logging::Log> log = Vellgate::Core::Logging::Log::Create("TalentTierLayout");
    return *log;
}
} // namespace

// A clone has no tier until its own Setup; until then requiredPoints gives 0 and UpdateTier does
// nothing.
TalentTierLayout::TalentTierLayout(const TalentTierLayout& other)
    : Engine::Behaviour(other), _talentCards(other._talentCards), _lockedOverlay(other._lockedOverlay),
      _rewardDivider(other._rewardDivider), _talentPointsLabel(other._talentPointsLabel) {}

Crew::Talent* TalentTierLayout::GetSelectedTalent(const Crew::TalentTier& tier) {
    for (Crew::Talent* talent : tier.talents())
        if (talent && talent->active()) return talent;
    return nullptr;
}

int TalentTierLayout::requiredPoints() const { return _tier ? _tier->pointsToUnlock() : 0; }

void TalentTierLayout::Setup(const Crew::TalentTier& tier, bool tierIsActive, bool isBottomTier) {
    // Checked before anything is stored. Equal sizes also let the loop below use one index for
    // both lists.
    if (tier.talents().size() != _talentCards.size()) {
        SectionLog().Error(fmt::format("Tried to assign {0} talents to a section with {1} cards", tier.talents().size(),
                                       _talentCards.size()));
        return;
    }
    _tier = &tier;
    _tierIsActive = tierIsActive;
    if (_lockedOverlay) _lockedOverlay->SetActive(!tierIsActive);
    if (_rewardDivider) _rewardDivider->SetActive(!isBottomTier);
    if (_talentPointsLabel) _talentPointsLabel->setText(std::to_string(tier.pointsToUnlock()));
    _selectedTalent = tierIsActive ? GetSelectedTalent(tier) : nullptr;
    // Drops the subscriptions of an earlier Setup, so that one tap is not handled twice.
    _cardSelected.clear();
    for (std::size_t i = 0; i < _talentCards.size(); ++i) {
        TalentCard* card = _talentCards[i];
        if (!card) continue;
        // Has to come before SetState, because StateOf is given the talent read back from the
        // card.
        card->SetTalent(tier.talents()[i]);
        card->SetState(StateOf(card->talent()));
        // The designer's wiring: a card's pick selects its talent here.
        _cardSelected.push_back(card->onSelected().Subscribe([this](Crew::Talent* talent) { SelectTalent(talent); }));
    }
}

void TalentTierLayout::UpdateTier(int talentPoints) {
    if (!_tier) return;
    _tierIsActive = talentPoints >= _tier->pointsToUnlock();
    if (_lockedOverlay) _lockedOverlay->SetActive(!_tierIsActive);
    // A closed tier keeps its old _selectedTalent; StateOf tests the open flag first, so that
    // value does not reach the cards.
    if (_tierIsActive) _selectedTalent = GetSelectedTalent(*_tier);
    ApplyStates();
}

// The order of the tests matters. A closed tier locks every card, and an open one without a pick
// makes every card Ready. Once one of two talents is active, its card is Selected and the other
// NotSelected.
TalentCard::CardState TalentTierLayout::StateOf(const Crew::Talent* talent) const {
    if (!_tierIsActive) return TalentCard::CardState::Locked;
    if (!_selectedTalent) return TalentCard::CardState::Ready;
    if (!talent || !talent->active()) return TalentCard::CardState::NotSelected;
    return TalentCard::CardState::Selected;
}

void TalentTierLayout::ApplyStates() {
    for (TalentCard* card : _talentCards)
        if (card) card->SetState(StateOf(card->talent()));
}

void TalentTierLayout::SelectTalent(Crew::Talent* talent) {
    // Picking the current talent again ends here, so no second event is raised for it.
    if (!_tierIsActive || !talent || talent == _selectedTalent) return;
    TalentCard* picked = nullptr;
    for (TalentCard* card : _talentCards) {
        if (!card || !card->talent()) continue;
        if (card->talent() == talent) {
            // Cards are handled in list order, so the new talent can become active before the
            // earlier one is deactivated.
            talent->Activate();
            _selectedTalent = talent;
            card->SetState(TalentCard::CardState::Selected);
            picked = card;
        } else {
            card->talent()->Deactivate();
            card->SetState(TalentCard::CardState::NotSelected);
        }
    }
    // Raised once the other cards have switched too.
    if (picked) _onTalentCardSelected.Publish(*picked);
}

void TalentTierLayout::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // Taken by reference, so the mapped pointer replaces the entry in the list itself.
    for (TalentCard*& card : _talentCards)
        card = map.Map(card);
    _lockedOverlay = map.Map(_lockedOverlay);
    _rewardDivider = map.Map(_rewardDivider);
    _talentPointsLabel = map.Map(_talentPointsLabel);
}

void TalentTierLayout::Reflect(Engine::TypeBuilder<TalentTierLayout>& t) {
    t.Name("TalentTierLayout")
        .Base<Engine::Behaviour>()
        .Field("_talentCards", &TalentTierLayout::_talentCards)
        .Field("_lockedOverlay", &TalentTierLayout::_lockedOverlay)
        .Field("_rewardDivider", &TalentTierLayout::_rewardDivider)
        .Field("_talentPointsLabel", &TalentTierLayout::_talentPointsLabel);
}

} // namespace Vellgate::UI::Menu
