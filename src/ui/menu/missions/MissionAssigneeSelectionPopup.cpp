/*
 * Specialises the assignee chooser for missions: it supplies the cell contents, the ordering by
 * value for the slot's colour, and the onboarding look of the select button. Showing takes the
 * slot colour from the payload into the comparer, which CompareAssignees then uses. Each cell
 * click may switch the button between its default and correct-colour looks, and Hiding records the
 * onboarding step. The overrides of Showing, Hiding, OnCellClicked and OnCloned also run the base
 * chooser's own step, and its place before or after the mission part matters.
 */
#include "ui/menu/missions/MissionAssigneeSelectionPopup.h"

#include "crew/abilities/MissionAbilityCalculation.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/AssigneeExtensions.h"
#include "localization/IStrings.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/menu/missions/MissionAssigneeSelectionCell.h"

namespace Vellgate::UI::Menu::Missions {

float MissionAssigneeSelectionPopup::Comparer::Value(const Hideout::IMissionAssignee& assignee) const {
    const int power = assignee.missionPowerProvided();
    const bool match = Crew::Abilities::ColorAffinityExtensions::Matches(slotColorAffinity, &assignee);
    return static_cast<float>(power + (match ? Crew::Abilities::MissionAbilityCalculation::GetColorBonus(power) : 0));
}

// Missing assignees are settled before Value, which needs a real one: present against missing
// gives -1, missing against present 1, two missing 0. Equal values also give 0, so the comparer
// itself sets no order between ties.
int MissionAssigneeSelectionPopup::Comparer::Compare(const Hideout::IMissionAssignee* x,
                                                     const Hideout::IMissionAssignee* y) const {
    if (!x || !y) return x ? -1 : (y ? 1 : 0);
    const float a = Value(*x);
    const float b = Value(*y);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The comparer is not copied: a copy starts without a slot colour and gets one in Showing.
MissionAssigneeSelectionPopup::MissionAssigneeSelectionPopup(const MissionAssigneeSelectionPopup& other)
    : AssigneeSelectionPopup<Hideout::IMissionAssignee>(other), _powerIcon(other._powerIcon),
      _selectButtonEffect(other._selectButtonEffect), _selectButtonDefaultColor(other._selectButtonDefaultColor),
      _onboardingSaveKey(other._onboardingSaveKey),
      _startMissionOnboardingSaveKey(other._startMissionOnboardingSaveKey),
      _onboardingColorAffinity(other._onboardingColorAffinity),
      _selectButtonColorCorrectAffinity(other._selectButtonColorCorrectAffinity) {}

std::shared_ptr<IAssigneeSelectionCellContentProvider>
MissionAssigneeSelectionPopup::GetCellContentProvider(Hideout::IMissionAssignee& assignee) {
    // The ability's texts in the current language (a key without text reads as itself).
    return std::make_shared<MissionAssigneeSelectionCell>(inventory(), assignee, _powerIcon, [](std::string_view key) {
        // The look-up captures nothing and asks strings() at each call, so it does not depend on
        // this popup staying alive.
        return strings().Get(key).value_or(std::string(key));
    });
}

void MissionAssigneeSelectionPopup::Showing() {
    // Set before the base's Showing, so that any comparing done there already uses this slot's
    // colour and not the one from the previous opening.
    _comparer.slotColorAffinity = payload().slotColorAffinity;
    // Undoes the correct-colour look that a pick in an earlier opening may have left on the
    // button.
    if (_selectButtonEffect && _selectButtonDefaultColor) _selectButtonEffect->setColors(_selectButtonDefaultColor);
    AssigneeSelectionPopup<Hideout::IMissionAssignee>::Showing();
}

void MissionAssigneeSelectionPopup::Hiding() {
    AssigneeSelectionPopup<Hideout::IMissionAssignee>::Hiding();
    // The selection is read after the base's Hiding, so that step must leave it in place for the
    // key to complete.
    if (_onboardingSaveKey && !_onboardingSaveKey->completed() && selectedAssignee())
        _onboardingSaveKey->setCompleted(true);
}

void MissionAssigneeSelectionPopup::OnCellClicked(AssigneeSelectionCell& cell) {
    AssigneeSelectionPopup<Hideout::IMissionAssignee>::OnCellClicked(cell);
    if (!_startMissionOnboardingSaveKey || _startMissionOnboardingSaveKey->completed() || !_selectButtonEffect) return;
    const auto* colored = dynamic_cast<const Hideout::IColorAffinity*>(cell.assignee());
    // Colours match by identity, not by content: both pointers must lead to the same ColorAffinity
    // object. Without an onboarding colour set, each pick takes the other branch.
    if (colored && _onboardingColorAffinity && colored->colorAffinity() == _onboardingColorAffinity) {
        if (_selectButtonColorCorrectAffinity) _selectButtonEffect->setColors(_selectButtonColorCorrectAffinity);
        _selectButtonEffect->StartGlow();
    } else {
        _selectButtonEffect->StopGlow();
        if (_selectButtonDefaultColor) _selectButtonEffect->setColors(_selectButtonDefaultColor);
    }
}

void MissionAssigneeSelectionPopup::OnCloned(const Engine::CloneMap& map) {
    AssigneeSelectionPopup<Hideout::IMissionAssignee>::OnCloned(map);
    // Of the fields declared here, just the button effect is remapped to the clone; the colours
    // and save keys stay shared with the source.
    _selectButtonEffect = map.Map(_selectButtonEffect);
}

void MissionAssigneeSelectionPopup::Reflect(Engine::TypeBuilder<MissionAssigneeSelectionPopup>& t) {
    using P = MissionAssigneeSelectionPopup;
    // Popup is named as the base, and the chooser template's own fields are added by
    // ReflectChooserFields.
    t.Name("MissionAssigneeSelectionPopup").Base<Core::Popup>();
    ReflectChooserFields(t);
    t.Field("_powerIcon", &P::_powerIcon)
        .Field("_selectButtonEffect", &P::_selectButtonEffect)
        .Field("_selectButtonDefaultColor", &P::_selectButtonDefaultColor)
        .Field("_onboardingSaveKey", &P::_onboardingSaveKey)
        .Field("_startMissionOnboardingSaveKey", &P::_startMissionOnboardingSaveKey)
        .Field("_onboardingColorAffinity", &P::_onboardingColorAffinity)
        .Field("_selectButtonColorCorrectAffinity", &P::_selectButtonColorCorrectAffinity);
}

} // namespace Vellgate::UI::Menu::Missions
