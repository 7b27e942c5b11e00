#pragma once
// The mission form of the assignee chooser (the popup registry's
// missionAssigneeSelectionPopup), opened by a team card of the mission
// details popup: crew characters and robots by mission power, strongest
// for the slot first (a matching candidate counts its power plus the
// colour bonus, so on a yellow slot a yellow 10 (15) comes before a blue
// 14), each cell showing that power with the power icon.
//
// Onboarding: the pick-a-member key completes when the chooser hides with a
// selection (back leaves it open). While the start-mission key is not
// complete, picking a member of the onboarding colour makes the select
// button glow in its correct-colour look; another colour stops the glow.
//
// Least form: the pick-a-member guide is not queued yet (the chooser's
// own onboarding sequence joins with the mission screen).

#include "hideout/IMissionAssignee.h"
#include "ui/menu/missions/AssigneeSelectionPopup.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::UI::Core {
class ButtonColors;
class ButtonEffect;
} // namespace Vellgate::UI::Core
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::UI::Menu::Missions {

class MissionAssigneeSelectionPopup : public AssigneeSelectionPopup<Hideout::IMissionAssignee> {
public:
    // The chooser's order: a present assignee before a missing one, then by
    // value (mission power plus the colour bonus on a match), ascending.
    class Comparer {
    public:
        const Hideout::ColorAffinity* slotColorAffinity = nullptr;
        int Compare(const Hideout::IMissionAssignee* x, const Hideout::IMissionAssignee* y) const;
        float Value(const Hideout::IMissionAssignee& assignee) const;
    };

    MissionAssigneeSelectionPopup() = default;
    MissionAssigneeSelectionPopup(const MissionAssigneeSelectionPopup& other);

    // Designer data.
    std::string _powerIcon;
    Core::ButtonEffect* _selectButtonEffect = nullptr;
    Core::ButtonColors* _selectButtonDefaultColor = nullptr;
    Onboarding::OnboardingSaveKey* _onboardingSaveKey = nullptr;
    Onboarding::OnboardingSaveKey* _startMissionOnboardingSaveKey = nullptr;
    Hideout::ColorAffinity* _onboardingColorAffinity = nullptr;
    Core::ButtonColors* _selectButtonColorCorrectAffinity = nullptr;

    const Comparer& comparer() const { return _comparer; }
    void OnCellClicked(AssigneeSelectionCell& cell) override;
    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<MissionAssigneeSelectionPopup>& t);

protected:
    std::shared_ptr<IAssigneeSelectionCellContentProvider>
    GetCellContentProvider(Hideout::IMissionAssignee& assignee) override;
    int CompareAssignees(Hideout::IMissionAssignee* x, Hideout::IMissionAssignee* y) const override {
        return _comparer.Compare(x, y);
    }
    void Showing() override;
    void Hiding() override;

private:
    Comparer _comparer;
};

} // namespace Vellgate::UI::Menu::Missions
