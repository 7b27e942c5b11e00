#pragma once
// One tier of the talents page: one or two talent cards, the tier's points
// label, a locked overlay while the tier is not open and a divider below
// it (hidden on the bottom tier). The section is active (open) while the
// player's talent points reach the tier's pointsToUnlock; in an active
// section a talent can be picked (SelectTalent): the picked talent is
// activated and its card Selected, every other card's talent deactivated
// and its card NotSelected, then onTalentCardSelected(card) is raised.
// Picking costs nothing and takes effect in the bonus effects at once.
//
// Fails: a tier whose talent count differs from the card count logs
// "Tried to assign {0} talents to a section with {1} cards" (tag
// "TalentTierLayout") and leaves the section as it was.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "ui/menu/TalentCard.h"

#include <vector>

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class Talent;
class TalentTier;
} // namespace Vellgate::Crew

namespace Vellgate::UI::Menu {

class TalentTierLayout : public Engine::Behaviour {
public:
    TalentTierLayout() = default;
    // A copy (an instantiated template) takes the designer data only.
    TalentTierLayout(const TalentTierLayout& other);

    std::vector<TalentCard*> _talentCards;
    Engine::SceneObject* _lockedOverlay = nullptr;
    Engine::SceneObject* _rewardDivider = nullptr;
    Engine::Label* _talentPointsLabel = nullptr;

    void Setup(const Crew::TalentTier& tier, bool tierIsActive, bool isBottomTier);
    void UpdateTier(int talentPoints);
    void SelectTalent(Crew::Talent* talent);
    // The first talent of the tier, in tier order, that is active; null
    // when none is.
    static Crew::Talent* GetSelectedTalent(const Crew::TalentTier& tier);

    int requiredPoints() const;
    bool tierIsActive() const { return _tierIsActive; }
    const Crew::TalentTier* tier() const { return _tier; }
    Crew::Talent* selectedTalent() const { return _selectedTalent; }
    const std::vector<TalentCard*>& talentCards() const { return _talentCards; }
    Engine::EventView<TalentCard&> onTalentCardSelected() { return _onTalentCardSelected.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<TalentTierLayout>& t);

private:
    void ApplyStates();
    TalentCard::CardState StateOf(const Crew::Talent* talent) const;

    const Crew::TalentTier* _tier = nullptr;
    Crew::Talent* _selectedTalent = nullptr;
    bool _tierIsActive = false;
    Engine::Event<TalentCard&> _onTalentCardSelected;
    std::vector<Engine::Subscription> _cardSelected;
};

} // namespace Vellgate::UI::Menu
